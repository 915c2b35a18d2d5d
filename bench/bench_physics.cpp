// A kitchen-like world stepped through our physics layer and, in the same run, the same world
// stepped with Bullet directly: 200 loose boxes and cylinders dropped onto a counter and the
// floor, 20 trigger volumes, one walking character. Each case times 100 fixed steps, either
// right after the drop (everything moving) or after the world has settled (most bodies asleep).
// The summary prints microseconds per step and the ratio of ours to bare Bullet.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/geometry/MeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include "BareBullet.h"
#include "StepRatio.h"

namespace {

// The same scene is built twice, once from engine components and once from Bullet calls, and
// RunStepCases times both. Placements, trigger positions, cylinder points and the walking path
// come from shared functions, so a change there reaches both sides. The floor, counter and trigger
// sizes, the item mass and the character's start are written out in each constructor and have to
// be kept equal by hand, or the ratio compares different worlds.
constexpr float kStep = BareBulletWorld::kStep;
// 600 steps of 0.02 s give 12 simulated seconds before the settled case is timed.
constexpr int kSettleSteps = 600;
constexpr int kBodies = 200;
constexpr int kTriggers = 20;
constexpr float kBoxSize = 0.2f;
constexpr float kCylinderRadius = 0.1f, kCylinderHeight = 0.2f;

struct Placement {
    glm::vec3 position;
    bool cylinder;
};

// Half the items drop onto the counter (top at y 1), half onto the floor (top at y 0).
std::vector<Placement> Items() {
    std::vector<Placement> items;
    for (int i = 0; i < kBodies; ++i) {
        const bool onCounter = i < kBodies / 2;
        const int k = onCounter ? i : i - kBodies / 2;
        // Ten columns, 0.5 apart. For i = 37 on the counter, k is 37: column 7 gives x 1.0, row 3
        // wraps to 0 for z -0.5, and layer 1 gives y 1.6, straight above item 7 at y 1.3.
        const float x = -2.5f + float(k % 10) * 0.5f;
        // Counter rows wrap after three, so later items stack in layers; floor rows keep moving
        // outwards, from z 2.0 to 6.5, and only their drop height rises with every 30 items.
        const float z = onCounter ? -0.5f + float(k / 10 % 3) * 0.4f : 2.0f + float(k / 10) * 0.5f;
        const float y = (onCounter ? 1.3f : 0.3f) + float(k / 30) * 0.3f;
        items.push_back({{x, y, z}, i % 2 == 1});
    }
    return items;
}

// Two rows of ten, 0.9 apart, so boxes 0.6 wide leave gaps of 0.3. With a height of 0.4, their
// undersides lie at y 1 and y 0, level with the counter top and the floor.
glm::vec3 TriggerPosition(int i) {
    return {-4.0f + float(i % 10) * 0.9f, i < 10 ? 1.2f : 0.2f, i < 10 ? -0.2f : 3.0f};
}

// Yields 24 points, a lower and an upper one at every 30 degrees, and no triangles. Both sides use
// them as a convex shape, which needs only the points.
std::shared_ptr<ng::MeshData> CylinderMesh() {
    auto mesh = std::make_shared<ng::MeshData>();
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 6.2831853f / 12.0f;
        for (float y : {-kCylinderHeight * 0.5f, kCylinderHeight * 0.5f})
            mesh->positions.push_back({kCylinderRadius * std::cos(a), y, kCylinderRadius * std::sin(a)});
    }
    return mesh;
}

// The heading turns 0.05 radians per step while the character covers 0.04, so it walks a circle of
// radius 0.04 / 0.05 = 0.8, once round in about 126 steps. The steady -0.2 in y presses it down
// onto the floor.
glm::vec3 WalkDelta(int step) {
    const float a = float(step) * 0.05f;
    return {std::cos(a) * 0.04f, -0.2f, std::sin(a) * 0.04f};
}

// --- through our layer ------------------------------------------------------------------------

struct Walker : ng::Component {
    ng::CharacterMover* mover = nullptr;
    int step = 0;
    // Counts from 0 as walkStep does on the Bullet side, so both characters follow the same path.
    void OnFrame() override { mover->Move(WalkDelta(step++)); }
};

struct OurKitchen {
    ng::TypeRegistry registry;
    ng::Engine engine{registry};
    // Declared after the engine it is added to, and in place before the constructor body creates
    // any collider.
    ng::PhysicsWorld& physics = engine.AddModule<ng::PhysicsWorld>();

