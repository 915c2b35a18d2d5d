#pragma once
// Base of every unit of game logic attached to a scene object. The engine calls the virtual
// hooks below at fixed moments, always in hierarchy order:
//   OnCreate      once, when the component first finds itself on an active object
//   OnActivate    when it becomes active and enabled
//   OnStart       once, before its first frame tick (also for components added while running)
//   OnFrame       every frame                 OnPhysicsTick  every fixed physics step
//   OnLookAt      after the animation pass    OnDeactivate   when it stops being active and enabled
//   OnDestroyed   when it is destroyed (only if OnCreate ran)
//   contact hooks after each physics step
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace ng {

class SceneObject;
class Transform;
class Collider;
struct Collision;
class ComponentType;
struct SequenceState;

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    const LifePtr& life() const { return life_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroying() const { return destroying_; }
    bool started() const { return started_; }

    // The registered type (name, fields, operations); null for a type nobody registered.
    const ComponentType* type() const { return type_; }

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsTick() {}
    virtual void OnLookAt() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerEntry(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEntry(const Collision&) {}

    // Timed sequences end when this component is destroyed or its object is deactivated.
    SequenceHandle StartSequence(Sequence sequence);
    // A sequence that runs here but works on `subject`: it also ends when `subject` is destroyed,
    // so the sequence need not check its handles after every wait. It keeps running whatever
    // happens to the subject's activity.
    SequenceHandle StartSequenceFor(Component& subject, Sequence sequence);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();

    // Delayed calls of a registered operation of this component. They survive deactivation and
    // end only when they run, are cancelled, or the component is destroyed.
    void CallLater(std::string_view operation, float delaySeconds);
    void CancelCallsLater();
    bool IsCallPending(std::string_view operation) const;

  private:
    friend class SceneObject;
    friend class Scene;
    friend class SequenceScheduler;

    bool CanStartSequence() const;  // logs why not

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    LifePtr life_ = std::make_shared<Life>();
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool activeCalled_ = false;  // OnActivate ran without a matching OnDeactivate
    bool objectActive_ = false;  // mirrors the object's active-in-hierarchy, so ticks stay on this cache line
    bool destroying_ = false;
    std::vector<SequenceState*> sequences_;  // owned by the scheduler
};

}  // namespace ng
