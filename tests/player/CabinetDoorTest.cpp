#include <gtest/gtest.h>

#include "KioskFixture.h"
#include "engine/core/Angles.h"
#include "engine/physics/MeshCollider.h"
#include "player/CabinetDoor.h"

namespace ng::test {
namespace {

struct PlayerCabinetDoor : KioskFixture {
    AudioSource* creak = nullptr;

    // A box door, or a flat mesh panel (not convex) of the same size.
    CabinetDoor* Door(const glm::vec3& position, CabinetDoor::Coordinate axis = CabinetDoor::Coordinate::Y,
                      float openPos = 90.0f, bool meshPanel = false) {
        SceneObject* o = Object("Door", position);
        if (meshPanel) {
            auto panel = std::make_shared<MeshData>();
            panel->positions = {{-0.3f, -0.4f, 0}, {0.3f, -0.4f, 0}, {0.3f, 0.4f, 0}, {-0.3f, 0.4f, 0}};
            panel->indices = {0, 1, 2, 0, 2, 3};
            o->AddComponent<MeshCollider>()->SetMesh(panel);
        } else {
            o->AddComponent<BoxCollider>()->SetSize({0.6f, 0.8f, 0.05f});
        }
        SceneObject* sound = Object("Creak", {0, 0, 0}, &o->transform());
        creak = sound->AddComponent<AudioSource>();
        creak->clip = Clip("creak");
        auto* door = o->AddComponent<CabinetDoor>();
        door->targetCoordinate = axis;
        door->openPos = openPos;
        door->audioObject = sound->AddComponent<AudioObject>();
        door->pitchValues = {1.2f, 0.8f};
        Step();
        return door;
    }
    // The door's turn from its authored (closed) rotation, in degrees about `axis`.
    static float Angle(const CabinetDoor& door, int axis = 1) {
        return ConvertAngle(door.transform().localEulerAngles()[axis]);
    }
    static bool Passable(const CabinetDoor& door) {
        return door.object().GetComponent<Collider>()->isTrigger();
    }
};

TEST_F(PlayerCabinetDoor, APressSwingsTheDoorWithItsSoundAndOffersTheOtherAction) {
    CabinetDoor* door = Door({0, 1, 4});
    EXPECT_EQ(door->interactableName, "打开");

    door->Press();
    EXPECT_EQ(door->interactableName, "关闭");
    EXPECT_FLOAT_EQ(creak->pitch, 1.2f);
    EXPECT_TRUE(Passable(*door));
    Seconds(0.2f);
    EXPECT_GT(Angle(*door), 30.0f);
    EXPECT_LT(Angle(*door), 70.0f);
    Seconds(0.2f);
    EXPECT_NEAR(Angle(*door), 90.0f, 1e-3f);
    EXPECT_FALSE(Passable(*door));  // the player is far away

    // Reversed halfway through closing: back the other way from where it stands, at once.
    door->Press();
    EXPECT_EQ(door->interactableName, "打开");
    EXPECT_FLOAT_EQ(creak->pitch, 0.8f);  // no closing sound of its own: the opening one, lower
    Seconds(0.16f);
    const float reversedAt = Angle(*door);
    door->Press();
    EXPECT_EQ(door->interactableName, "关闭");
    Step();
    EXPECT_GT(Angle(*door), reversedAt);
    EXPECT_LT(Angle(*door), reversedAt + 10.0f);
    Seconds(0.4f);
    EXPECT_NEAR(Angle(*door), 90.0f, 1e-3f);

    // With a closing sound of its own, closing plays that one instead of the opening one.
    SceneObject* slam = Object("Slam", {0, 0, 0}, &door->transform());
    auto* slamSource = slam->AddComponent<AudioSource>();
    slamSource->clip = Clip("slam");
    door->closeAudioObject = slam->AddComponent<AudioObject>();
    Step();
    creak->Stop();
    door->Press();
    EXPECT_EQ(door->interactableName, "打开");
    EXPECT_TRUE(slamSource->isPlaying());
    EXPECT_FALSE(creak->isPlaying());
}

TEST_F(PlayerCabinetDoor, TheAxisAndSignOfTheOpeningAreAuthored) {
    struct Case {
        CabinetDoor::Coordinate axis;
        float openPos;
        glm::vec3 open;
    };
    const Case cases[] = {{CabinetDoor::Coordinate::Y, -90.0f, {0, -90, 0}},
                          {CabinetDoor::Coordinate::X, 45.0f, {45, 0, 0}},
                          {CabinetDoor::Coordinate::Z, 60.0f, {0, 0, 60}}};
    for (const Case& c : cases) {
        CabinetDoor* door = Door({3.0f * float(&c - cases), 1, 4}, c.axis, c.openPos);
        door->Press();
        Seconds(0.4f);
        EXPECT_GT(std::abs(glm::dot(door->transform().localRotation(), QuatFromEuler(c.open))), 0.99999f)
            << c.openPos;
    }
}

TEST_F(PlayerCabinetDoor, ALockedDoorRattlesUntilTheStoryUnlocksItALittle) {
    CabinetDoor* door = Door({0, 1, 4});
    door->SetLocked(true);
    for (int press = 0; press < 2; ++press) {
        door->Press();
        EXPECT_EQ(door->interactableName, "锁上");
        EXPECT_FALSE(Passable(*door));
        float widest = 0.0f;
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            widest = std::max(widest, Angle(*door));
        }
        EXPECT_NEAR(widest, door->lockedPos, 0.01f);
        EXPECT_NEAR(Angle(*door), 0.0f, 1e-3f);
    }

