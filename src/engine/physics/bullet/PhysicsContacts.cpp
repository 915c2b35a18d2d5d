// Contacts: what the last step found, compared with the step before, delivered as calls.
#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/bullet/PhysicsBullet.h"

namespace ng {
namespace {

// Solid colliders closer than this count as touching (Bullet keeps contact points a little
// beyond contact); triggers need a real overlap.
constexpr float kTouchDistance = 0.01f;

bool Moves(const ColliderEntry& e) {
    return e.body && e.body->dynamic() && !e.trigger;
}

glm::vec3 VelocityOf(const ColliderEntry& e) {
    if (e.body) return e.body->velocityBeforeStep;
    if (e.mover) return static_cast<const CharacterMover*>(e.collider)->velocity();
    return glm::vec3(0.0f);
}

SceneObject* OwnerOf(const ColliderEntry& e) {
    if (!e.body) return nullptr;
    SceneObject* owner = &e.body->body->object();
    return owner == &e.collider->object() ? nullptr : owner;
}

// Sorts by pair, the deepest point of each pair first, and keeps one per pair.
void Merge(std::vector<ContactCandidate>& found) {
    std::sort(found.begin(), found.end(), [](const ContactCandidate& a, const ContactCandidate& b) {
        if (a.low != b.low) return a.low < b.low;
        if (a.high != b.high) return a.high < b.high;
        return a.depth > b.depth;
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const ContactCandidate& a, const ContactCandidate& b) {
                                return a.low == b.low && a.high == b.high;
                            }),
                found.end());
}

// The point of triangle abc nearest to p (the regions of "Real-Time Collision Detection" 5.1.5).
btVector3 NearestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const btVector3 bp = p - b;
    const float d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const float d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// How far a point in a triangle surface's own space lies from its triangle `index`; infinite when
// it has no such triangle.
float DistanceToTriangle(const ColliderEntry& surface, int index, const btVector3& point) {
    if (index < 0 || std::size_t(index) * 3 + 2 >= surface.indices.size())
        return std::numeric_limits<float>::infinity();
    const auto corner = [&](int k) {
        return surface.vertices[std::size_t(surface.indices[std::size_t(index) * 3 + k])];
    };
    return (point - NearestOnTriangle(point, corner(0), corner(1), corner(2))).length();
}

}  // namespace

ColliderEntry* PhysicsWorldImpl::Resolve(const btCollisionObject* object, int shapePart, int index,
                                         const btVector3& point) const {
    PhysicsEntry* entry = EntryOf(object);
    if (!entry) return nullptr;
    if (!entry->isBody) return static_cast<ColliderEntry*>(entry);
    const auto* body = static_cast<const BodyEntry*>(entry);
    const auto& parts = body->parts;
    if (parts.empty()) return nullptr;
    if (!body->compound) return parts[0];
    // A convex part of the body's compound comes with its index (and no shape part). A triangle
    // surface among the parts reports its own part and triangle instead, so the surface named
    // is the one whose triangle of that index the point lies on.
    if (shapePart < 0) return index >= 0 && index < int(parts.size()) ? parts[std::size_t(index)] : parts[0];
    const btVector3 inBody = object->getWorldTransform().invXform(point);
    ColliderEntry* nearest = parts[0];
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]->triangles) continue;
        const btVector3 inPart = body->compound->getChildTransform(int(i)).invXform(inBody);
        const float distance = DistanceToTriangle(*parts[i], index, inPart);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = parts[i];
        }
    }
    return nearest;
}

bool PhysicsWorldImpl::Resting(const PhysicsEntry* entry) const {
    if (!entry || entry->changedAt == gathers) return false;
    if (entry->isBody) return !static_cast<const BodyEntry*>(entry)->awakeForStep;
    const auto* collider = static_cast<const ColliderEntry*>(entry);
    return collider->object && !collider->object->isActive();
}

bool PhysicsWorldImpl::Resting(const ContactPair& pair) const {
    const auto objectOf = [](const ColliderEntry* e) -> const PhysicsEntry* {
        return e->object ? static_cast<const PhysicsEntry*>(e) : e->body;
    };
    return Resting(objectOf(pair.lowEntry)) && Resting(objectOf(pair.highEntry));
}

