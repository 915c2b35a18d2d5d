// Ray casts, overlap tests and the debug view.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/PhysicsBullet.h"

#include <LinearMath/btAabbUtil2.h>

namespace ng {
namespace {

constexpr float kUnlimitedRay = 10000.0f;

// The layer is read from the object at query time, so a change of layer counts from the next query
// on.
bool InMask(const ColliderEntry& c, LayerMask mask) {
    return (mask & LayerBit(c.collider->object().layer())) != 0;
}

// The final word on one collider, after MayHold has let its whole object through. A body may hold
// parts on several layers, so passing there does not mean the part actually hit is wanted.
bool Accepts(const ColliderEntry& c, LayerMask mask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && c.trigger) return false;
    return InMask(c, mask);
}

// Whether the object can hold a collider the query accepts, decided before the costly exact
// test: objects on other layers (the player's own capsule under the head-room box, the floor
// under the footstep box) are passed over at once.
bool MayHold(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsEntry* entry = EntryOf(object);
    // Collision objects without an entry belong to no collider and can never be reported.
    if (!entry) return false;
    // With triggers ignored, an object without contact response is skipped whole. A trigger part
    // in any other object is turned away later, by Accepts.
    if (triggers == QueryTriggers::Ignore && !object->hasContactResponse()) return false;
    if (!entry->isBody) return InMask(*static_cast<const ColliderEntry*>(entry), mask);
    // One part on a wanted layer is enough to keep the body; a body without parts is dropped,
    // since any_of over nothing is false.
    const auto& parts = static_cast<const BodyEntry*>(entry)->parts;
    return std::any_of(parts.begin(), parts.end(),
                       [&](const ColliderEntry* part) { return InMask(*part, mask); });
}

// Turns Bullet's hits into RaycastHits, in two modes. For the nearest hit it shortens the ray
// through m_closestHitFraction with each accepted hit; with `all` it leaves that fraction alone,
// so that farther colliders are still reported.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorldImpl& impl;
    LayerMask mask;
    QueryTriggers triggers;
    bool all;
    glm::vec3 origin, direction;
    float length;
    std::vector<RaycastHit> hits;  // nearest first per collider when `all`; else the one nearest

    RayCollector(const PhysicsWorldImpl& impl, LayerMask mask, QueryTriggers triggers, bool all,
                 const glm::vec3& origin, const glm::vec3& direction, float length)
        : impl(impl),
          mask(mask),
          triggers(triggers),
          all(all),
          origin(origin),
          direction(direction),
          length(length) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHold(proxy, mask, triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        RaycastHit hit;
        // The direction has unit length, so a fraction becomes a distance by the ray's length
        // alone: 0.25 of a 20 unit ray is a hit at 5.
        hit.distance = r.m_hitFraction * length;
        hit.point = origin + direction * hit.distance;
        const btCollisionWorld::LocalShapeInfo* shape = r.m_localShapeInfo;
        // Part and triangle tell Resolve which collider of the object was struck; -1 stands for
        // both when there is no shape info, as for the hits RayTestBox reports.
        ColliderEntry* c = impl.Resolve(r.m_collisionObject, shape ? shape->m_shapePart : -1,
                                        shape ? shape->m_triangleIndex : -1, ToBt(hit.point));
        // A refused hit must not shorten the ray, or a collider on an unwanted layer would hide a
        // wanted one behind it.
        if (!c || !Accepts(*c, mask, triggers)) return m_closestHitFraction;
        // Bullet may give the normal in the object's space; only the rotation is applied, since a
        // direction has no position.
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = glm::normalize(ToGlm(normal));
        hit.collider = c->collider;
        hit.rigidbody = c->body ? c->body->body : nullptr;
        hit.object = &c->collider->object();
        // No comparison is needed here: the tests report only hits nearer than
        // m_closestHitFraction, so a new one replaces the old.
        if (!all) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, hit);
            return r.m_hitFraction;
        }
        // A collider can be reported more than once, for example by several triangles of a mesh.
        // One hit is kept for each, the nearest: reports at 7 and then 3 leave 3. The list is not
        // in distance order until RaycastAll sorts it.
        const auto same = std::find_if(hits.begin(), hits.end(),
                                       [&](const RaycastHit& h) { return h.collider == hit.collider; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
        return m_closestHitFraction;
    }
};

