#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/bullet/PhysicsBullet.h"

namespace ng {
namespace {

constexpr float kMinMove = 1e-5f;
constexpr float kPenetrationTolerance = 1e-3f;
// Bullet's sweeps can miss a surface that lies right at their end, such as a floor exactly a skin
// width below the capsule; looking this much further finds it.
constexpr float kSweepTolerance = 2e-3f;
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;

bool Blocks(const PhysicsWorldImpl& impl, const ColliderEntry& self, const btCollisionObject* other) {
    if (other == self.object.get() || !other->hasContactResponse()) return false;
    const PhysicsEntry* entry = EntryOf(other);
    return entry && (impl.matrix[self.collider->object().layer()] & LayerBit(entry->layer)) != 0;
}

// Bullet hands sweeps and contact tests everything whose padded broadphase box meets theirs, and
// spends a closest-point search on each. Sweeps hit what comes within a millimetre and contacts
// count what overlaps, while an object's own box holds its shape and margin: an object whose box
// is kClear away from the capsule's path along an axis can be left out without changing the
// result.
constexpr btScalar kClear = 0.01f;

struct Box {
    btVector3 min, max;
};

Box BoxOf(const btCollisionObject& object) {
    Box box;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), box.min, box.max);
    return box;
}

bool Apart(const Box& a, const Box& b) {
    for (int i = 0; i < 3; ++i)
        if (a.min[i] > b.max[i] + kClear || a.max[i] < b.min[i] - kClear) return true;
    return false;
}

// The upright capsule's box at `center`.
Box CapsuleBox(const btCapsuleShape& capsule, const btVector3& center) {
    const btScalar radius = capsule.getRadius();
    const btVector3 half(radius, radius + capsule.getHalfHeight(), radius);
    return {center - half, center + half};
}

// The nearest solid surface that the capsule moves into; surfaces it moves along or away from do
// not count, so a capsule resting against a wall can slide along it.
class MoverSweep : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    MoverSweep(const PhysicsWorldImpl& impl, const ColliderEntry& self, const btCapsuleShape& capsule,
               const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to),
          impl_(impl),
          self_(self),
          direction_((to - from).normalized()) {
        swept_ = CapsuleBox(capsule, from);
        const Box end = CapsuleBox(capsule, to);
        swept_.min.setMin(end.min);
        swept_.max.setMax(end.max);
        // The upright capsule's extent across its motion stays what it is at the start.
        const btVector3 across(-direction_.z(), 0, direction_.x());
        if (across.length2() > 1e-6f) {
            across_ = across.normalized();
            acrossMin_ = across_.dot(from) - capsule.getRadius();
            acrossMax_ = across_.dot(from) + capsule.getRadius();
        }
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return Blocks(impl_, self_, other) && MightTouch(BoxOf(*other));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (normal.dot(direction_) > -1e-3f) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_hitCollisionObject = r.m_hitCollisionObject;
        m_hitNormalWorld = normal;
        m_hitPointWorld = r.m_hitPointLocal;
        return r.m_hitFraction;
    }

  private:
    bool MightTouch(const Box& box) const {
        if (Apart(box, swept_)) return false;
        if (across_.isZero()) return true;
        const btScalar center = across_.dot((box.min + box.max) * 0.5f);
        const btScalar half = across_.absolute().dot((box.max - box.min) * 0.5f);
        return center - half <= acrossMax_ + kClear && center + half >= acrossMin_ - kClear;
    }

    const PhysicsWorldImpl& impl_;
    const ColliderEntry& self_;
    btVector3 direction_;
    Box swept_;                  // the box the capsule sweeps through
    btVector3 across_{0, 0, 0};  // horizontal, square to the motion, unless that is vertical
    btScalar acrossMin_ = 0, acrossMax_ = 0;
};

// The deepest overlap of the capsule with solid geometry, as a push that would end it.
class Overlaps : public btCollisionWorld::ContactResultCallback {
  public:
    Overlaps(const PhysicsWorldImpl& impl, const ColliderEntry& self, const btCapsuleShape& capsule,
             const btVector3& center)
        : impl_(impl), self_(self), box_(CapsuleBox(capsule, center)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return Blocks(impl_, self_, other) && !Apart(BoxOf(*other), box_);
    }

    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (p.getDistance() < deepest) {
            deepest = p.getDistance();
            // The normal points from the second object toward the first.
            const btVector3 outward =
                a->getCollisionObject() == self_.object.get() ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
            push = ToGlm(outward) * -deepest;
        }
        return 0;
    }

    float deepest = -kPenetrationTolerance;
    glm::vec3 push{0.0f};

  private:
    const PhysicsWorldImpl& impl_;
    const ColliderEntry& self_;
    Box box_;
};

struct Sweep {
    glm::vec3 reached{0.0f};
    bool hit = false;
    glm::vec3 normal{0.0f};
};

void PlaceCapsule(PhysicsWorldImpl& impl, ColliderEntry& self, const glm::vec3& center) {
    self.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    impl.world.updateSingleAabb(self.object.get());
}

// Moves the capsule centre through the world: up (the rise plus the step lift), sideways with
// sliding, then down (the lift back plus the fall). A lifted walk that lands on a slope steeper
// than the limit climbed what it must not; the caller then walks again without a lift.
struct CharacterWalk {
    PhysicsWorldImpl& impl;
    ColliderEntry& self;
    float skin;
    float minFloorY;  // cosine of the slope limit

    const btCapsuleShape& capsule() const { return static_cast<const btCapsuleShape&>(*self.shape); }

