// The kiosk's apparitions as the scene authors them: armed by the story, seen from the counter
// through the window, and the back door that rattles once the player turns away from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "player/PlayerController.h"
#include "scares/ShadowGuy.h"
#include "story/ReactionController.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

class KioskScares : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sim_.LoadScene("kiosk")) << ::testing::PrintToString(sim_.errors());
        sim_.Step(5);
        ReactionController::instance->reactionEvent.Add(
            [this](const std::string& id) { raised_.push_back(id); });
    }
    void TearDown() override { PlayerController::blockGlobal = true; }
    bool Raised(const std::string& id) const {
        return std::find(raised_.begin(), raised_.end(), id) != raised_.end();
    }
    void Face(float yaw) {
        PlayerController::blockGlobal = true;  // the view stays where the test puts it
        Transform& view = PlayerController::instance->mainCamera->transform();
        view.SetEulerAngles({5.0f, yaw, 0.0f});
    }

    SimHarness sim_;
    std::vector<std::string> raised_;
};

TEST_F(KioskScares, TheFigureUnderTheLampBurstsOnceArmedAndSeen) {
    SceneObject* figure = sim_.scene().Find("Kiosk/Scares/ShadowGuy");
    ASSERT_NE(figure, nullptr);
    auto* guy = figure->GetComponent<ShadowGuy>();
    PlayerController::instance->transform().SetPosition({0.3f, 1.02f, 0.2f});  // at the counter
    Face(0.0f);  // out through the window
    sim_.Step(10);
    EXPECT_TRUE(figure->activeSelf()) << "unarmed, it only stands there";
    EXPECT_FALSE(Raised("ShadowGuySeen"));

    guy->ReturnToNormal();
    sim_.Step(20);
    EXPECT_TRUE(Raised("ShadowGuySeen"));
    EXPECT_FALSE(figure->activeSelf());
    ParticleSystem* smoke = guy->shadowParticles.get();
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_GT(smoke->particleCount(), 0);
    EXPECT_TRUE(smoke->object().GetComponentInChildren<AudioSource>()->isPlaying()) << "the rush";
}

TEST_F(KioskScares, TheBackDoorRattlesWhenThePlayerTurnsAwayFromIt) {
    Face(0.0f);
    sim_.Step(10);
    EXPECT_FALSE(Raised("BackDoorTurnedAway")) << "away from the door, but not beside it";

    SceneObject* player = &PlayerController::instance->object();
    player->transform().SetPosition({-1.8f, 1.02f, -1.0f});
    Face(-90.0f);  // toward the door
    sim_.Step(10);
    EXPECT_FALSE(Raised("BackDoorTurnedAway"));
    Face(90.0f);
    sim_.Step(40);
    EXPECT_TRUE(Raised("BackDoorTurnedAway"));
    auto* rattle =
        sim_.scene().Find("Kiosk/Scares/BackDoorWatcher/DoorPoint")->GetComponent<AudioSource>();
    EXPECT_TRUE(rattle->isPlaying());
}

}  // namespace
}  // namespace ng