// Gathers the colliders that touch the probe. It adds one entry per accepted contact point, so a
// collider with four contacts appears four times until Overlap removes the repeats.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorldImpl& impl;
    const btCollisionObject& probe;
    LayerMask mask;
    QueryTriggers triggers;
    std::vector<ColliderEntry*> found;

    OverlapCollector(const PhysicsWorldImpl& impl, const btCollisionObject& probe, LayerMask mask,
                     QueryTriggers triggers)
        : impl(impl), probe(probe), mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHold(proxy, mask, triggers); }

    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override {
        // Bullet also reports pairs that are close but still apart, with a positive distance.
        // Zero, a bare touch, counts as overlap.
        if (p.getDistance() > 0.0f) return 0;
        // Bullet may pass the pair in either order. The probe is recognised by its address, and
        // the other side is the one resolved, with its own part, index and contact point.
        const bool probeIsA = a->getCollisionObject() == &probe;
        ColliderEntry* c =
            probeIsA ? impl.Resolve(b->getCollisionObject(), partB, indexB, p.getPositionWorldOnB())
                     : impl.Resolve(a->getCollisionObject(), partA, indexA, p.getPositionWorldOnA());
        if (c && Accepts(*c, mask, triggers)) found.push_back(c);
        return 0;
    }
};

// The colliders whose bounds a ray crosses, as the broadphase finds them.
struct RayCandidates : btBroadphaseRayCallback {
    const RayCollector& collector;
    const glm::vec3 segment;  // the whole ray: candidates are placed in fractions of it
    std::vector<RayCandidate>& found;

    RayCandidates(const RayCollector& collector, std::vector<RayCandidate>& found)
        : collector(collector), segment(collector.direction * collector.length), found(found) {
        // The broadphase reads these base class fields to walk its tree, so they must be filled
        // before rayTest is called.
        const glm::vec3& d = collector.direction;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to an axis gets a huge inverse in place of a division by zero. A
            // component of -0.5 gives -2 and sets the sign, which tells the walk which side of a
            // box the ray meets first.
            m_rayDirectionInverse[i] = d[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // Measured along the unit direction, so the limit is the ray's length and not 1.
        m_lambda_max = collector.length;
        // The list is reused from cast to cast, and this drops the previous cast's candidates.
        found.clear();
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* p = const_cast<btBroadphaseProxy*>(proxy);
        if (!collector.needsCollision(p)) return true;
        // Given the whole segment, the span comes out in fractions of the ray, the same measure as
        // Bullet's hit fractions, so CastRay can compare the two. On a 20 unit ray, bounds entered
        // at 5 have enter 0.25; anything above 1 begins past the end.
        const std::optional<Bounds::Span> span = QueryBounds(*proxy).RaySpan(collector.origin, segment);
        if (span && span->enter <= 1.0f)
            found.push_back({span->enter, static_cast<const btCollisionObject*>(proxy->m_clientObject)});
        // Always true, so that the walk goes on: this pass only gathers, and the order in which
        // the tree yields objects says nothing about which is nearest.
        return true;
    }
};

// A ray's exact test against a box, reported as Bullet's would be. Most occluders are boxes, and
// Bullet's general convex cast costs many times this. A ray that starts inside the box does not
// report it, as with Bullet's cast.
void RayTestBox(const btCollisionObject& object, const btBoxShape& box, const btVector3& from,
                const btVector3& to, RayCollector& collector) {
    const btTransform& pose = object.getWorldTransform();
    // Both ends are moved into the box's space, where it is axis-aligned and centred on zero. The
    // pose is rigid, so a fraction found there holds in the world too.
    const btVector3 localFrom = pose.invXform(from), localTo = pose.invXform(to);
    // Bullet shrinks the stored box by its margin; with the margin added back these are the full
    // half extents.
    const btVector3 half = box.getHalfExtentsWithMargin();
    // An outcode of zero means the start is beyond no face, so a start exactly on a face counts as
    // inside too.
    if (btOutcode(localFrom, half) == 0) return;
    // The fraction goes in as the farthest one allowed and comes out as the point of entry, so a
    // box behind the nearest hit so far fails the test.
    btScalar fraction = collector.m_closestHitFraction;
    btVector3 normal;
    if (!btRayAabb(localFrom, localTo, -half, half, fraction, normal)) return;
    // Strictly nearer, so of two hits at the same fraction the first one found stays.
    if (!(fraction < collector.m_closestHitFraction)) return;
    // Bullet's box test gives the normal of the face entered pointing into the box.
    btCollisionWorld::LocalRayResult result(&object, nullptr, pose.getBasis() * -normal, fraction);
    // The normal was already turned into world space above, hence true.
    collector.addSingleResult(result, true);
}

// Whether the point lies well inside the capsule, where a ray from it finds nothing of the
// capsule: the player's own, around the eye. Near the surface Bullet decides.
bool WellInside(const btCollisionObject& object, const btCapsuleShape& capsule, const btVector3& point) {
    btVector3 local = object.getWorldTransform().invXform(point);
    const int axis = capsule.getUpAxis();
    // Taking away the nearest point of the capsule's core segment leaves the offset from that
    // segment. With radius 0.5 and half height 0.9, a point 1.1 up the axis is clamped to 0.9,
    // leaving 0.2 and so a depth of 0.3.
    local[axis] -= btClamped(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
    const btScalar depth = capsule.getRadius() - local.length();
    return depth > kQueryTolerance;
}

// The exact test of one candidate, cheaper than Bullet's where the shape allows.
void RayTestOne(const btCollisionObject& object, const btTransform& from, const btTransform& to,
                RayCollector& collector) {
    const btCollisionShape& shape = *object.getCollisionShape();
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            RayTestBox(object, static_cast<const btBoxShape&>(shape), from.getOrigin(), to.getOrigin(),
                       collector);
            return;
        case CAPSULE_SHAPE_PROXYTYPE:
            // Only a start deep inside ends the test here; any other capsule goes on to Bullet's
            // cast below.
            if (WellInside(object, static_cast<const btCapsuleShape&>(shape), from.getOrigin())) return;
            break;
        default:
            break;
    }
    // Reports through the collector's addSingleResult, as RayTestBox does, so every path ends in
    // the same filter. The object's const is cast away only to fit Bullet's signature.
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object),
                                    object.getCollisionShape(), object.getWorldTransform(), collector);
}

