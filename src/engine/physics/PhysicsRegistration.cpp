/*
 * Gives the type registry a name for each physics component and its settable fields, bound by
 * member pointer and in places with bounds. Collider is entered before the types that name it as
 * their base, and enum fields get their value names from the EnumNames specialisations, which
 * stand ahead of the registration that uses them.
 */
#include "engine/physics/PhysicsRegistration.h"

#include <array>

#include "engine/content/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace ng {

template <>
struct EnumNames<RigidBody::Interpolation> {
    // The array's length is deduced from the list, so a new enumerator needs only its name added
    // here, in its place.
    static constexpr std::array names{"None", "Interpolate"};
};
template <>
struct EnumNames<RigidBody::DetectionMode> {
    static constexpr std::array names{"Discrete", "Continuous"};
};
template <>
struct EnumNames<CapsuleCollider::Direction> {
    // Listed in the order of Direction, so position 1 is Y, the default.
    static constexpr std::array names{"X", "Y", "Z"};
};

// The component classes declare this function a friend, which lets it take pointers to their
// private fields; a new component with private fields needs the same declaration.
void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<RigidBody>("RigidBody")
        .Field("mass", &RigidBody::mass_, bounds::kMass)
        .Field("useGravity", &RigidBody::useGravity_)
        .Field("isKinematic", &RigidBody::isKinematic_)
        .Field("constraints", &RigidBody::constraints_)
        .Field("interpolation", &RigidBody::interpolation_)
        .Field("collisionDetectionMode", &RigidBody::detectionMode_)
        .Field("drag", &RigidBody::drag_, bounds::kDrag)
        .Field("angularDrag", &RigidBody::angularDrag_, bounds::kDrag)
        .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity_);
    // Collider is abstract, so this entry serves to hold the shared isTrigger field, which the
    // five concrete kinds need not repeat. The world and entry pointers are run-time state and
    // stay out.
    registry.Add<Collider>("Collider").Field("isTrigger", &Collider::isTrigger_);
    registry.Add<BoxCollider, Collider>("BoxCollider")
        .Field("size", &BoxCollider::size_, bounds::kColliderSize)
        .Field("center", &BoxCollider::center_);
    registry.Add<SphereCollider, Collider>("SphereCollider")
        .Field("radius", &SphereCollider::radius_, bounds::kColliderSize)
        .Field("center", &SphereCollider::center_);
    registry.Add<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius_, bounds::kColliderSize)
        .Field("height", &CapsuleCollider::height_, bounds::kColliderSize)
        .Field("direction", &CapsuleCollider::direction_)
        .Field("center", &CapsuleCollider::center_);
    // The mesh itself is not a registered field; it is set through SetMesh.
    registry.Add<MeshCollider, Collider>("MeshCollider").Field("convex", &MeshCollider::convex_);
    // The flags and velocity are left out because each Move overwrites them. The slope limit is in
    // degrees, and Move converts it to radians.
    registry.Add<CharacterMover, Collider>("CharacterMover")
        .Field("height", &CharacterMover::height_, bounds::kColliderSize)
        .Field("radius", &CharacterMover::radius_, bounds::kColliderSize)
        .Field("center", &CharacterMover::center_)
        .Field("stepOffset", &CharacterMover::stepOffset_, bounds::kColliderSize)
        .Field("slopeLimit", &CharacterMover::slopeLimit_)
        .Field("skinWidth", &CharacterMover::skinWidth_, bounds::kColliderSize);
    registry.Add<PhysicsSettings>("PhysicsSettings")
        .Field("gravity", &PhysicsSettings::gravity)
        .Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
}

}  // namespace ng