    // No frame is run here, so the first Step is also the components' first frame; with a warm-up
    // of 0 it falls within the timed steps.
    OurKitchen() {
        ng::Scene& scene = engine.scene();
        const auto box = [&](const char* name, glm::vec3 at, glm::vec3 size, bool trigger) {
            ng::SceneObject* o = scene.CreateObject(name);
            o->transform().SetPosition(at);
            auto* c = o->AddComponent<ng::BoxCollider>();
            c->SetSize(size);
            c->SetTrigger(trigger);
            return o;
        };
        box("floor", {0, -0.5f, 0}, {20, 1, 20}, false);
        box("counter", {0, 0.5f, -0.3f}, {6, 1, 1.5f}, false);
        for (int i = 0; i < kTriggers; ++i) box("trigger", TriggerPosition(i), {0.6f, 0.4f, 0.6f}, true);
        // A single mesh, shared by all the cylinder colliders.
        const auto cylinder = CylinderMesh();
        for (const Placement& p : Items()) {
            ng::SceneObject* o = scene.CreateObject("item");
            o->transform().SetPosition(p.position);
            if (p.cylinder) {
                auto* mesh = o->AddComponent<ng::MeshCollider>();
                mesh->SetConvex(true);
                mesh->SetMesh(cylinder);
            } else {
                o->AddComponent<ng::BoxCollider>()->SetSize(glm::vec3(kBoxSize));
            }
            o->AddComponent<ng::RigidBody>()->SetMass(0.2f);
        }
        ng::SceneObject* player = scene.CreateObject("player");
        player->transform().SetPosition({0, 1.1f, 8});
        auto* mover = player->AddComponent<ng::CharacterMover>();
        mover->SetRadius(0.3f);
        player->AddComponent<Walker>()->mover = mover;
    }
    void Step() { engine.RunFrame(kStep); }
};

// --- the same world on bare Bullet ------------------------------------------------------------------

struct btClosestNotMe : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* me;
    btClosestNotMe(const btCollisionObject* me, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), me(me) {}
    // Replaces Bullet's group and mask test entirely. The character is itself in the world, so its
    // own sweep would otherwise find it, and objects without contact response are passed over so
    // that triggers do not stop it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != me && other->hasContactResponse();
    }
};

struct BulletKitchen : BareBulletWorld {
    // Bullet's capsule height leaves out the round ends: 1.4 + 2 * 0.3 makes 2.0 overall, so a
    // centre at y 1.1 starts 0.1 above the floor.
    btCapsuleShape capsule{0.3f, 1.4f};
    btCollisionObject player;
    int walkStep = 0;

    BulletKitchen() {
        AddStaticBox({0, -0.5f, 0}, {20, 1, 20}, false);
        AddStaticBox({0, 0.5f, -0.3f}, {6, 1, 1.5f}, false);
        for (int i = 0; i < kTriggers; ++i) AddStaticBox(TriggerPosition(i), {0.6f, 0.4f, 0.6f}, true);
        auto box = std::make_unique<btBoxShape>(btVector3(kBoxSize, kBoxSize, kBoxSize) * 0.5f);
        box->setMargin(0.02f);
        auto hull = std::make_unique<btConvexHullShape>();
        const auto cylinder = CylinderMesh();
        // Passing false puts off the bounds update for each point, which is why recalcLocalAabb
        // has to follow the loop.
        for (const glm::vec3& p : cylinder->positions) hull->addPoint(btVector3(p.x, p.y, p.z), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        hull->setMargin(0.01f);
        for (const Placement& p : Items())
            AddBody(p.cylinder ? static_cast<btCollisionShape*>(hull.get()) : box.get(), 0.2f, p.position);
        // The bodies hold raw pointers to these two shapes. Moving the owners leaves the shapes at
        // the same address, and the base class then keeps them alive.
        shapes.push_back(std::move(box));
        shapes.push_back(std::move(hull));
        player.setCollisionShape(&capsule);
        // Kinematic, so the solver never pushes the character; only Walk moves it.
        player.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        player.setActivationState(DISABLE_DEACTIVATION);
        player.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.1f, 8)));
        world.addCollisionObject(&player, btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
    }

    // The walking character's three sweeps: lift, across, down.
    void Walk() {
        const glm::vec3 d = WalkDelta(walkStep++);
        btVector3 at = player.getWorldTransform().getOrigin();
        // The last sweep undoes the lift and adds the fall: -0.2 - 0.3 = -0.5. From y 1.1 the
        // centre rises to 1.4 and could sink to 0.9, but the floor stops it near 1.0, at a
        // fraction of about 0.8.
        for (const btVector3& move :
             {btVector3(0, 0.3f, 0), btVector3(d.x, 0, d.z), btVector3(0, d.y - 0.3f, 0)}) {
            const btTransform from(btQuaternion::getIdentity(), at),
                to(btQuaternion::getIdentity(), at + move);
            // A new callback for each sweep, because it keeps the closest fraction found so far.
            btClosestNotMe hit(&player, from.getOrigin(), to.getOrigin());
            world.convexSweepTest(&capsule, from, to, hit);
            at += move * (hit.hasHit() ? hit.m_closestHitFraction : 1.0f);
        }
        player.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        // Setting the transform does not move the character's box in the broadphase, so it is
        // refreshed here.
        world.updateSingleAabb(&player);
    }

    void Step() {
        // Walking first lets the world step meet the character at its new place.
        Walk();
        StepWorld();
    }
};

}  // namespace

int main(int argc, char** argv) {
    return RunStepCases<OurKitchen, BulletKitchen>(argc, argv, kSettleSteps, "");
}
