#pragma once
namespace ng {

class TypeRegistry;

// Bodies, colliders, the character mover and the scene's physics settings, with their authored
// fields. Bodies' `constraints` is a RigidBody::Constraint bit set.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace ng
