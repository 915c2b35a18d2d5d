#pragma once
// A node of the scene: name, layer, active flag, transform, and the components attached to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ng {

class Scene;

class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& scene() const { return scene_; }
    const LifePtr& life() const { return life_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // 0..31. Changing it takes effect at once (physics filters by layer).
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // True from the moment Destroy is asked for; such an object gets no further calls.
    bool destroying() const { return destroying_; }
    // Set by Scene::KeepAcrossLoads.
    bool keptAcrossLoads() const { return persistent_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Components. Lookups skip components whose object is being destroyed only in their Ref use;
    // they return raw pointers valid for the current frame.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) found.push_back(t);
        return found;
    }
    // This object first, then its children depth first in order. Inactive objects are searched
    // only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->object().GetComponent<T>()) return found;
        return nullptr;
    }

    // Depth-first walk in hierarchy order; the visitor returns false to stop the walk.
    template <class Visitor>
    bool VisitSubtree(bool includeInactive, Visitor&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : transform_.children())
            if (!child->object().VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

  private:
    friend class Scene;
    friend class Transform;
    void RefreshActiveInHierarchy();

    Scene& scene_;
    LifePtr life_ = std::make_shared<Life>();
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;     // kept across scene loads
    std::size_t sceneIndex_ = 0;  // position in the scene's object list
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* FindComponentOn(SceneObject& object) {
    return object.GetComponent<T>();
}

}  // namespace ng
