// The first night in the kiosk, played through the player's own input on the real scene: walk
// to the shelves, look at the mug (outlined, named), take it, throw it at the floor so it breaks,
// open a cabinet under the counter, and crouch into the knee space under the serving counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "KioskScenario.h"
#include "core/Layers.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Angles.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Text.h"
#include "player/CabinetDoor.h"
#include "player/GrabObject.h"
#include "player/PlayerController.h"
#include "support/SimHarness.h"
#include "ui/UIController.h"

namespace ng {
namespace {

class FirstPlayable : public KioskScenario {};

// Left alone, the stock stays where it was put and upright: nothing rolls off a shelf or tips
// over on its own.
TEST_F(FirstPlayable, TheStockRestsWhereItWasPut) {
    std::vector<std::pair<Ref<GrabObject>, glm::vec3>> stock;
    for (GrabObject* item : Find("Kiosk/Items")->GetComponentsInChildren<GrabObject>())
        stock.push_back({item, item->transform().position()});
    ASSERT_EQ(stock.size(), 28u);
    sim.Step(180);
    for (const auto& [item, settled] : stock) {
        ASSERT_TRUE(item);
        EXPECT_LT(glm::distance(item->transform().position(), settled), 0.01f) << item->object().name();
        EXPECT_GT(item->transform().up().y, 0.99f) << item->object().name() << " stays upright";
    }
}

TEST_F(FirstPlayable, ShelfMugToTheFloorThenACabinetAndUnderTheCounter) {
    // Walking to the shelves over the tiles.
    Ref<GrabObject> mug = Find<GrabObject>("Kiosk/Items/ShelfMug");
    ASSERT_TRUE(mug);
    ASSERT_TRUE(WalkTo(-0.85f, -1.0f));
    EXPECT_EQ(FootstepClip(), "sounds/footsteps_tile");

    // The mug under the crosshair is outlined and named.
    LookAt(mug->transform().position());
    EXPECT_EQ(mug->object().layer(), Layer::Highlight);
    EXPECT_TRUE(hoverText->object().activeSelf());
    EXPECT_EQ(hoverText->text, "杯子");

    // Taken in hand: held layer, following the hand anchor.
    sim.input().Tap(Key::Q);
    sim.Step(20);
    ASSERT_TRUE(mug);
    EXPECT_EQ(player->getGrabObj(), mug.get());
    EXPECT_EQ(mug->object().layer(), Layer::Held);
    EXPECT_FALSE(hoverText->object().activeSelf());
    EXPECT_LT(glm::distance(mug->transform().position(), player->grabHolder->transform().position()), 0.1f);

    // Thrown at the floor in front: it shatters, the shards fly and the break is heard.
    sim.input().SetAxis("Mouse Y", -40.0f / player->mouseSensitivity);
    sim.Step();
    sim.input().SetAxis("Mouse Y", 0);
    sim.Step(10);
    Ref<ParticleSystem> shards = mug->breakParticle;
    sim.input().Tap(Key::Q);
    EXPECT_TRUE(sim.RunUntil([&] { return !mug; }, 2.0f)) << "the mug broke";
    EXPECT_FALSE(player->hasGrabObj());
    EXPECT_TRUE(Played("sounds/glass_break"));
    ASSERT_TRUE(shards) << "the shards outlive the mug";
    EXPECT_TRUE(shards->isPlaying());
    EXPECT_GT(shards->particleCount(), 0);
    EXPECT_EQ(shards->object().layer(), Layer::Default);
    EXPECT_NE(sim.scene().Find("Kiosk/Items/ShelfCup1"), nullptr) << "the rest of the stock stays";

    // A cabinet door under the counter swings open, from the steel plate behind the counter.
    CabinetDoor* door = Find<CabinetDoor>("Kiosk/Counter/StationPlace/DoorL");
    ASSERT_TRUE(WalkTo(0.75f, 0.6f));
    EXPECT_EQ(FootstepClip(), "sounds/footsteps_metal");
    const glm::vec3 closed = door->transform().localEulerAngles();
    LookAt(door->transform().TransformPoint({0.29f, 0.5f, 0.0f}));
    EXPECT_EQ(door->object().layer(), Layer::Highlight);
    EXPECT_EQ(hoverText->text, "打开");
    sim.input().Tap(Key::Q);
    sim.Step(40);
    EXPECT_TRUE(door->isOpened());
    EXPECT_NEAR(ConvertAngle(door->transform().localEulerAngles().y - closed.y), door->openPos, 0.01f);
    EXPECT_TRUE(Played("sounds/door_open"));
    LookAt(door->transform().TransformPoint({0.29f, 0.5f, 0.0f}));
    EXPECT_EQ(hoverText->text, "关闭") << "the open door offers to close";

    // Its locked neighbour only rattles.
    CabinetDoor* locked = Find<CabinetDoor>("Kiosk/Counter/StationPlace/DoorR");
    LookAt(locked->transform().TransformPoint({-0.29f, 0.5f, 0.0f}));
    sim.input().Tap(Key::Q);
    sim.Step(30);
    EXPECT_FALSE(locked->isOpened());
    EXPECT_EQ(hoverText->text, "锁上");

    // Crouched into the knee space under the serving counter, the player cannot stand up there.
    ASSERT_TRUE(WalkTo(-0.6f, 0.9f));
    LookAt({-0.6f, camera->transform().position().y, 3.0f});
    sim.input().Hold(Key::LeftControl);
    sim.Step(30);
    sim.input().SetAxis("Vertical", 1);
    EXPECT_TRUE(sim.RunUntil([&] { return player->transform().position().z > 1.6f; }, 2.0f));
    sim.input().SetAxis("Vertical", 0);
    sim.input().Release(Key::LeftControl);
    sim.Step(30);
    const float counterUnderside = Find("Kiosk/Counter/Top")->transform().position().y - 0.05f;
    EXPECT_FLOAT_EQ(mover->height(), player->crouchValue) << "no room to stand under the counter";
    EXPECT_LT(camera->transform().position().y, counterUnderside) << "the view is under the counter top";

    // Back out, and the player stands up without a key.
    sim.input().SetAxis("Vertical", -1);
    EXPECT_TRUE(sim.RunUntil([&] { return mover->height() == PlayerController::kStandingHeight; }, 2.0f));
    sim.input().SetAxis("Vertical", 0);
    EXPECT_LT(player->transform().position().z, 1.38f - mover->radius() + 0.05f);

    EXPECT_TRUE(sim.errors().empty()) << ::testing::PrintToString(sim.errors());
}

// The counter cup held against each wall while walking into it stays in the kiosk, and so does
// one thrown hard at the wall from close by.
TEST_F(FirstPlayable, HeldAndThrownItemsStayInsideTheWalls) {
    GrabObject* cup = Find<GrabObject>("Kiosk/Items/CounterCup");
    ASSERT_NE(cup, nullptr);
    // Pressed against a wall, the cup may sink into it a little; it must never reach its far face.
    const auto inside = [&] {
        const glm::vec3 p = cup->transform().position();
        return p.x > -2.6f && p.x < 2.6f && p.z > -2.1f && p.z < 2.1f && p.y > 0.0f;
    };
    struct Wall {
        const char* name;
        glm::vec3 beyond;  // a point past the wall to walk toward
    };
    const Wall walls[] = {{"right", {4, 0, 0.2f}}, {"back", {0.5f, 0, -4}}, {"left", {-4, 0, 0.2f}}};
    for (const Wall& wall : walls) {
        ASSERT_TRUE(WalkTo(0.3f, 0.2f));
        player->EquipGrabObj(cup);
        ASSERT_TRUE(cup->isEquipped());
        LookAt({wall.beyond.x, camera->transform().position().y, wall.beyond.z});
        sim.input().SetAxis("Vertical", 1);
        for (int frame = 0; frame < 100; ++frame) {
            sim.Step();
            ASSERT_TRUE(inside()) << "held against the " << wall.name << " wall, frame " << frame;
        }
        sim.input().SetAxis("Vertical", 0);
        sim.input().Hold(Key::Q);  // thrown at the wall from right in front of it
        sim.Step();
        sim.input().Release(Key::Q);
        for (int frame = 0; frame < 60; ++frame) {
            sim.Step();
            ASSERT_TRUE(inside()) << "thrown at the " << wall.name << " wall, frame " << frame;
        }
        const glm::vec3 landed = cup->transform().position();
        EXPECT_TRUE(std::abs(landed.x) < 2.5f && std::abs(landed.z) < 2.0f) << "came to rest in the room";
    }
}

}  // namespace
}  // namespace ng