    door->UnlockALittle();
    EXPECT_EQ(door->interactableName, "打开");
    Seconds(0.3f);
    EXPECT_NEAR(Angle(*door), 1.0f, 1e-3f);
    door->Press();  // opens fully: to the open angle of start-up
    Seconds(0.4f);
    EXPECT_NEAR(Angle(*door), 90.0f, 1e-3f);
    door->Press();  // and closes to where it stood when it was unlocked
    Seconds(0.4f);
    EXPECT_NEAR(Angle(*door), 0.0f, 1e-3f);
}

TEST_F(PlayerCabinetDoor, AMeshDoorPressedMidSwingEndsWithTheConvexityItHadBeforeTheFirstSwing) {
    CabinetDoor* door = Door({0, 1, 4}, CabinetDoor::Coordinate::Y, 90.0f, true);
    auto* panel = door->object().GetComponent<MeshCollider>();
    door->Press();
    EXPECT_TRUE(panel->convex()) << "passable while it swings";
    Seconds(0.15f);
    door->Press();  // back again, mid-swing
    Seconds(1.0f);
    EXPECT_FALSE(panel->isTrigger());
    EXPECT_FALSE(panel->convex());
}

TEST_F(PlayerCabinetDoor, ItStaysPassableUntilThePlayerHasSteppedOutOfItsWay) {
    CabinetDoor* door = Door({0, 1.1f, 0.6f});  // 0.6 from the player's origin
    door->Press();
    Seconds(0.6f);
    EXPECT_NEAR(Angle(*door), 90.0f, 1e-3f);
    EXPECT_TRUE(Passable(*door));
    EXPECT_TRUE(sim.LogContains("0.6"));  // the distance is logged while it waits, every frame:
    for (const LogMessage& line : sim.log()) {
        if (line.context != "Door") continue;
        EXPECT_EQ(line.level, LogLevel::Debug) << "echoed only with --verbose";
    }

    // Backing away: passable in every frame that ends within reach, solid in the first that does not.
    sim.input().SetAxis("Vertical", -0.5f);
    const auto distance = [&] {
        return glm::distance(door->transform().position(), player->transform().position());
    };
    for (int frame = 0; frame < 50 && distance() < door->getOutValue; ++frame) {
        EXPECT_TRUE(Passable(*door));
        Step();
    }
    EXPECT_GE(distance(), door->getOutValue);
    EXPECT_FALSE(Passable(*door));
}

}  // namespace
}  // namespace ng::test
