#pragma once
// The Bullet side of the physics world, shared by the physics sources of the platform. No
// public header includes this.
//
// Every Bullet collision object carries a PhysicsEntry as its user pointer:
// - a BodyEntry per simulated RigidBody: one btRigidBody whose shape is its solid colliders
//   (the single collider's own shape, or a compound of them);
// - a ColliderEntry per collider: either a part of its body's shape, or standalone with its own
//   collision object (static colliders, triggers, which follow their body as kinematic
//   objects, and character movers).
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace ng {

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

struct BodyEntry;

struct PhysicsEntry {
    bool isBody = false;
    int layer = 0;  // as the broadphase filter last saw it
    // The number of contact gathers done when its Bullet object last entered the world, was
    // placed by code or changed shape: until the next gather its pairs are looked at afresh.
    std::uint64_t changedAt = 0;
};

struct ColliderEntry : PhysicsEntry {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    bool trigger = false;  // as built
    bool mover = false;
    bool toldHull = false;      // the error about a moving triangle surface was logged
    BodyEntry* body = nullptr;  // the body it moves with
    int part = -1;              // index among the body's parts when it is part of the body's shape
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> triangles;  // storage of a triangle surface
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btCollisionObject> object;        // standalone colliders only
    btTransform offset = btTransform::getIdentity();  // relative to the object's unscaled frame
    glm::mat4 world{0.0f};                            // the object's world matrix when placed
    glm::vec3 scale{1.0f};                            // its scale when the shape was built
    std::vector<const Transform*> ancestry;           // parents when last attached
};

struct BodyEntry : PhysicsEntry {
    RigidBody* body = nullptr;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderEntry*> parts;   // solid colliders, in the compound's child order
    std::vector<ColliderEntry*> riders;  // triggers that follow the body
    bool inWorld = false;
    glm::mat4 world{0.0f};  // the object's world matrix as the simulation last wrote or read it
    glm::vec3 previousPosition{0.0f}, currentPosition{0.0f};
    glm::quat previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
    glm::vec3 velocityBeforeStep{0.0f};
    bool awakeForStep = true;  // awake when the last step's collision detection ran
    bool hasTargetPosition = false, hasTargetRotation = false;
    glm::vec3 targetPosition{0.0f};
    glm::quat targetRotation{1, 0, 0, 0};

    bool dynamic() const { return !body->isKinematic(); }
};

inline PhysicsEntry* EntryOf(const btCollisionObject* object) {
    return static_cast<PhysicsEntry*>(object->getUserPointer());
}
inline BodyEntry* BodyOf(PhysicsEntry* entry) {
    return entry->isBody ? static_cast<BodyEntry*>(entry) : static_cast<ColliderEntry*>(entry)->body;
}

// Decides which broadphase pairs exist: Bullet's group test, the layer matrix, and never two
// pieces of one body.
struct LayerFilter : btOverlapFilterCallback {
    const std::array<LayerMask, 32>* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// A contact between two colliders found by the last step; low/high are their physics ids. The
// owners are the objects of the bodies the colliders belong to, when those are other objects:
// they hear about the contact too. Point, normal and velocities are those of the step the pair
// began in, which is what its entry call reports. The entries are valid while the pair is listed:
// a collider leaving the simulation ends its pairs first.
struct ContactPair {
    std::uint64_t low = 0, high = 0;
    ColliderEntry* lowEntry = nullptr;
    ColliderEntry* highEntry = nullptr;
    Ref<Collider> lowCollider, highCollider;
    Ref<SceneObject> lowOwner, highOwner;
    glm::vec3 point{0.0f};
    glm::vec3 normalTowardLow{0.0f};
    glm::vec3 lowVelocity{0.0f}, highVelocity{0.0f};
    bool ended = false;  // ended inside a delivery; dropped from its list once the delivery is over
};

// One contact point of the last step, before pairs are merged.
struct ContactCandidate {
    std::uint64_t low = 0, high = 0;
    ColliderEntry* lowEntry = nullptr;
    ColliderEntry* highEntry = nullptr;
    float depth = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normalTowardLow{0.0f};
};

// How near Bullet's casts may report a convex surface that they pass by (its convex cast stops
// within a centimetre).
constexpr float kQueryTolerance = 0.02f;

// The box holding everything a query can find on a collision object: its broadphase box, which
// holds the shape's margin, and the casts' tolerance around it.
inline Bounds QueryBounds(const btBroadphaseProxy& proxy) {
    return {ToGlm(proxy.m_aabbMin) - glm::vec3(kQueryTolerance),
            ToGlm(proxy.m_aabbMax) + glm::vec3(kQueryTolerance)};
}

// A collider a ray may hit: its object, and where the ray enters its bounds (a fraction of the ray).
struct RayCandidate {
    float enter = 0.0f;
    const btCollisionObject* object = nullptr;
};

enum class ContactEvent { TriggerExit, TriggerEntry, TriggerStay, CollisionEntry };

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms, about 4 MB
// that are all touched at start; a kiosk has a few hundred pairs, and Bullet allocates past a
// full pool.
inline btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

struct PhysicsWorldImpl {
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
    std::array<LayerMask, 32> matrix;
    bool matrixChanged = false;
    float dampingStep = 0.0f;  // the step length the bodies' damping was worked out for

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::uint64_t nextColliderId = 1;

    std::vector<ContactPair> triggerPairs, touchPairs;  // sorted by (low, high)
    std::vector<ContactCandidate> foundTriggers, foundTouches;
    std::vector<RayCandidate> rayCandidates;  // kept between rays, so a ray allocates nothing
    std::uint64_t gathers = 0;
    // A contact call to make. `index` is into `exits` for a trigger exit, else into the list of
    // the pair's kind; lists only lose pairs once a delivery is over, so the index stays good.
    struct PendingEvent {
        ContactEvent event;
        std::uint32_t index;
    };
    std::vector<PendingEvent> events;
    std::vector<ContactPair> exits;
    bool delivering = false;
    // Scratch of the pair update, kept to spare the allocations.
    std::vector<ContactPair> nextPairs;
    std::vector<PendingEvent> laterEvents;

    // Membership, called by the components.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Rebuild(Collider& collider);
    void Register(RigidBody& body);
    void Unregister(RigidBody& body);
    void ApplySettings(BodyEntry& body);

    // The step.
    void Step(float dt);
    void SyncFromScene();
    void WriteBack();
    void GatherContacts();
    void UpdateTriggerPairs();
    void UpdateTouchPairs();
    void DeliverPending();
    void Deliver(ContactEvent event, const ContactPair& pair);
    ContactPair MakePair(const ContactCandidate& candidate) const;
    void KeepPair(ContactPair& known, const ContactCandidate& candidate) const;
    // Whether the last step left this object's manifolds as the gather before found them: it
    // stayed asleep (or fixed) through the collision detection and has not changed since.
    bool Resting(const PhysicsEntry* entry) const;
    bool Resting(const ContactPair& pair) const;
    void Changed(PhysicsEntry& entry) { entry.changedAt = gathers; }

    // Internals.
    BodyEntry* NearestBody(const Collider& collider) const;
    void Attach(ColliderEntry& entry, BodyEntry* body);
    void Link(ColliderEntry& entry, BodyEntry* body);
    void Detach(ColliderEntry& entry);
    void BuildShape(ColliderEntry& entry);
    void AddStandalone(ColliderEntry& entry);
    void RemoveStandalone(ColliderEntry& entry);
    void PlaceStandalone(ColliderEntry& entry);
    void RebuildBody(BodyEntry& body);
    void AddToWorld(BodyEntry& body);
    void RemoveFromWorld(BodyEntry& body);
    void Refilter(PhysicsEntry& entry);
    void WakeAround(const btCollisionObject& object);
    void EndContactsOf(ColliderEntry& entry);
    // The collider a hit on `object` names, from the shape part and index Bullet reports with it
    // and the hit point in the world.
    ColliderEntry* Resolve(const btCollisionObject* object, int shapePart, int index,
                           const btVector3& point) const;
    btTransform PartTransform(const ColliderEntry& part, const BodyEntry& body) const;
    bool Collides(const PhysicsEntry& a, const PhysicsEntry& b) const {
        return (matrix[a.layer] & LayerBit(b.layer)) != 0;
    }
};

// The rigid (unscaled) world frame of a transform.
btTransform RigidFrame(const Transform& transform);

}  // namespace ng