void PhysicsWorldImpl::GatherContacts() {
    foundTriggers.clear();
    foundTouches.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // Bullet leaves a manifold alone while both its objects sleep: its pairs are the ones the
        // last gather found, carried over by the pair update without a look at the points.
        if (Resting(EntryOf(m->getBody0())) && Resting(EntryOf(m->getBody1()))) continue;
        // The points of one manifold mostly name the same pair: only the deepest of a run is kept,
        // so the merge sorts one candidate per resting pair rather than four.
        std::vector<ContactCandidate>* lastList = nullptr;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // A point the solver pushed through is a touch however far apart it began: a fast
            // body's predicted contact turns it aside before the shapes ever meet.
            const bool pushed = p.getAppliedImpulse() > 0.0f;
            if (p.getDistance() > kTouchDistance && !pushed) continue;  // too far for either kind of pair
            ColliderEntry* a = Resolve(m->getBody0(), p.m_partId0, p.m_index0, p.getPositionWorldOnA());
            ColliderEntry* b = Resolve(m->getBody1(), p.m_partId1, p.m_index1, p.getPositionWorldOnB());
            if (!a || !b || a == b) continue;
            const bool trigger = a->trigger || b->trigger;
            if (trigger ? p.getDistance() > 0.0f : p.getDistance() > kTouchDistance && !pushed) continue;
            // A solid contact is news only when something simulated takes part in it.
            if (!trigger && !Moves(*a) && !Moves(*b)) continue;
            const bool aLow = a->id < b->id;
            ContactCandidate c;
            c.low = aLow ? a->id : b->id;
            c.high = aLow ? b->id : a->id;
            c.lowEntry = aLow ? a : b;
            c.highEntry = aLow ? b : a;
            c.depth = -p.getDistance();
            c.point = ToGlm(p.getPositionWorldOnB());
            // Bullet's normal points from body 1 toward body 0.
            c.normalTowardLow = ToGlm(aLow ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
            std::vector<ContactCandidate>& list = trigger ? foundTriggers : foundTouches;
            if (lastList == &list && list.back().low == c.low && list.back().high == c.high) {
                if (c.depth > list.back().depth) list.back() = c;
                continue;
            }
            list.push_back(c);
            lastList = &list;
        }
    }
    Merge(foundTriggers);
    Merge(foundTouches);
}

ContactPair PhysicsWorldImpl::MakePair(const ContactCandidate& c) const {
    ContactPair pair;
    pair.low = c.low;
    pair.high = c.high;
    pair.lowEntry = c.lowEntry;
    pair.highEntry = c.highEntry;
    pair.lowCollider = c.lowEntry->collider;
    pair.highCollider = c.highEntry->collider;
    pair.lowOwner = OwnerOf(*c.lowEntry);
    pair.highOwner = OwnerOf(*c.highEntry);
    pair.point = c.point;
    pair.normalTowardLow = c.normalTowardLow;
    pair.lowVelocity = VelocityOf(*c.lowEntry);
    pair.highVelocity = VelocityOf(*c.highEntry);
    return pair;
}

// A pair already known from the last step keeps its handles (no reference counting per resting
// pair and step); only a collider gone over to another body changes who hears about it.
void PhysicsWorldImpl::KeepPair(ContactPair& known, const ContactCandidate& c) const {
    if (known.lowOwner.get() != OwnerOf(*c.lowEntry)) known.lowOwner = OwnerOf(*c.lowEntry);
    if (known.highOwner.get() != OwnerOf(*c.highEntry)) known.highOwner = OwnerOf(*c.highEntry);
}

namespace {

bool Before(const ContactPair& p, const ContactCandidate& c) {
    return p.low != c.low ? p.low < c.low : p.high < c.high;
}

bool Same(const ContactPair& p, const ContactCandidate& c) {
    return p.low == c.low && p.high == c.high;
}

}  // namespace

// The last step's pairs merged with what this step found: a found pair that was known stays,
// one that was not enters, and a known pair not found exits unless both its objects rested
// through the step (then it was not looked for, and stays). Exits come first, then entries and
// stays, each in pair order.
void PhysicsWorldImpl::UpdateTriggerPairs() {
    nextPairs.clear();
    laterEvents.clear();
    const auto keep = [&](ContactPair&& pair, ContactEvent event) {
        laterEvents.push_back({event, std::uint32_t(nextPairs.size())});
        nextPairs.push_back(std::move(pair));
    };
    const auto unseen = [&](ContactPair& pair) {
        if (Resting(pair)) {
            keep(std::move(pair), ContactEvent::TriggerStay);
            return;
        }
        events.push_back({ContactEvent::TriggerExit, std::uint32_t(exits.size())});
        exits.push_back(std::move(pair));
    };
    std::size_t old = 0;
    for (const ContactCandidate& c : foundTriggers) {
        for (; old < triggerPairs.size() && Before(triggerPairs[old], c); ++old) unseen(triggerPairs[old]);
        if (old < triggerPairs.size() && Same(triggerPairs[old], c)) {
            KeepPair(triggerPairs[old], c);
            keep(std::move(triggerPairs[old++]), ContactEvent::TriggerStay);
        } else {
            keep(MakePair(c), ContactEvent::TriggerEntry);
        }
    }
    for (; old < triggerPairs.size(); ++old) unseen(triggerPairs[old]);
    events.insert(events.end(), laterEvents.begin(), laterEvents.end());
    std::swap(triggerPairs, nextPairs);
}

