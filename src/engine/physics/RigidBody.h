#pragma once
// A simulated body. The colliders on its object and below it (down to the next body) form its
// shape; the simulation moves its object. A kinematic body is moved only by code (its transform,
// or MovePosition/MoveRotation for a move that pushes what it meets) and pushes dynamic bodies.
//
// Units: velocities in units per second, angular velocities in radians per second about world
// axes. Drag d slows a body like v' = v / (1 + d * dt) per step.
//
// Rendering: with interpolation on, renderPosition/renderRotation lie between the last two
// simulation steps at the fraction of a step that the frame has run into, so a body drawn at
// a higher frame rate than the 0.02 s step moves smoothly. RenderMatrix gives any transform's
// world matrix with the interpolation of the body that carries it; the transform itself always
// holds the simulated pose.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace ng {

class PhysicsWorld;
class Transform;
class TypeRegistry;
struct BodyEntry;
struct PhysicsWorldImpl;

enum class ForceMode {
    Force,          // continuous, over the next step, scaled by mass
    Impulse,        // at once, scaled by mass
    VelocityChange  // at once, ignoring mass
};

class RigidBody : public Component {
  public:
    // Frozen axes are world axes.
    enum Constraint : int {
        None = 0,
        FreezePositionX = 1 << 0,
        FreezePositionY = 1 << 1,
        FreezePositionZ = 1 << 2,
        FreezeRotationX = 1 << 3,
        FreezeRotationY = 1 << 4,
        FreezeRotationZ = 1 << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
    enum class Interpolation { None, Interpolate };
    // Continuous sweeps fast bodies between steps so they cannot pass through thin colliders.
    enum class DetectionMode { Discrete, Continuous };

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    int constraints() const { return constraints_; }
    void SetConstraints(int constraints);
    Interpolation interpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation interpolation);
    DetectionMode collisionDetectionMode() const { return detectionMode_; }
    void SetCollisionDetectionMode(DetectionMode mode);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    // Forces act on dynamic bodies only; kinematic ones ignore them.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position`, along the line from it to the body's centre. With a radius,
    // bodies farther than it are untouched and the force falls off linearly with distance;
    // radius 0 gives the full force at any distance. `upwardsModifier` lowers the explosion's
    // centre by that much for the direction only, so bodies are thrown upward.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Kinematic bodies move there in the next step, pushing dynamic bodies on the way; dynamic
    // ones are placed there in the next step.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // The pose of the last simulation step (the transform's, until the body is simulated).
    glm::vec3 position() const;
    glm::quat rotation() const;

    bool IsSleeping() const;
    void WakeUp();

    glm::vec3 renderPosition() const;
    glm::quat renderRotation() const;
    static glm::mat4 RenderMatrix(const Transform& transform);

    void OnActivate() final;
    void OnDeactivate() final;

  private:
    friend struct PhysicsWorldImpl;
    friend void RegisterPhysicsTypes(TypeRegistry& registry);

    void SettingsChanged();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = None;
    Interpolation interpolation_ = Interpolation::None;
    DetectionMode detectionMode_ = DetectionMode::Discrete;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    // Velocities set while the body is not in the simulation; it starts with them.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};

    PhysicsWorld* world_ = nullptr;
    BodyEntry* entry_ = nullptr;
};

}  // namespace ng
