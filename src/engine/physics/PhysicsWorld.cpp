/*
 * Keeps Bullet's world in step with the scene's colliders and bodies. A solid collider becomes a
 * part of the nearest body above it and shapes that body; static colliders, triggers and character
 * movers get a collision object of their own. Step finds what code changed by comparing cached
 * matrices, layers and parent chains, simulates once, writes poses back and then deals with
 * contacts. Entries, bodies and components point at each other with raw pointers, so the linking
 * methods must keep part indices, rider lists and entry_ fields in agreement.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/bullet/PhysicsBullet.h"

namespace ng {
namespace {

constexpr float kFriction = 0.6f;
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.15f;

struct Groups {
    int group;
    int mask;
};

// A collider on its own is static, and its mask leaves out other statics, so two pieces of fixed
// scenery form no pair. Movers and colliders carried by a body count as kinematic and may meet
// everything.
Groups GroupsOf(const ColliderEntry& entry) {
    if (entry.body || entry.mover) return {btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter};
    return {btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter};
}

Groups GroupsOf(const BodyEntry& body) {
    if (body.dynamic()) return {btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter};
    return {btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter};
}

bool IsStatic(const ColliderEntry& entry) {
    return !entry.body && !entry.mover;
}

// Drag d means v' = v / (1 + d dt) per step; Bullet damps by (1 - b)^dt.
float DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Solves (1 - b)^dt = 1 / (1 + d dt) for b. With d = 1 and dt = 0.02, 1.02^-50 is about 0.37,
    // so b is about 0.63, and one step then scales the velocity by 0.98.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// Recorded parents are only compared as pointers and not followed, so they may outlast their
// transforms. The length test at the end catches a chain that has become shorter.
bool AncestryChanged(const ColliderEntry& entry) {
    std::size_t i = 0;
    for (const Transform* p = entry.collider->transform().parent(); p; p = p->parent(), ++i)
        if (i >= entry.ancestry.size() || entry.ancestry[i] != p) return true;
    return i != entry.ancestry.size();
}

void RecordAncestry(ColliderEntry& entry) {
    entry.ancestry.clear();
    for (const Transform* p = entry.collider->transform().parent(); p; p = p->parent())
        entry.ancestry.push_back(p);
}

// Reads three neighbouring bits as x, y and z, with firstBit for x. A set bit gives 0 and freezes
// the axis: with only the y bit set the result is (1, 0, 1).
glm::vec3 Factors(int constraints, int firstBit) {
    return {constraints & (firstBit << 0) ? 0.0f : 1.0f, constraints & (firstBit << 1) ? 0.0f : 1.0f,
            constraints & (firstBit << 2) ? 0.0f : 1.0f};
}

}  // namespace

// Scale is dropped here, which is why SyncFromScene compares lossyScale separately and rebuilds
// shapes when it differs.
btTransform RigidFrame(const Transform& transform) {
    return btTransform(ToBt(transform.rotation()), ToBt(transform.position()));
}

// Bullet asks this when a pair is about to be created, not on each step, so an answer stands until
// the pair is dropped. A change of layer or matrix therefore needs Refilter to take effect on
// pairs that already exist.
bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    PhysicsEntry* ea = EntryOf(static_cast<btCollisionObject*>(a->m_clientObject));
    PhysicsEntry* eb = EntryOf(static_cast<btCollisionObject*>(b->m_clientObject));
    // An object without an entry is judged by the groups alone.
    if (!ea || !eb) return true;
    BodyEntry* ba = BodyOf(ea);
    if (ba && ba == BodyOf(eb)) return false;
    // One lookup is enough because SetLayersCollide keeps the matrix symmetric.
    return ((*matrix)[ea->layer] & LayerBit(eb->layer)) != 0;
}

// --- the module ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find() {
    return Engine::exists() ? Engine::current().Find<PhysicsWorld>() : nullptr;
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(impl_->world.getGravity());
}

// Bullet hands new world gravity to active bodies only, so each body takes it through
// ApplySettings, which also keeps bodies without gravity at zero. Waking them lets sleepers
// respond to the change.
void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    impl_->world.setGravity(ToBt(gravity));
    for (auto& body : impl_->bodies) {
        impl_->ApplySettings(*body);
        body->rigid->activate(true);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (impl_->matrix[a & 31] & LayerBit(b & 31)) != 0;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    // The bits are flipped below, which is right only when the pair really changes.
    if (LayersCollide(a, b) == collide) return;
    impl_->matrix[a] ^= LayerBit(b);
    // On the diagonal a second flip would hit the same bit and undo the first.
    if (a != b) impl_->matrix[b] ^= LayerBit(a);
    // Existing pairs keep their old verdict until the next step refilters every entry.
    impl_->matrixChanged = true;
}

void PhysicsWorld::PhysicsStep(float dt) {
    impl_->Step(dt);
}

// --- membership ---------------------------------------------------------------------------------

PhysicsWorldImpl::PhysicsWorldImpl() {
    matrix.fill(~LayerMask(0));
    filter.matrix = &matrix;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

// Each removal shortens the world's list, so the walk goes from the end.
PhysicsWorldImpl::~PhysicsWorldImpl() {
    // The world must let go of every object before the entries that own them are freed.
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
        world.removeCollisionObject(world.getCollisionObjectArray()[i]);
}

// The search starts at the collider's own object, so a body there wins over one on a parent.
// Bodies without an entry or being destroyed are passed over, which lets colliders fall to the
// next body up.
BodyEntry* PhysicsWorldImpl::NearestBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& c : t->object().components())
            if (auto* body = dynamic_cast<RigidBody*>(c.get()); body && body->entry_ && !body->destroying())
                return body->entry_;
    return nullptr;
}

void PhysicsWorldImpl::Register(Collider& collider) {
    if (collider.entry_) return;
    // The id stays with the collider when its entry goes, so registering again keeps its place in
    // the contact order.
    if (!collider.physicsId_) collider.physicsId_ = nextColliderId++;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->id = collider.physicsId_;
    entry->mover = dynamic_cast<CharacterMover*>(&collider) != nullptr;
    entry->layer = collider.object().layer();
    collider.entry_ = entry.get();
    ColliderEntry& e = *entry;
    colliders.push_back(std::move(entry));
    // A mover stays without a body even when one sits above it.
    Attach(e, e.mover ? nullptr : NearestBody(collider));
}

// Contacts end while the entry is still linked, and pending calls go out last, once the lists
// agree again, because contact hooks may run component code that registers or unregisters
// colliders.
void PhysicsWorldImpl::Unregister(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (!entry) return;
    EndContactsOf(*entry);
    Detach(*entry);
    collider.entry_ = nullptr;
    const auto it =
        std::find_if(colliders.begin(), colliders.end(), [&](const auto& e) { return e.get() == entry; });
    // Swapping with the last entry is fine because contact order comes from the ids, not from this
    // list.
    std::swap(*it, colliders.back());
    colliders.pop_back();
    DeliverPending();
}

// Switching between trigger and solid ends the contacts of the old kind first. Detach decides by
// the part index and not by the trigger flag, so the entry still leaves the list it was actually
// in.
void PhysicsWorldImpl::Rebuild(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (!entry) return;
    const bool wasTrigger = entry->trigger;
    entry->trigger = collider.isTrigger() && !entry->mover;
    if (wasTrigger != entry->trigger) EndContactsOf(*entry);
    // The owner travels as an argument because Detach clears entry.body before Link needs it.
    Attach(*entry, entry->body);
    DeliverPending();
}

void PhysicsWorldImpl::Attach(ColliderEntry& entry, BodyEntry* body) {
    Detach(entry);
    Link(entry, body);
    // Only a solid collider with a body gets a part index; the others already have their own
    // object, so no body shape changes for them.
    if (entry.part >= 0) RebuildBody(*body);
}

// Joins the collider to the body (or to none) and adds it to the world, except that the body's
// shape is left for the caller to rebuild.
void PhysicsWorldImpl::Link(ColliderEntry& entry, BodyEntry* body) {
    entry.body = body;
    entry.trigger = entry.collider->isTrigger() && !entry.mover;
    RecordAncestry(entry);
    if (body && !entry.trigger) {
        // The index is also the child index in the body's compound, since RebuildBody adds
        // children in the order of this list.
        entry.part = int(body->parts.size());
        body->parts.push_back(&entry);
        return;
    }
    // A trigger on a body keeps its own object and is carried along by WriteBack, without adding
    // to the body's shape or mass properties.
    if (body) body->riders.push_back(&entry);
    BuildShape(entry);
    AddStandalone(entry);
}

void PhysicsWorldImpl::Detach(ColliderEntry& entry) {
    // This must precede clearing entry.body: IsStatic looks at that field, and a rider without it
    // would pass for static.
    if (entry.object) RemoveStandalone(entry);
    BodyEntry* body = entry.body;
    entry.body = nullptr;
    if (!body) return;
    if (entry.part < 0) {
        std::erase(body->riders, &entry);
        return;
    }
    body->parts.erase(body->parts.begin() + entry.part);
    entry.part = -1;
    // Erasing shifts later parts down: with parts 0, 1, 2 and part 1 removed, the old part 2 must
    // now say 1.
    for (std::size_t i = 0; i < body->parts.size(); ++i) body->parts[i]->part = int(i);
    RebuildBody(*body);
}

void PhysicsWorldImpl::AddStandalone(ColliderEntry& entry) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(entry.shape.get());
    // The cast to the base matters, as a void pointer has to be read back as the type it was
    // stored as, for colliders and bodies alike.
    object->setUserPointer(static_cast<PhysicsEntry*>(&entry));
    object->setFriction(kFriction);
    int flags = 0;
    if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (IsStatic(entry)) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setActivationState(ISLAND_SLEEPING);
    } else {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet skips a pair when both sides are inactive. Staying awake keeps movers and riders
        // tested against sleeping and static objects.
        object->setActivationState(DISABLE_DEACTIVATION);
    }
    object->setCollisionFlags(flags);
    entry.object = std::move(object);
    // Placing comes before adding so that the first bounds are computed at the right pose.
    PlaceStandalone(entry);
    const Groups g = GroupsOf(entry);
    world.addCollisionObject(entry.object.get(), g.group, g.mask);
    if (IsStatic(entry)) WakeAround(*entry.object);
}

// Bodies resting on a static object are woken as it goes, or they would stay asleep in mid-air.
void PhysicsWorldImpl::RemoveStandalone(ColliderEntry& entry) {
    if (IsStatic(entry)) WakeAround(*entry.object);
    world.removeCollisionObject(entry.object.get());
    entry.object.reset();
}

void PhysicsWorldImpl::PlaceStandalone(ColliderEntry& entry) {
    const Transform& t = entry.collider->transform();
    // SyncFromScene compares against this copy to see whether the collider has moved since.
    entry.world = t.worldMatrix();
    btTransform frame = RigidFrame(t) * entry.offset;
    if (entry.mover) frame.setBasis(btMatrix3x3::getIdentity());  // a walking capsule stays upright
    entry.object->setWorldTransform(frame);
    entry.object->setInterpolationWorldTransform(frame);
    // There is no broadphase handle until the object is added, and so no bounds to refresh on the
    // first placement.
    if (entry.object->getBroadphaseHandle()) world.updateSingleAabb(entry.object.get());
    Changed(entry);
}

// Gives the part's shape in the body's frame. With no rotation or offset, a body at x = 10 and a
// collider at x = 12 give x = 2.
btTransform PhysicsWorldImpl::PartTransform(const ColliderEntry& part, const BodyEntry& body) const {
    return RigidFrame(body.body->transform()).inverse() * RigidFrame(part.collider->transform()) *
           part.offset;
}

void PhysicsWorldImpl::Register(RigidBody& rb) {
    if (rb.entry_) return;
    auto entry = std::make_unique<BodyEntry>();
    BodyEntry& body = *entry;
    body.isBody = true;
    body.body = &rb;
    body.layer = rb.object().layer();
    // No motion state is passed, since SyncFromScene and WriteBack carry poses across. The empty
    // shape serves until RebuildBody picks the real one.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, &body.empty);
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(static_cast<PhysicsEntry*>(&body));
    const btTransform frame = RigidFrame(rb.transform());
    body.rigid->setWorldTransform(frame);
    body.rigid->setInterpolationWorldTransform(frame);
    body.world = rb.transform().worldMatrix();
    body.previousPosition = body.currentPosition = ToGlm(frame.getOrigin());
    body.previousRotation = body.currentRotation = ToGlm(frame.getRotation());
    // Must be set before the loop below, because NearestBody ignores bodies without an entry.
    rb.entry_ = &body;
    bodies.push_back(std::move(entry));

    // Takes over colliders that were static or belonged to a body further up; those nearer to
    // another body stay there.
    for (Collider* c : rb.object().GetComponentsInChildren<Collider>())
        if (ColliderEntry* ce = c->entry_; ce && !ce->mover && NearestBody(*c) == &body) {
            Detach(*ce);
            // Link instead of Attach, so the new body is rebuilt once after the loop and not for
            // each collider.
            Link(*ce, &body);
        }
    RebuildBody(body);
    // Passes on the velocity set while unregistered or saved by Unregister.
    if (body.dynamic()) {
        body.rigid->setLinearVelocity(ToBt(rb.velocity_));
        body.rigid->setAngularVelocity(ToBt(rb.angularVelocity_));
    }
}

void PhysicsWorldImpl::Unregister(RigidBody& rb) {
    BodyEntry* body = rb.entry_;
    if (!body) return;
    rb.velocity_ = ToGlm(body->rigid->getLinearVelocity());
    rb.angularVelocity_ = ToGlm(body->rigid->getAngularVelocity());
    RemoveFromWorld(*body);
    // The links are cut by hand from a copy, since Detach would edit these lists and rebuild the
    // departing body for each part.
    std::vector<ColliderEntry*> orphans = body->parts;
    orphans.insert(orphans.end(), body->riders.begin(), body->riders.end());
    for (ColliderEntry* ce : orphans) {
        if (ce->object) RemoveStandalone(*ce);
        ce->body = nullptr;
        ce->part = -1;
    }
    // Cleared before the search for new owners, so NearestBody cannot return this body again.
    rb.entry_ = nullptr;
    // Colliders that stay fall to the next body up, or become static; doomed ones wait for their
    // own removal.
    for (ColliderEntry* ce : orphans)
        if (!ce->collider->destroying()) Attach(*ce, NearestBody(*ce->collider));
    // Frees the entry, so it comes after the last use of body.
    std::erase_if(bodies, [&](const auto& b) { return b.get() == body; });
}

void PhysicsWorldImpl::RebuildBody(BodyEntry& body) {
    // Leaving and re-entering the world gives the body fresh pairs under the group that fits its
    // present kinematic or dynamic state, which SetKinematic relies on.
    RemoveFromWorld(body);
    for (ColliderEntry* part : body.parts) BuildShape(*part);
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = &body.empty;
    // A lone part on the body's own object, with no translation in its offset, lends its shape
    // directly and spares the compound.
    const bool single = body.parts.size() == 1 &&
                        &body.parts[0]->collider->object() == &body.body->object() &&
                        body.parts[0]->offset.getOrigin().isZero();
    if (single) {
        shape = body.parts[0]->shape.get();
    } else if (!body.parts.empty()) {
        compound = std::make_unique<btCompoundShape>(true, int(body.parts.size()));
        for (ColliderEntry* part : body.parts)
            compound->addChildShape(PartTransform(*part, body), part->shape.get());
        shape = compound.get();
    }
    body.rigid->setCollisionShape(shape);
    // The old compound is freed here, after the body has been pointed at its new shape.
    body.compound = std::move(compound);
    // Comes after the shape is set, since inertia and the sweep sphere are computed from it, and
    // before AddToWorld, which reads the flags set there.
    ApplySettings(body);
    AddToWorld(body);
}

// Derives the Bullet state again from the component's fields, so it can be repeated after any
// change without effects adding up.
void PhysicsWorldImpl::ApplySettings(BodyEntry& body) {
    const RigidBody& rb = *body.body;
    btRigidBody& r = *body.rigid;
    if (rb.isKinematic_) {
        // Zero mass makes Bullet mark the body static; the next statement swaps that flag for the
        // kinematic one.
        r.setMassProps(0.0f, btVector3(0, 0, 0));
        r.setCollisionFlags((r.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
        r.forceActivationState(DISABLE_DEACTIVATION);
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // The floor keeps the mass above zero, which Bullet would take to mean static.
        const float mass = std::max(rb.mass_, 1e-7f);
        btVector3 inertia(0, 0, 0);
        // The empty shape offers no extent to compute inertia from, so the mass is used on each
        // axis: mass 2 gives (2, 2, 2), and torques still turn the body.
        if (body.parts.empty())
            inertia.setValue(mass, mass, mass);
        else
            r.getCollisionShape()->calculateLocalInertia(mass, inertia);
        r.setMassProps(mass, inertia);
        r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Undoes the state of a kinematic spell so the body can sleep again. It has to be forced,
        // because Bullet ignores an ordinary change away from this state.
        if (r.getActivationState() == DISABLE_DEACTIVATION) r.forceActivationState(ACTIVE_TAG);
    }
    // setMassProps changes only the local inertia; torque impulses applied before the next step
    // use the world-space tensor refreshed here.
    r.updateInertiaTensor();
    if (rb.useGravity_) {
        r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(world.getGravity());
    } else {
        // Zero gravity alone would not last, because adding a body to the world gives it the
        // world's gravity unless this flag is set.
        r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(btVector3(0, 0, 0));
    }
    // Damping depends on the step length. Until one is known the engine's fixed step is used, or
    // 0.02 without an engine; Step reapplies the settings if its dt differs.
    const float dt = dampingStep > 0.0f ? dampingStep : (Engine::exists() ? Time::fixedDeltaTime() : 0.02f);
    r.setDamping(DampingFor(rb.drag_, dt), DampingFor(rb.angularDrag_, dt));
    const glm::vec3 linear = Factors(rb.constraints_, RigidBody::FreezePositionX);
    const glm::vec3 angular = Factors(rb.constraints_, RigidBody::FreezeRotationX);
    r.setLinearFactor(ToBt(linear));
    r.setAngularFactor(ToBt(angular));
    // The factors limit only later pushes, so motion already under way along a frozen axis is
    // removed here.
    r.setLinearVelocity(r.getLinearVelocity() * ToBt(linear));
    r.setAngularVelocity(r.getAngularVelocity() * ToBt(angular));
    r.setFriction(kFriction);
    r.setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (rb.detectionMode_ == RigidBody::DetectionMode::Continuous && !body.parts.empty()) {
        // Sweep a sphere well inside the shape whenever a step moves the body more than half of it.
        btVector3 lo, hi;
        r.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // Bounds of 1 x 2 x 4 give 0.5 here, hence a sphere of radius 0.4 that is swept once a
        // step moves the body more than 0.25.
        const float smallest = std::min({half.x(), half.y(), half.z()});
        r.setCcdSweptSphereRadius(0.8f * smallest);
        r.setCcdMotionThreshold(0.5f * smallest);
    } else {
        // A threshold of zero turns the sweep off.
        r.setCcdMotionThreshold(0.0f);
        r.setCcdSweptSphereRadius(0.0f);
    }
}

void PhysicsWorldImpl::AddToWorld(BodyEntry& body) {
    if (body.inWorld) return;
    const Groups g = GroupsOf(body);
    world.addRigidBody(body.rigid.get(), g.group, g.mask);
    body.inWorld = true;
    body.rigid->activate(true);
    Changed(body);
}

void PhysicsWorldImpl::RemoveFromWorld(BodyEntry& body) {
    if (!body.inWorld) return;
    world.removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

// Re-entering the world drops the object's pairs and lets the filter decide afresh; whatever it
// touches is woken so resting contacts are found again in the next step.
void PhysicsWorldImpl::Refilter(PhysicsEntry& entry) {
    if (entry.isBody) {
        auto& body = static_cast<BodyEntry&>(entry);
        RemoveFromWorld(body);
        AddToWorld(body);
        return;
    }
    auto& collider = static_cast<ColliderEntry&>(entry);
    if (!collider.object) return;
    world.removeCollisionObject(collider.object.get());
    const Groups g = GroupsOf(collider);
    world.addCollisionObject(collider.object.get(), g.group, g.mask);
    Changed(collider);
    if (IsStatic(collider)) WakeAround(*collider.object);
}

// Wakes dynamic bodies whose bounds come within 0.05 of the object's, since Bullet leaves sleepers
// alone when something static appears, moves or goes.
void PhysicsWorldImpl::WakeAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (auto* rigid = btRigidBody::upcast(other); rigid && !rigid->isStaticOrKinematicObject())
                rigid->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 reach(0.05f, 0.05f, 0.05f);
    broadphase.aabbTest(lo - reach, hi + reach, waker);
}

// --- the step -----------------------------------------------------------------------------------

void PhysicsWorldImpl::Step(float dt) {
    if (dt <= 0.0f) return;
    // Damping was worked out for the previous step length.
    if (dt != dampingStep) {
        dampingStep = dt;
        for (auto& body : bodies) ApplySettings(*body);
    }
    SyncFromScene();
    // Recorded after the sync and before the simulation, as solving contacts changes velocities
    // and can wake bodies.
    for (auto& body : bodies) {
        body->velocityBeforeStep = ToGlm(body->rigid->getLinearVelocity());
        body->awakeForStep = body->rigid->isActive();
    }
    world.stepSimulation(dt, 0, dt);  // exactly one step of dt: the engine owns the fixed step
    WriteBack();
    GatherContacts();
    UpdateTriggerPairs();
    UpdateTouchPairs();
    ++gathers;
    // Delivery comes last, so hooks find the new poses in the scene and the pair lists already
    // updated.
    DeliverPending();
}

void PhysicsWorldImpl::SyncFromScene() {
    if (matrixChanged) {
        matrixChanged = false;
        for (auto& c : colliders) Refilter(*c);
        for (auto& b : bodies) Refilter(*b);
    }
    // Attachments first: a collider moved under another body (or out of one) changes owner.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& e = *colliders[i];
        if (!e.mover && AncestryChanged(e)) Attach(e, NearestBody(*e.collider));
    }
    // Indexed because Rebuild may deliver contact calls, and component code adding a collider then
    // would invalidate iterators.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& e = *colliders[i];
        const int layer = e.collider->object().layer();
        if (layer != e.layer) {
            const bool rowChanged = matrix[layer] != matrix[e.layer];
            // Stored before Refilter, because the filter reads the layer from the entry.
            e.layer = layer;
            if (rowChanged) Refilter(e);
        }
        // Solid parts have no object of their own; the body loop below handles their movement.
        if (!e.object) continue;
        const Transform& t = e.collider->transform();
        if (t.worldMatrix() == e.world) continue;
        if (t.lossyScale() != e.scale) {
            Rebuild(*e.collider);
            continue;
        }
        // Woken on both sides of the move: first whatever rested on the old place, then whatever
        // is near the new one.
        if (IsStatic(e)) WakeAround(*e.object);
        PlaceStandalone(e);
        if (IsStatic(e)) WakeAround(*e.object);
    }
    for (auto& entry : bodies) {
        BodyEntry& b = *entry;
        btRigidBody& r = *b.rigid;
        const Transform& t = b.body->transform();
        const int layer = b.body->object().layer();
        if (layer != b.layer) {
            const bool rowChanged = matrix[layer] != matrix[b.layer];
            b.layer = layer;
            if (rowChanged) Refilter(b);
        }
        // WriteBack refreshes this copy after placing the object, so the simulation's own movement
        // does not show up as a difference.
        if (t.worldMatrix() != b.world) {
            // Moved by code: the body is placed there (scale changes rebuild its shape).
            const bool rescaled = std::any_of(b.parts.begin(), b.parts.end(), [](const ColliderEntry* p) {
                return p->collider->transform().lossyScale() != p->scale;
            });
            if (rescaled) RebuildBody(b);
            const btTransform frame = RigidFrame(t);
            r.setWorldTransform(frame);
            // With both poses equal a kinematic body gets no velocity from the jump, unlike one
            // following a target below.
            r.setInterpolationWorldTransform(frame);
            b.world = t.worldMatrix();
            // Setting both poses makes an interpolated body appear at the new place instead of
            // gliding there.
            b.previousPosition = b.currentPosition = ToGlm(frame.getOrigin());
            b.previousRotation = b.currentRotation = ToGlm(frame.getRotation());
            r.activate(true);
            Changed(b);
        }
        if (b.hasTargetPosition || b.hasTargetRotation) {
            // Starts from the current pose, so a target for position alone keeps the rotation.
            btTransform target = r.getWorldTransform();
            if (b.hasTargetPosition) target.setOrigin(ToBt(b.targetPosition));
            if (b.hasTargetRotation) target.setRotation(ToBt(b.targetRotation));
            r.setWorldTransform(target);
            // A kinematic body keeps its last pose as the interpolation start, so the step sees it
            // move with a velocity and pushes what is in the way.
            if (b.dynamic()) r.setInterpolationWorldTransform(target);
            r.activate(true);
        }
        // Parts on child objects may have moved relative to the body, so their places in the
        // compound are brought up to date.
        if (b.compound)
            for (std::size_t i = 0; i < b.parts.size(); ++i) {
                const ColliderEntry& part = *b.parts[i];
                if (&part.collider->object() == &b.body->object()) continue;
                const btTransform placed = PartTransform(part, b);
                const btTransform& current = b.compound->getChildTransform(int(i));
                if (placed.getOrigin() != current.getOrigin() ||
                    placed.getRotation() != current.getRotation()) {
                    b.compound->updateChildTransform(int(i), placed, true);
                    Changed(b);
                }
            }
    }
}

void PhysicsWorldImpl::WriteBack() {
    for (auto& entry : bodies) {
        BodyEntry& b = *entry;
        btRigidBody& r = *b.rigid;
        const bool moved = b.hasTargetPosition || b.hasTargetRotation;
        // A target lasts for one step; moved remembers it for the write below.
        b.hasTargetPosition = b.hasTargetRotation = false;
        if (b.dynamic()) {
            const float limit = b.body->maxAngularVelocity_;
            const btVector3 w = r.getAngularVelocity();
            // Shortens the spin but keeps its axis: at 14 with a limit of 7 it is halved.
            if (w.length2() > limit * limit) r.setAngularVelocity(w * (limit / w.length()));
        }
        // A sleeping body has not moved, so its transform is left alone. A kinematic body is
        // written only when it had a target.
        if ((b.dynamic() && r.isActive()) || moved) {
            const btTransform& x = r.getWorldTransform();
            Transform& t = b.body->transform();
            t.SetPositionAndRotation(ToGlm(x.getOrigin()), ToGlm(x.getRotation()));
            b.world = t.worldMatrix();
            // Riders are moved at once, so queries between steps find triggers where their body
            // now is.
            for (ColliderEntry* rider : b.riders) PlaceStandalone(*rider);
        }
        // Runs for sleeping bodies too: one step after the last movement both poses are equal and
        // the drawn body comes to rest.
        if (b.body->interpolation_ == RigidBody::Interpolation::Interpolate) {
            b.previousPosition = b.currentPosition;
            b.previousRotation = b.currentRotation;
            b.currentPosition = ToGlm(r.getWorldTransform().getOrigin());
            b.currentRotation = ToGlm(r.getWorldTransform().getRotation());
        }
    }
}

}  // namespace ng