void PhysicsWorldImpl::UpdateTouchPairs() {
    nextPairs.clear();
    std::size_t old = 0;
    const auto unseen = [&](ContactPair& pair) {
        if (Resting(pair)) nextPairs.push_back(std::move(pair));
    };
    for (const ContactCandidate& c : foundTouches) {
        for (; old < touchPairs.size() && Before(touchPairs[old], c); ++old) unseen(touchPairs[old]);
        if (old < touchPairs.size() && Same(touchPairs[old], c)) {
            KeepPair(touchPairs[old], c);
            nextPairs.push_back(std::move(touchPairs[old++]));
        } else {
            events.push_back({ContactEvent::CollisionEntry, std::uint32_t(nextPairs.size())});
            nextPairs.push_back(MakePair(c));
        }
    }
    for (; old < touchPairs.size(); ++old) unseen(touchPairs[old]);
    std::swap(touchPairs, nextPairs);
}

void PhysicsWorldImpl::EndContactsOf(ColliderEntry& entry) {
    const auto involves = [&](const ContactPair& p) {
        return !p.ended && (p.low == entry.id || p.high == entry.id);
    };
    for (ContactPair& p : triggerPairs)
        if (involves(p)) {
            events.push_back({ContactEvent::TriggerExit, std::uint32_t(exits.size())});
            exits.push_back(p);
            p.ended = true;
        }
    for (ContactPair& p : touchPairs)
        if (involves(p)) p.ended = true;
}

void PhysicsWorldImpl::DeliverPending() {
    if (delivering) return;  // the running delivery picks up what was queued
    delivering = true;
    for (std::size_t i = 0; i < events.size(); ++i) {  // calls may queue more events
        const PendingEvent event = events[i];
        switch (event.event) {
            case ContactEvent::TriggerExit: {
                const ContactPair pair = exits[event.index];  // later exits may move the list
                Deliver(event.event, pair);
                break;
            }
            case ContactEvent::TriggerEntry:
            case ContactEvent::TriggerStay:
                Deliver(event.event, triggerPairs[event.index]);
                break;
            case ContactEvent::CollisionEntry:
                Deliver(event.event, touchPairs[event.index]);
                break;
        }
    }
    events.clear();
    exits.clear();
    std::erase_if(triggerPairs, [](const ContactPair& p) { return p.ended; });
    std::erase_if(touchPairs, [](const ContactPair& p) { return p.ended; });
    delivering = false;
}

void PhysicsWorldImpl::Deliver(ContactEvent event, const ContactPair& pair) {
    Collider* low = pair.lowCollider.get();
    Collider* high = pair.highCollider.get();
    if (!low || !high) return;
    if (pair.ended) return;  // by an earlier call of this delivery (a collider switched off)
    const auto call = [&](SceneObject* object, Collider& other, bool receiverIsLow) {
        if (!object || !object->activeInHierarchy() || object->destroying()) return;
        Collision collision;
        if (event == ContactEvent::CollisionEntry) {
            collision.collider = &other;
            collision.rigidbody = other.attachedRigidBody();
            collision.object = collision.rigidbody ? &collision.rigidbody->object() : &other.object();
            collision.point = pair.point;
            collision.normal = receiverIsLow ? pair.normalTowardLow : -pair.normalTowardLow;
            collision.relativeVelocity =
                receiverIsLow ? pair.highVelocity - pair.lowVelocity : pair.lowVelocity - pair.highVelocity;
        }
        const auto& components = object->components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->destroying()) continue;
            switch (event) {
                case ContactEvent::TriggerExit:
                    c->OnTriggerExit(other);
                    break;
                case ContactEvent::TriggerEntry:
                    c->OnTriggerEntry(other);
                    break;
                case ContactEvent::TriggerStay:
                    c->OnTriggerStay(other);
                    break;
                case ContactEvent::CollisionEntry:
                    c->OnCollisionEntry(collision);
                    break;
            }
        }
    };
    call(&low->object(), *high, true);
    call(pair.lowOwner.get(), *high, true);
    call(&high->object(), *low, false);
    call(pair.highOwner.get(), *low, false);
}

}  // namespace ng
