/*
 * Turns calls on a body into changes to the Bullet body behind it. While entry_ is set the body is
 * simulated; otherwise setters store values that registration picks up later, and forces are
 * dropped. Most settings are stored first and then derived again as a whole by ApplySettings.
 * MovePosition and MoveRotation leave a target for the next step, and the render methods blend the
 * last two stepped poses without touching the simulation.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/bullet/PhysicsBullet.h"

namespace ng {
void RigidBody::SettingsChanged() {
    if (!entry_) return;
    world_->impl().ApplySettings(*entry_);
    // A sleeping body would otherwise not respond to changed gravity, constraints or mass.
    entry_->rigid->activate(true);
}

void RigidBody::SetMass(float mass) {
    if (mass <= 0.0f) {
        Log::Error("A body's mass must be above zero.", &object());
        return;
    }
    mass_ = mass;
    SettingsChanged();
}

void RigidBody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    SettingsChanged();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // Kinematic and dynamic bodies sit in different broadphase groups and take different shapes
    // (a triangle surface may only move kinematically).
    if (entry_) world_->impl().RebuildBody(*entry_);
}

void RigidBody::SetConstraints(int constraints) {
    constraints_ = constraints & FreezeAll;
    SettingsChanged();
}

void RigidBody::SetInterpolation(Interpolation interpolation) {
    if (interpolation == interpolation_) return;
    interpolation_ = interpolation;
    if (!entry_) return;
    // WriteBack does not maintain these poses while interpolation is off, so both start from the
    // present one; otherwise the body would be drawn gliding in from an old place.
    entry_->previousPosition = entry_->currentPosition = position();
    entry_->previousRotation = entry_->currentRotation = rotation();
}

void RigidBody::SetCollisionDetectionMode(DetectionMode mode) {
    detectionMode_ = mode;
    SettingsChanged();
}

void RigidBody::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    SettingsChanged();
}

void RigidBody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(0.0f, angularDrag);
    SettingsChanged();
}

// Bullet is not told of this limit: SetAngularVelocity applies it on assignment and WriteBack
// after each step.
void RigidBody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(0.0f, radiansPerSecond);
}

glm::vec3 RigidBody::velocity() const {
    return entry_ ? ToGlm(entry_->rigid->getLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    if (!entry_) {
        // Kept until Register hands it to a dynamic body.
        velocity_ = velocity;
        return;
    }
    if (isKinematic_) return;
    btRigidBody& r = *entry_->rigid;
    // The factor is 0 on frozen axes, so a velocity along them is discarded.
    r.setLinearVelocity(ToBt(velocity) * r.getLinearFactor());
    r.activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
    return entry_ ? ToGlm(entry_->rigid->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    glm::vec3 w = radiansPerSecond;
    const float speed = glm::length(w);
    // Keeps the axis and shortens the spin. With a limit of zero or more, a speed that exceeds it
    // is above zero, so the division holds.
    if (speed > maxAngularVelocity_) w *= maxAngularVelocity_ / speed;
    if (!entry_) {
        angularVelocity_ = w;
        return;
    }
    if (isKinematic_) return;
    btRigidBody& r = *entry_->rigid;
    r.setAngularVelocity(ToBt(w) * r.getAngularFactor());
    r.activate(true);
}

// Force works over the next step, Impulse acts at once, and both divide by mass; VelocityChange
// ignores mass. On a body of mass 2 with a step of 0.02, a push of 4 along a free axis adds 0.04,
// 2 and 4 to the velocity respectively.
void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!entry_ || isKinematic_) return;
    btRigidBody& r = *entry_->rigid;
    switch (mode) {
        case ForceMode::Force:
            r.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Impulse:
            r.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            r.setLinearVelocity(r.getLinearVelocity() + ToBt(force) * r.getLinearFactor());
            break;
    }
    r.activate(true);
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!entry_ || isKinematic_) return;
    btRigidBody& r = *entry_->rigid;
    switch (mode) {
        case ForceMode::Force:
            r.applyTorque(ToBt(torque));
            break;
        case ForceMode::Impulse:
            r.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            r.setAngularVelocity(r.getAngularVelocity() + ToBt(torque) * r.getAngularFactor());
            break;
    }
    // Impulses and velocity changes take effect immediately, so the spin limit is applied here. A
    // plain torque acts during the step, after which WriteBack limits the result.
    if (mode != ForceMode::Force) SetAngularVelocity(ToGlm(r.getAngularVelocity()));
    r.activate(true);
}

void RigidBody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!entry_ || isKinematic_) return;
    const glm::vec3 center = this->position();
    const float distance = glm::length(center - position);
    // A radius of zero or less means no range limit, and below no falloff either.
    if (radius > 0.0f && distance > radius) return;
    // Lowering the source tilts the push upwards. Range and falloff still use the real position.
    const glm::vec3 source = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 direction = center - source;
    const float length = glm::length(direction);
    // A body right at the source has no direction away from it and is pushed straight up.
    direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    // Linear falloff: at distance 5 with radius 10, a force of 100 becomes 50; at the rim it is
    // zero.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForce(direction * (force * falloff), mode);
}

// Records a target that SyncFromScene applies and WriteBack clears, so a second call before the
// step replaces the first. An unregistered body moves at once.
void RigidBody::MovePosition(const glm::vec3& position) {
    if (!entry_) {
        transform().SetPosition(position);
        return;
    }
    entry_->hasTargetPosition = true;
    entry_->targetPosition = position;
}

void RigidBody::MoveRotation(const glm::quat& rotation) {
    if (!entry_) {
        transform().SetRotation(rotation);
        return;
    }
    entry_->hasTargetRotation = true;
    entry_->targetRotation = glm::normalize(rotation);
}

// The simulated pose, which differs from the transform when code has moved the object since the
// last step.
glm::vec3 RigidBody::position() const {
    return entry_ ? ToGlm(entry_->rigid->getWorldTransform().getOrigin()) : transform().position();
}

glm::quat RigidBody::rotation() const {
    return entry_ ? ToGlm(entry_->rigid->getWorldTransform().getRotation()) : transform().rotation();
}

bool RigidBody::IsSleeping() const {
    return entry_ && !isKinematic_ && !entry_->rigid->isActive();
}

void RigidBody::WakeUp() {
    if (entry_) entry_->rigid->activate(true);
}

namespace {

// The share of a fixed step already accumulated: 0.005 of 0.02 gives 0.25. Without an engine or a
// step length, 1 selects the latest pose.
float StepFraction() {
    if (!Engine::exists()) return 1.0f;
    const FrameClock& clock = Engine::current().clock();
    return clock.fixedDeltaTime > 0.0f
               ? std::clamp(clock.physicsAccumulator / clock.fixedDeltaTime, 0.0f, 1.0f)
               : 1.0f;
}

}  // namespace

// Blends between two poses already simulated, so drawing lags by up to one step but does not
// overshoot.
glm::vec3 RigidBody::renderPosition() const {
    if (!entry_ || interpolation_ == Interpolation::None) return transform().position();
    return glm::mix(entry_->previousPosition, entry_->currentPosition, StepFraction());
}

glm::quat RigidBody::renderRotation() const {
    if (!entry_ || interpolation_ == Interpolation::None) return transform().rotation();
    return glm::slerp(entry_->previousRotation, entry_->currentRotation, StepFraction());
}

glm::mat4 RigidBody::RenderMatrix(const Transform& transform) {
    const RigidBody* body = transform.object().GetComponentInParent<RigidBody>();
    if (!body || !body->entry_ || body->interpolation_ == Interpolation::None) return transform.worldMatrix();
    // The body's frame moves from where the simulation put it to where it is drawn; everything it
    // carries moves along.
    const Transform& bodyTransform = body->transform();
    // Both frames leave out scale, as the transform's world matrix at the end already contains it.
    const glm::mat4 simulated =
        glm::translate(glm::mat4(1.0f), bodyTransform.position()) * glm::mat4_cast(bodyTransform.rotation());
    const glm::mat4 drawn =
        glm::translate(glm::mat4(1.0f), body->renderPosition()) * glm::mat4_cast(body->renderRotation());
    // With the body simulated at x = 10 and drawn at 9.5, unrotated, a child at x = 12 is drawn at
    // 11.5.
    return drawn * glm::inverse(simulated) * transform.worldMatrix();
}

void RigidBody::OnActivate() {
    world_ = PhysicsWorld::Find();
    if (!world_) {
        Log::Error("There is no physics world; this body is not simulated.", &object());
        return;
    }
    world_->impl().Register(*this);
}

// Unregister saves the velocities into the component, so a dynamic body resumes its motion when
// activated again.
void RigidBody::OnDeactivate() {
    if (world_) world_->impl().Unregister(*this);
    world_ = nullptr;
}

}  // namespace ng
