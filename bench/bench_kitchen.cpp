// The kitchen's physics step: the kiosk counter with 40 patties cooking on the grill, the burger,
// hot-dog and coffee stations' trigger volumes (a few items lying in each) and 100 loose items on
// the counter and the floor, stepped through our layer with the kitchen's own components (the
// grill cooks every patty on every step, the stations look at what lies in them) and, in the same
// run, the same bodies stepped with Bullet directly. Each case times 100 fixed steps, right after
// the items were let go or once they have settled. The summary prints microseconds per step and
// the ratio of ours to bare Bullet.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ItemAssets.h"
#include "core/ItemId.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "kitchen/Burger.h"
#include "kitchen/CoffeeStation.h"
#include "kitchen/CraftingStation.h"
#include "kitchen/Grill.h"
#include "kitchen/MakingStation.h"

#include "BareBullet.h"
#include "StepRatio.h"

namespace {

constexpr float kStep = BareBulletWorld::kStep;
constexpr int kSettleSteps = 600;  // 12 s: the stacks have come to rest, the patties lie cooking
constexpr int kMeats = 40;
constexpr int kLooseItems = 100;
constexpr float kCounterTop = 1.15f;
constexpr float kGrillTop = kCounterTop + 0.1f;
constexpr glm::vec3 kPattySize{0.1f, 0.024f, 0.1f};
constexpr glm::vec3 kItemSize{0.1f};
constexpr float kPattyMass = 0.1f, kItemMass = 0.2f;

struct Box {
    glm::vec3 position;
    glm::vec3 size;
};

// The solid parts: floor, counter, grill body and the three station bases.
const std::vector<Box>& Solids() {
    static const std::vector<Box> solids = {
        {{0, -0.5f, 0}, {6, 1, 5}},
        {{0, kCounterTop - 0.5f, 1.69f}, {5, 1, 0.62f}},
        {{-1.9f, kCounterTop + 0.05f, 1.69f}, {1.0f, 0.1f, 0.6f}},
        {{-0.85f, kCounterTop + 0.01f, 1.56f}, {0.32f, 0.02f, 0.26f}},
        {{-0.3f, kCounterTop + 0.006f, 1.56f}, {0.5f, 0.012f, 0.24f}},
        {{2.05f, kCounterTop + 0.01f, 1.55f}, {0.2f, 0.02f, 0.16f}},
    };
    return solids;
}

// The trigger volumes: the grill, then the burger, making and coffee stations.
const std::vector<Box>& Triggers() {
    static const std::vector<Box> triggers = {
        {{-1.9f, kGrillTop + 0.05f, 1.69f}, {0.96f, 0.1f, 0.56f}},
        {{-0.85f, kCounterTop + 0.1f, 1.56f}, {0.3f, 0.16f, 0.24f}},
        {{-0.3f, kCounterTop + 0.09f, 1.56f}, {0.48f, 0.16f, 0.22f}},
        {{2.05f, kCounterTop + 0.1f, 1.55f}, {0.14f, 0.16f, 0.14f}},
    };
    return triggers;
}

// 8 by 5 patties lying on the grill plate.
glm::vec3 MeatPosition(int i) {
    return {-1.9f - 0.42f + float(i % 8) * 0.12f, kGrillTop + 0.013f, 1.69f - 0.24f + float(i / 8) * 0.12f};
}

// A few in each station (items no station takes), the rest along the counter and on the floor.
glm::vec3 ItemPosition(int i) {
    if (i < 6) {
        const Box& station = Triggers()[std::size_t(1 + i / 2)];
        return station.position + glm::vec3(float(i % 2) * 0.12f - 0.06f, 0.0f, 0.0f);
    }
    const int k = i - 6;
    if (k < 30) return {0.2f + float(k % 10) * 0.12f, kCounterTop + 0.06f + float(k / 10) * 0.11f, 1.6f};
    const int f = k - 30;
    return {-2.0f + float(f % 10) * 0.4f, 0.06f + float(f / 40) * 0.11f, -1.5f + float(f / 10 % 4) * 0.5f};
}

// --- through our layer, with the kitchen's components ------------------------------------------

struct OurKitchen {
    ng::TypeRegistry registry;
    ng::Engine engine{registry};
    ng::PhysicsWorld& physics = engine.AddModule<ng::PhysicsWorld>();

