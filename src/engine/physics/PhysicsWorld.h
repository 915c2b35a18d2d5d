#pragma once
// The physics simulation, as an engine module. Each fixed step, after the components' physics
// ticks, PhysicsStep:
//   1. takes up what code changed since the last step: moved transforms (static colliders and
//      kinematic bodies follow them, dynamic bodies are placed there), layers, parents;
//   2. advances the simulation once by the fixed step;
//   3. writes the dynamic bodies' poses to their objects;
//   4. calls the contact hooks: trigger exits, entries and stays, then collision entries, each
//      group in the order of the colliders' physics ids (creation order), so runs repeat exactly.
// Contact calls go to every component on both colliders' objects, and on the objects of the
// bodies they belong to when those differ.
//
// Queries see the world as of the last step (and movers' latest moves); layer masks are tested
// against each collider's current layer.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/EngineModule.h"
#include "engine/core/SceneObject.h"

namespace ng {

class Collider;
class RigidBody;
struct PhysicsWorldImpl;

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  // the collider's body, null for a static collider
    SceneObject* object = nullptr;   // the collider's object
};

struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Color color{1.0f};
};

class PhysicsWorld : public EngineModule {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's physics world, or null when it has none.
    static PhysicsWorld* Find();

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // The layer collision matrix: which layers' colliders meet (in contacts and in movers'
    // sweeps). Every pair collides until told otherwise; the matrix is symmetric.
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    // Rays: `direction` need not be unit length; a negative or infinite maxDistance is unlimited
    // (10 km). RaycastAll gives one hit per collider, nearest first.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      LayerMask mask, QueryTriggers triggers) const;
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       LayerMask mask, QueryTriggers triggers) const;
    // Colliders overlapping the volume, in physics id order. `out` is cleared first.
    void OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                    LayerMask mask, QueryTriggers triggers, std::vector<Collider*>& out) const;
    void OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, QueryTriggers triggers,
                       std::vector<Collider*>& out) const;

    // Wire lines of every shape and contact point, for a debug overlay; empty while off.
    bool debugView() const { return debugView_; }
    void SetDebugView(bool on) { debugView_ = on; }
    const std::vector<DebugLine>& DebugLines();

    void PhysicsStep(float dt) override;

    PhysicsWorldImpl& impl() const { return *impl_; }

  private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
    bool debugView_ = false;
    std::vector<DebugLine> debugLines_;
};

}  // namespace ng
