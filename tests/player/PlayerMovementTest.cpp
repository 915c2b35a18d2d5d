#include <gtest/gtest.h>

#include "KioskFixture.h"
#include "engine/core/Angles.h"

namespace ng::test {
namespace {

struct PlayerMovement : KioskFixture {
    PlayerMovement() { Step(10); }  // settle on the floor

    float HorizontalSpeed() const { return glm::length(glm::vec2(mover->velocity().x, mover->velocity().z)); }
    float Pitch() const { return ConvertAngle(camera->transform().localEulerAngles().x); }
    float Roll() const { return ConvertAngle(recoil->transform().localEulerAngles().z); }
};

TEST_F(PlayerMovement, DiagonalInputIsNoFasterThanStraightInput) {
    const std::pair<float, float> inputs[] = {{0, 1}, {1, 1}, {-1, 0.5f}};
    for (const auto& [h, v] : inputs) {
        sim.input().SetAxis("Horizontal", h);
        sim.input().SetAxis("Vertical", v);
        Step(5);
        const float expected = player->movementSpeed * std::min(1.0f, std::hypot(h, v));
        EXPECT_NEAR(HorizontalSpeed(), expected, 0.05f) << h << ", " << v;
    }
}

TEST_F(PlayerMovement, ACrouchingPlayerStaysDownUnderAShelfAndStandsUpOutsideIt) {
    // From 1.1 to 1.5 above the floor; the step lift must not reach it.
    StaticBox("LowShelf", {0, 1.3f, 3}, {3, 0.4f, 1});
    mover->SetStepOffset(0.1f);
    sim.input().Hold(Key::LeftControl);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(mover->height(), player->crouchValue);
    EXPECT_NEAR(mover->center().y, -0.6f, 1e-5f);

    sim.input().SetAxis("Vertical", 1);
    ASSERT_TRUE(sim.RunUntil([&] { return player->transform().position().z >= 3.0f; }, 2.0f));
    sim.input().SetAxis("Vertical", 0);
    sim.input().Release(Key::LeftControl);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(mover->height(), player->crouchValue);  // no room to stand

    sim.input().SetAxis("Vertical", 1);
    ASSERT_TRUE(sim.RunUntil([&] { return player->transform().position().z >= 4.5f; }, 2.0f));
    sim.input().SetAxis("Vertical", 0);
    Step();
    EXPECT_FLOAT_EQ(mover->height(), PlayerController::kStandingHeight);
    EXPECT_EQ(mover->center(), glm::vec3(0.0f));
    Seconds(1.0f);  // the view glides back up to eye height
    EXPECT_NEAR(camera->transform().position().y - player->transform().position().y,
                PlayerController::kStandingViewYOffset, 0.01f);
}

TEST_F(PlayerMovement, LookingDownStopsAtTheLimitAndLookingUpWorksAtOnce) {
    sim.input().SetAxis("Mouse Y", -0.1f);  // 3 degrees down per frame
    float deepest = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        deepest = std::max(deepest, Pitch());
    }
    EXPECT_LE(deepest, PlayerController::kPitchLimit + 1e-3f);
    sim.input().SetAxis("Mouse Y", 0);
    Step(2);
    EXPECT_NEAR(Pitch(), PlayerController::kPitchLimit, 1e-3f);
    sim.input().SetAxis("Mouse Y", 0.1f);
    Step();
    EXPECT_NEAR(Pitch(), PlayerController::kPitchLimit - 3.0f, 1e-3f);
}

TEST_F(PlayerMovement, NoFlickCarriesTheViewOverTheTop) {
    // Mouse Y per frame (times the sensitivity of 30: degrees), from straight up and straight down.
    const float flicks[] = {7.0f, 40.0f, -7.0f, -40.0f, 1e6f};
    for (const float flick : flicks) {
        for (const float startAxis : {3.0f, -3.0f}) {
            sim.input().SetAxis("Mouse Y", startAxis);  // to the limit first
            Step(3);
            sim.input().SetAxis("Mouse Y", flick);
            Step();
            sim.input().SetAxis("Mouse Y", 0);
            EXPECT_LE(std::abs(Pitch()), PlayerController::kPitchLimit + 1e-3f)
                << flick << " from " << startAxis;
            const glm::vec3 up = camera->transform().rotation() * glm::vec3(0, 1, 0);
            EXPECT_GT(up.y, 0.0f) << "the view is upside down after " << flick << " from " << startAxis;
        }
    }
}

TEST_F(PlayerMovement, TheZoomKeyZoomsOnlyWithEmptyHands) {
    sim.input().Hold(Key::L);
    Seconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView, PlayerController::kZoomFieldOfView, 0.01f);
    sim.input().Release(Key::L);
    Seconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView, PlayerController::kDefaultFieldOfView, 0.01f);

    // L with a cup in hand drops it and does not zoom while it stays down.
    player->EquipGrabObj(Item("Cup", {0, 0.1f, 1}));
    Step();
    ASSERT_TRUE(player->hasGrabObj());
    sim.input().Hold(Key::L);
    Seconds(0.5f);
    EXPECT_FALSE(player->hasGrabObj());
    EXPECT_NEAR(camera->fieldOfView, PlayerController::kDefaultFieldOfView, 0.01f);
    sim.input().Release(Key::L);
    Step();
    sim.input().Hold(Key::L);
    Seconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView, PlayerController::kZoomFieldOfView, 0.01f);
}