    OurKitchen() {
        ng::Scene& scene = engine.scene();
        auto* assets = scene.CreateObject("Manager")->AddComponent<ng::ItemAssets>();
        assets->cookedBurgerMat = std::make_shared<ng::Material>(nullptr);
        assets->burnedBurgerMat = std::make_shared<ng::Material>(nullptr);
        assets->currentGrabObjects = scene.CreateObject("LooseItems");
        const auto box = [&](const char* name, const Box& b, bool trigger) {
            ng::SceneObject* o = scene.CreateObject(name);
            o->transform().SetPosition(b.position);
            auto* c = o->AddComponent<ng::BoxCollider>();
            c->SetSize(b.size);
            c->SetTrigger(trigger);
            return o;
        };
        for (const Box& b : Solids()) box("solid", b, false);
        box("Grill", Triggers()[0], true)->AddComponent<ng::Grill>();
        ng::SceneObject* burger = box("BurgerStation", Triggers()[1], true);
        burger->AddComponent<ng::CraftingStation>()->bunPos = burger;
        ng::SceneObject* making = box("MakingStation", Triggers()[2], true);
        auto* makingStation = making->AddComponent<ng::MakingStation>();
        for (int slot = 0; slot < 3; ++slot) makingStation->objectPositions.push_back({making, {}});
        ng::SceneObject* coffee = box("CoffeeMachine", Triggers()[3], true);
        coffee->AddComponent<ng::CoffeeStation>()->cupPos = coffee;

        ng::Transform* loose = &assets->currentGrabObjects->transform();
        const auto item = [&](glm::vec3 at, glm::vec3 size, float mass) {
            ng::SceneObject* o = scene.CreateObject("item", loose);
            o->transform().SetPosition(at);
            o->AddComponent<ng::BoxCollider>()->SetSize(size);
            o->AddComponent<ng::RigidBody>()->SetMass(mass);
            return o;
        };
        for (int i = 0; i < kMeats; ++i)
            item(MeatPosition(i), kPattySize, kPattyMass)->AddComponent<ng::Burger>()->grabObjectID =
                ng::ItemId::BurgerPatty;
        for (int i = 0; i < kLooseItems; ++i)
            item(ItemPosition(i), kItemSize, kItemMass)->AddComponent<ng::GrabObject>()->grabObjectID = 20;
        engine.RunFrame(0.0f);  // the components start
    }
    void Step() { engine.RunFrame(kStep); }
};

// --- the same bodies on bare Bullet --------------------------------------------------------------

struct BulletKitchen : BareBulletWorld {
    BulletKitchen() {
        for (const Box& b : Solids()) AddStaticBox(b.position, b.size, false);
        for (const Box& b : Triggers()) AddStaticBox(b.position, b.size, true);
        auto patty = std::make_unique<btBoxShape>(Bt(kPattySize) * 0.5f);
        auto item = std::make_unique<btBoxShape>(Bt(kItemSize) * 0.5f);
        for (int i = 0; i < kMeats; ++i) AddBody(patty.get(), kPattyMass, MeatPosition(i));
        for (int i = 0; i < kLooseItems; ++i) AddBody(item.get(), kItemMass, ItemPosition(i));
        shapes.push_back(std::move(patty));
        shapes.push_back(std::move(item));
    }
    void Step() { StepWorld(); }
};

}  // namespace

int main(int argc, char** argv) {
    return RunStepCases<OurKitchen, BulletKitchen>(argc, argv, kSettleSteps, " (budget 1.3)");
}