// Tests the colliders whose bounds the ray crosses, nearest bounds first; a ray after the nearest
// hit stops at bounds that begin past it, so an occluder in front spares the exact tests of
// everything behind it.
void CastRay(PhysicsWorldImpl& impl, RayCollector& collector) {
    // Scratch storage kept in the world to spare an allocation per cast. Two casts on one world
    // must therefore not run at the same time.
    std::vector<RayCandidate>& candidates = impl.rayCandidates;
    const btVector3 from = ToBt(collector.origin),
                    to = ToBt(collector.origin + collector.direction * collector.length);
    RayCandidates gather(collector, candidates);
    impl.broadphase.rayTest(from, to, gather);
    // The early stop in the loop below relies on this order.
    std::sort(candidates.begin(), candidates.end(),
              [](const RayCandidate& a, const RayCandidate& b) { return a.enter < b.enter; });
    const btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    for (const RayCandidate& c : candidates) {
        // After a hit at 0.3, bounds starting at 0.35 end the loop, as all later ones start at
        // least as far out. Bounds starting at 0.25 are still tested, since their collider may be
        // hit before 0.3. RaycastAll needs every candidate and never stops early.
        if (!collector.all && c.enter > collector.m_closestHitFraction) break;
        RayTestOne(*c.object, fromPose, toPose, collector);
    }
}

// Prepares a ray's arguments and returns false when it can hit nothing. The direction may have any
// length; maxDistance is in world units and is not scaled by it.
bool RayArguments(const glm::vec3& direction, float& maxDistance, glm::vec3& unit) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that NaN is refused along with zero and tiny directions.
    if (!(length > 1e-12f) || !std::isfinite(length)) return false;
    unit = direction / length;
    // Negative, NaN and infinite distances all mean no limit. Zero stays zero and makes the call
    // return false.
    if (!(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) maxDistance = kUnlimitedRay;
    return maxDistance > 0.0f;
}

// Shared by the box and sphere queries. The shape and the probe live only for the call, and the
// probe is never added to the world.
void Overlap(PhysicsWorldImpl& impl, btCollisionShape& shape, const btTransform& pose, LayerMask mask,
             QueryTriggers triggers, std::vector<Collider*>& out) {
    // The result replaces what the caller's vector held, and its capacity is reused.
    out.clear();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(impl, probe, mask, triggers);
    impl.world.contactTest(&probe, collector);
    // Sorting brings a collider's repeats together, as std::unique needs, and by id the result
    // does not depend on the order in which Bullet reports contacts.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    for (ColliderEntry* c : collector.found) out.push_back(c->collider);
}

