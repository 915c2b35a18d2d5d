#pragma once
// Base of the collision shapes attached to scene objects. A collider belongs to the nearest
// RigidBody on its object or its parents and moves with it; without one it is static (it still
// follows its transform when code moves it). It collides as its object's layer.
//
// A trigger collider takes part in no collision response; it reports trigger entry, stay and
// exit instead. Switching a collider off, deactivating or destroying it, or turning a trigger
// solid ends its trigger contacts at once with exit calls.
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace ng {

struct MeshData;
class PhysicsWorld;
class RigidBody;
class TypeRegistry;
struct ColliderEntry;
struct PhysicsWorldImpl;

// The geometry a collider stands for, in its object's local space (the object's scale applies).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full size
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule: total height, caps included
    int axis = 1;          // capsule: 0 x, 1 y, 2 z
    std::shared_ptr<const MeshData> mesh;
};

class Collider : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The body this collider moves with; null when it is static or not in the simulation.
    RigidBody* attachedRigidBody() const;

    // Stable for the collider's lifetime; contacts are delivered in this order.
    std::uint64_t physicsId() const { return physicsId_; }

    virtual ColliderShape shape() const = 0;

    // The box the queries bound this collider with, as of the last step (a part of a body: the
    // whole body's); nothing the queries find on this collider lies outside it. None while the
    // collider takes no part in them.
    std::optional<Bounds> queryBounds() const;

    void OnActivate() final;
    void OnDeactivate() final;

  protected:
    // Subclasses call this when a field that shapes the collider changed at run time.
    void ShapeChanged();
    // The collider's place in the simulation; null while it takes no part in it.
    ColliderEntry* physicsEntry() const { return entry_; }
    PhysicsWorld* physicsWorld() const { return world_; }

  private:
    friend struct PhysicsWorldImpl;
    friend void RegisterPhysicsTypes(TypeRegistry& registry);

    bool isTrigger_ = false;
    std::uint64_t physicsId_ = 0;
    PhysicsWorld* world_ = nullptr;
    ColliderEntry* entry_ = nullptr;
};

}  // namespace ng