// However long the player stood, stepping off a ledge starts the fall from rest: the pull of
// gravity does not pile up while the floor holds the player.
TEST_F(PlayerMovement, SteppingOffALedgeAfterALongStandFallsFromRest) {
    StaticBox("Ledge", {0, 0.5f, 0}, {2, 1, 2});  // top at 1 m
    player->transform().SetPosition({0, 2.15f, 0});
    Seconds(20.0f);
    ASSERT_TRUE(mover->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 2.1f, 0.1f) << "standing on the ledge";

    sim.input().SetAxis("Vertical", 1);
    ASSERT_TRUE(sim.RunUntil([&] { return player->transform().position().z > 1.5f; }, 1.0f));
    sim.input().SetAxis("Vertical", 0);
    float fallen = 0.0f;
    ASSERT_TRUE(sim.RunUntil(
        [&] {
            fallen += sim.options().frameSeconds;
            return player->transform().position().y < 1.2f;
        },
        2.0f));
    // A metre from rest takes 0.45 s; the pile-up of 20 s would drop it in one frame.
    EXPECT_GT(fallen, 0.25f);
    EXPECT_LT(fallen, 0.6f);
}

TEST_F(PlayerMovement, StrafingTiltsTheViewAtEightDegreesPerSecond) {
    sim.input().SetAxis("Horizontal", 1);
    Seconds(0.12f);
    EXPECT_NEAR(Roll(), -0.96f, 0.01f);
    Seconds(0.3f);
    EXPECT_NEAR(Roll(), -2.0f, 1e-3f);
    sim.input().SetAxis("Horizontal", 0);
    Seconds(0.3f);
    EXPECT_NEAR(Roll(), 0.0f, 1e-3f);
}

TEST_F(PlayerMovement, FootstepsFollowSpeedAndSwitchLoopsOnceAtEachFloorChange) {
    EXPECT_FLOAT_EQ(steps->volume, 0.0f);
    EXPECT_EQ(steps->clip, tileClip);

    // Walk along +x over the metal strip (x 4..6) and on.
    player->transform().SetLocalEulerAngles({0, 90, 0});
    sim.input().SetAxis("Vertical", 1);
    std::vector<std::string> loops;
    while (player->transform().position().x < 9.0f && loops.size() < 10) {
        Step();
        if (loops.empty() || loops.back() != steps->clip->name()) loops.push_back(steps->clip->name());
        if (player->transform().position().x > 1.0f) {
            EXPECT_FLOAT_EQ(steps->volume, PlayerController::kMaxStepVolume);
        }
    }
    EXPECT_EQ(loops, (std::vector<std::string>{"tile", "metal", "tile"}));

    sim.input().SetAxis("Vertical", 0);
    Step(2);
    EXPECT_FLOAT_EQ(steps->volume, 0.0f);
    // Blocked, the footsteps are silenced whatever the speed was.
    sim.input().SetAxis("Vertical", 1);
    Step(3);
    PlayerController::blockGlobal = true;
    Step();
    EXPECT_FLOAT_EQ(steps->volume, 0.0f);
}

}  // namespace
}  // namespace ng::test
