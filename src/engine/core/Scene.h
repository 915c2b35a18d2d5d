#pragma once
// The scene owns every scene object. It keeps the hierarchy, drives the lifecycle hooks of the
// components in hierarchy order, and performs deferred destruction at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace ng {

class Engine;

class Scene {
  public:
    explicit Scene(Engine& engine) : engine_(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }

    // A new active object on layer 0, as a root or under `parent` (keeping local values zero).
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);

    // Destruction takes effect at the end of the frame (or the first frame end after `delay`
    // seconds of scaled time); from then on the target gets no calls and its Refs read none.
    void Destroy(SceneObject* object, float delay = 0.0f);
    void Destroy(Component* component, float delay = 0.0f);

    // The first active object with this name, or, when the text holds '/', at this path from a
    // root ("Kiosk/Counter/Grill"). Null when none.
    SceneObject* Find(std::string_view nameOrPath) const;
    const std::vector<SceneObject*>& roots() const { return roots_; }

    // Kept objects survive LoadScene and ReloadScene; they must be roots.
    void KeepAcrossLoads(SceneObject* object);

    // While a BuildScope lives, new objects and components get no hooks: the loader builds a
    // whole tree, sets fields and references, then calls Activate on its root, which runs the
    // creation hooks of the subtree and then its activation hooks, each in hierarchy order.
    class BuildScope {
      public:
        explicit BuildScope(Scene& scene) : scene_(scene) { ++scene_.building_; }
        ~BuildScope() { --scene_.building_; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Scene& scene_;
    };
    bool building() const { return building_ > 0; }
    void Activate(SceneObject& root);
    // Several freshly built trees at once: the creation hooks of all of them run before any
    // activation hook (a scene file's roots).
    void Activate(const std::vector<SceneObject*>& roots);

    // Removes a tree at once. Meant for trees that were built but never activated (a load that
    // failed): their components never ran a hook, so none runs now.
    void DestroyImmediately(SceneObject* object) {
        if (object) DestroyNow(*object);
    }

    // Destroys everything not kept across loads, at once (scene unload).
    void Clear();

    // Frame phases, called by the engine.
    void RunPendingStarts();
    void RunPhysicsTicks();
    void RunFrameTicks();
    void RunLookAtPass();
    void ProcessDestroys(float scaledTime);

    std::size_t objectCount() const { return objects_.size(); }

  private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;

    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    void MarkStructureChanged() { tickListDirty_ = true; }
    void RebuildTickList();
    void RunTicks(void (Component::*hook)());
    static bool Tickable(const Component& c) {
        return c.started_ && c.enabled_ && !c.destroying_ && c.objectActive_;
    }
    void QueueStart(Component* component) { pendingStarts_.push_back(Ref<Component>(component)); }
    void CreateAndActivate(Component& component);
    void Create(Component& component);
    void ActivateIfEnabled(Component& component);
    void PropagateActive(SceneObject& object, bool parentActive);
    void Deactivate(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void ReleaseComponent(Component& component);
    void MarkDestroying(Component& component);

    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        float due = 0.0f;
    };

    Engine& engine_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> tickList_;
    bool tickListDirty_ = true;
    int building_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<PendingDestroy> dueStorage_;  // ProcessDestroys' list of the due, kept for its storage
};

}  // namespace ng
