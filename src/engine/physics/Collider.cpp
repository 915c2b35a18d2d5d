/*
 * Ties a collider's life to the physics world: activation finds the world and registers,
 * deactivation unregisters, and shape or trigger changes in between rebuild the entry. Outside
 * that span world_ is null, so setters only store their value.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/bullet/PhysicsBullet.h"

namespace ng {

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (world_) world_->impl().Rebuild(*this);
}

RigidBody* Collider::attachedRigidBody() const {
    return entry_ && entry_->body ? entry_->body->body : nullptr;
}

std::optional<Bounds> Collider::queryBounds() const {
    if (!entry_) return std::nullopt;
    // A collider with its own collision object uses that one; a part of a body has none and falls
    // back to the body's.
    const btCollisionObject* object = entry_->object ? entry_->object.get()
                                      : entry_->body ? entry_->body->rigid.get()
                                                     : nullptr;
    const btBroadphaseProxy* proxy = object ? object->getBroadphaseHandle() : nullptr;
    if (!proxy) return std::nullopt;
    return QueryBounds(*proxy);
}

void Collider::ShapeChanged() {
    if (world_) world_->impl().Rebuild(*this);
}

void Collider::OnActivate() {
    world_ = PhysicsWorld::Find();
    if (!world_) {
        Log::Error("There is no physics world; this collider takes no part in physics.", &object());
        return;
    }
    world_->impl().Register(*this);
}

void Collider::OnDeactivate() {
    if (world_) world_->impl().Unregister(*this);
    // Cleared after unregistering, so later setters do not reach the world.
    world_ = nullptr;
}

}  // namespace ng
