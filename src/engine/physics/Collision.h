#pragma once
// What a component hears about a solid contact that began in the last physics step. The fields
// describe the other side, as seen by the component receiving the call.
#include <glm/glm.hpp>

namespace ng {

class Collider;
class RigidBody;
class SceneObject;

struct Collision {
    Collider* collider = nullptr;    // the other collider
    RigidBody* rigidbody = nullptr;  // the other collider's body; null for a static collider
    SceneObject* object = nullptr;   // the other body's object, or the collider's when static
    glm::vec3 point{0.0f};           // world contact point (the deepest of the pair)
    glm::vec3 normal{0.0f};          // unit, pointing from the other side toward the receiver
    // The other side's velocity minus the receiver's, both as they were before the step
    // resolved the contact: its length is the speed of the impact.
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace ng