// Receives Bullet's wireframe as plain line segments. Shapes need no code here, because
// btIDebugDraw's own helpers break them down into drawLine calls.
struct LineCollector : btIDebugDraw {
    std::vector<DebugLine>& lines;
    explicit LineCollector(std::vector<DebugLine>& lines) : lines(lines) {}
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        lines.push_back({ToGlm(from), ToGlm(to), Color(ToGlm(color), 1.0f)});
    }
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar, int,
                          const btVector3& color) override {
        // A contact is shown as a short line, 0.1 units along its normal.
        drawLine(point, point + normal * 0.1f, color);
    }
    void reportErrorWarning(const char* text) override { Log::Error(text); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    // The mode is fixed, and setDebugMode is ignored: wireframes and contact points are drawn.
    int getDebugMode() const override { return DBG_DrawWireframe | DBG_DrawContactPoints; }
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
    glm::vec3 unit;
    if (!RayArguments(direction, maxDistance, unit)) return std::nullopt;
    RayCollector collector(*impl_, mask, triggers, false, origin, unit, maxDistance);
    CastRay(*impl_, collector);
    if (collector.hits.empty()) return std::nullopt;
    // In nearest mode the collector never holds more than one hit.
    return collector.hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
    glm::vec3 unit;
    if (!RayArguments(direction, maxDistance, unit)) return {};
    RayCollector collector(*impl_, mask, triggers, true, origin, unit, maxDistance);
    CastRay(*impl_, collector);
    // Nearest first; colliders at the same distance go by id, so equal queries list them in the
    // same order.
    std::sort(collector.hits.begin(), collector.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->physicsId() < b.collider->physicsId();
    });
    // A member of a local is not moved implicitly on return, so without std::move the hits would
    // be copied.
    return std::move(collector.hits);
}

void PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                              const glm::quat& rotation, LayerMask mask, QueryTriggers triggers,
                              std::vector<Collider*>& out) const {
    const glm::vec3 half = glm::abs(halfExtents);
    btBoxShape box(ToBt(half));
    // The same margin rule as BuildShape's boxes: at most 0.04, and a fifth of the smallest half
    // extent when that is less. A half extent of 0.05 gives 0.01.
    box.setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    Overlap(*impl_, box, btTransform(ToBt(rotation), ToBt(center)), mask, triggers, out);
}

void PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                 QueryTriggers triggers, std::vector<Collider*>& out) const {
    btSphereShape sphere(std::abs(radius));
    Overlap(*impl_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, triggers, out);
}

// The returned reference is to a member that each call refills, so callers must copy lines they
// want to keep. It is empty while the debug view is off.
const std::vector<DebugLine>& PhysicsWorld::DebugLines() {
    debugLines_.clear();
    if (!debugView_) return debugLines_;
    LineCollector collector(debugLines_);
    impl_->world.setDebugDrawer(&collector);
    impl_->world.debugDrawWorld();
    // The collector is a local, so the world must let go of it before this function returns.
    impl_->world.setDebugDrawer(nullptr);
    return debugLines_;
}

// --- the game's shortcuts -------------------------------------------------------------------------

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    const PhysicsWorld* world = PhysicsWorld::Find();
    // Without a physics world a query simply finds nothing; the other shortcuts follow the same
    // rule.
    return world ? world->Raycast(origin, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, LayerMask mask, QueryTriggers triggers) {
    const PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->RaycastAll(origin, direction, maxDistance, mask, triggers)
                 : std::vector<RaycastHit>();
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, LayerMask mask,
                                           QueryTriggers triggers) {
    std::vector<Collider*> found;
    if (const PhysicsWorld* world = PhysicsWorld::Find())
        world->OverlapBox(center, halfExtents, rotation, mask, triggers, found);
    return found;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> found;
    if (const PhysicsWorld* world = PhysicsWorld::Find())
        world->OverlapSphere(center, radius, mask, triggers, found);
    return found;
}

glm::vec3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->gravity() : glm::vec3(0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
    // With no world the value is dropped, not kept for a world created later.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The flag is inverted on the way: ignoring a pair means the two layers do not collide.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->SetLayersCollide(a, b, !ignore);
}

}  // namespace ng