    // Sweeps a skin width further than asked, so a surface within the skin counts as touched,
    // and stops a skin width short of what it meets (measured along that surface's normal). With
    // a length of 0 it only feels for a surface within the skin.
    Sweep SweepBy(const glm::vec3& from, const glm::vec3& direction, float length) const {
        Sweep result{from + direction * length};
        const float reach = length + skin + kSweepTolerance;
        const btVector3 a = ToBt(from), b = ToBt(from + direction * reach);
        MoverSweep callback(impl, self, capsule(), a, b);
        impl.world.convexSweepTest(&capsule(), btTransform(btQuaternion::getIdentity(), a),
                                   btTransform(btQuaternion::getIdentity(), b), callback);
        if (!callback.hasHit()) return result;
        result.hit = true;
        result.normal = ToGlm(callback.m_hitNormalWorld);
        const float facing = std::max(-glm::dot(direction, result.normal), 0.5f);
        const float travel = std::clamp(callback.m_closestHitFraction * reach - skin / facing, 0.0f, length);
        result.reached = from + direction * travel;
        return result;
    }

    glm::vec3 Walk(const glm::vec3& start, const glm::vec3& delta, float lift, std::uint32_t& flags,
                   bool& climbedSteep) const {
        flags = CharacterMover::None;
        climbedSteep = false;
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        const glm::vec3 horizontal(delta.x, 0.0f, delta.z);
        const float rise = std::max(delta.y, 0.0f);
        const float fall = std::max(-delta.y, 0.0f);
        if (glm::length(horizontal) < kMinMove) lift = 0.0f;
        glm::vec3 pos = start;

        float liftUsed = 0.0f;
        if (rise + lift > 0.0f) {
            const Sweep s = SweepBy(pos, up, rise + lift);
            liftUsed = std::min(lift, s.reached.y - pos.y);
            if (s.hit && rise > 0.0f) flags |= CharacterMover::Above;
            pos = s.reached;
        }

        glm::vec3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kMinMove; ++i) {
            const Sweep s = SweepBy(pos, glm::normalize(remaining), glm::length(remaining));
            remaining -= s.reached - pos;
            pos = s.reached;
            if (!s.hit) break;
            flags |= CharacterMover::Sides;
            // Walls and slopes met sideways are walls: sliding along them never climbs.
            glm::vec3 wall(s.normal.x, 0.0f, s.normal.z);
            if (glm::length(wall) < 1e-4f) break;
            wall = glm::normalize(wall);
            remaining -= wall * glm::dot(remaining, wall);
        }

        // Unless it rises, the capsule always feels for the ground, so one resting on it stays
        // grounded through frames that move it down by little or nothing.
        const float down = liftUsed + fall;
        if (down > 0.0f || rise == 0.0f) {
            const Sweep s = SweepBy(pos, -up, down);
            pos = s.reached;
            if (s.hit) {
                flags |= CharacterMover::Below;
                climbedSteep =
                    liftUsed > 0.0f && s.normal.y < minFloorY && pos.y > start.y + kPenetrationTolerance;
            }
        }
        return pos;
    }

    // Starts where Move has just placed the capsule.
    glm::vec3 Depenetrate(glm::vec3 center) const {
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            if (i > 0) PlaceCapsule(impl, self, center);
            Overlaps overlaps(impl, self, capsule(), ToBt(center));
            impl.world.contactTest(self.object.get(), overlaps);
            if (overlaps.deepest >= -kPenetrationTolerance) break;
            center += overlaps.push;
        }
        return center;
    }
};

}  // namespace

void CharacterMover::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CharacterMover::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterMover::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

ColliderShape CharacterMover::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    s.axis = 1;
    s.center = center_;
    return s;
}

std::uint32_t CharacterMover::Move(const glm::vec3& delta) {
    ColliderEntry* self = physicsEntry();
    if (!self || !self->object) {
        Log::Error("Move on a character mover that takes no part in physics.", &object());
        return None;
    }
    PhysicsWorldImpl& impl = physicsWorld()->impl();
    impl.PlaceStandalone(*self);  // code may have moved the object since the last step
    const glm::vec3 origin = ToGlm(self->object->getWorldTransform().getOrigin());
    const CharacterWalk walk{impl, *self, std::max(0.0f, skinWidth_), std::cos(glm::radians(slopeLimit_))};

    const glm::vec3 start = walk.Depenetrate(origin);
    const float lift = std::max(0.0f, stepOffset_);
    std::uint32_t flags = None;
    bool climbedSteep = false;
    glm::vec3 end = walk.Walk(start, delta, lift, flags, climbedSteep);
    // The lift may have lifted the head into something low ahead, or onto a slope too steep:
    // then walking flat is tried too, and whichever goes further wins.
    if (lift > 0.0f && (climbedSteep || (flags & Sides))) {
        std::uint32_t flatFlags = None;
        bool unused = false;
        const glm::vec3 flat = walk.Walk(start, delta, 0.0f, flatFlags, unused);
        const auto across = [&](const glm::vec3& p) {
            return glm::length(glm::vec2(p.x - start.x, p.z - start.z));
        };
        if (climbedSteep || across(flat) > across(end) + kMinMove) {
            end = flat;
            flags = flatFlags;
        }
    }

    Transform& t = transform();
    t.SetPosition(t.position() + (end - origin));
    impl.PlaceStandalone(*self);
    const float dt = Engine::exists() ? Time::deltaTime() : 0.0f;
    velocity_ = dt > 0.0f ? (end - origin) / dt : glm::vec3(0.0f);
    lastFlags_ = flags;
    return flags;
}

}  // namespace ng
