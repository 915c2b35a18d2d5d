// The menus on the kiosk's real screens: what the first start shows, the way Escape walks
// through pause, settings and the cookbook, and the settings that outlive a reload.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/PreferenceKey.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/window/Screen.h"
#include "shift/GameManager.h"
#include "ui/ScreensFixture.h"

namespace ng::test {
namespace {

using Screens = ScreensFixture;

// SetUp has already loaded the kiosk and stepped 30 frames of 0.02 s, so these checks see the menu
// 0.6 s after the load, with its fade over. Nothing has been stored yet, which is why Continue is
// hidden and the sliders stand at their defaults.
TEST_F(Screens, AFirstStartShowsTheMainMenuWithDefaultSettingsAndNoContinue) {
    EXPECT_TRUE(Shown("Screens/MainMenu"));
    EXPECT_FALSE(Shown("Screens/MainMenu/Buttons/Continue"));
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(Screen::cursorLocked()) << "the cursor is free in the menu";
    EXPECT_FLOAT_EQ(ui->musicSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(ui->sensitivitySlider->value(), 1.4f);
    EXPECT_EQ(ui->sensitivityValueText->text, "1.40");
    EXPECT_FLOAT_EQ(PlayerController::instance->mouseSensitivity, 1.4f);
    const glm::vec3 menuSpot = GameManager::instance->mainMenuPos->transform().position();
    EXPECT_LT(glm::distance(PlayerController::instance->transform().position(), menuSpot), 0.05f);
}

TEST_F(Screens, EscapeClosesTheSettingsBackToWhereTheyWereOpened) {
    // Cleared so that the two log checks below can match only lines written by this click, not by
    // the load.
    sim.ClearLog();
    ClickOn("Screens/MainMenu/Buttons/Settings");
    EXPECT_TRUE(sim.LogContains("UiButtonPlay")) << "the hover sound";
    EXPECT_TRUE(sim.LogContains("UiButtonPress")) << "the press sound";
    sim.Step(2);
    std::vector<std::string> played;
    for (const PlayedSound& sound : sim.engine().Find<AudioDevice>()->played()) played.push_back(sound.clip);
    EXPECT_NE(std::find(played.begin(), played.end(), "sounds/ui_hover"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "sounds/ui_click"), played.end());
    EXPECT_TRUE(Shown("Screens/Settings"));
    EXPECT_FALSE(Shown("Screens/MainMenu"));
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Screens/Settings"));
    EXPECT_TRUE(Shown("Screens/MainMenu"));
    Press(Key::Escape);  // the player is blocked under the main menu: nothing pauses
    EXPECT_FALSE(Shown("Screens/PauseMenu"));

    // Play is set up by hand, unblocked and with the menu hidden. Going through StartTheGame would
    // run the day screen first, and Escape does not pause until that sequence ends, about nine
    // seconds in.
    PlayerController::blockGlobal = false;
    ui->mainMenuScreen->SetActive(false);
    Press(Key::Escape);
    EXPECT_TRUE(Shown("Screens/PauseMenu"));
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(ui->crosshair->activeSelf());
    // The same settings screen is now opened from pause, so Escape has to lead back to pause
    // instead of the main menu. Each press closes one layer: settings to pause, then pause to
    // play, and only the second one lifts the block.
    ClickOn("Screens/PauseMenu/Buttons/Settings");
    EXPECT_TRUE(Shown("Screens/Settings"));
    EXPECT_FALSE(Shown("Screens/PauseMenu"));
    Press(Key::Escape);
    EXPECT_TRUE(Shown("Screens/PauseMenu"));
    EXPECT_TRUE(Blocked()) << "settings leave the block as it was";
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Screens/PauseMenu"));
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(ui->crosshair->activeSelf());
    EXPECT_TRUE(Screen::cursorLocked()) << "the cursor is captured in play";
}

TEST_F(Screens, TheCookbookClosesOnTheNextInteractPressOrEscapeWithoutPausing) {
    PlayerController::blockGlobal = false;
    ui->mainMenuScreen->SetActive(false);
    // Opened by the interact press of this frame (the cookbook prop answers the player's press).
    sim.input().Tap(Key::Q);
    // One frame is stepped so that the Q press is taken before the book opens. The frames after
    // OpenCookBook then show that this same press is not read as the one that closes it.
    sim.Step();
    ui->OpenCookBook();
    sim.Step(3);
    EXPECT_TRUE(Shown("Screens/CookBook")) << "the opening press does not close it";
    EXPECT_TRUE(Blocked());
    Press(Key::Q);
    EXPECT_FALSE(Shown("Screens/CookBook"));
    EXPECT_FALSE(Blocked());

    ui->OpenCookBook();  // opened some other way: the next Q still closes it
    sim.Step(2);
    Press(Key::Q);
    EXPECT_FALSE(Shown("Screens/CookBook"));

    // Escape has two possible meanings here, closing the book and opening the pause menu. One
    // press must do only the first, so both screens are checked after it.
    ui->OpenCookBook();
    sim.Step();
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Screens/CookBook"));
    EXPECT_FALSE(Shown("Screens/PauseMenu")) << "the Escape that closes the book does not pause";
    EXPECT_FALSE(Blocked());
}

// Both loads run in the same harness, so its preferences live on while the scene and its widgets
// are built anew. Values read after the second LoadKiosk therefore come from storage and not from
// the old sliders.
TEST_F(Screens, VolumeAndSensitivityPersistAndContinueShowsOnceADayIsStored) {
    // No save or apply step follows: changing a slider's value must by itself store it, refresh
    // the text beside it and reach the player.
    ui->musicSlider->SetValue(0.5f);
    ui->sensitivitySlider->SetValue(2.25f);
    EXPECT_NEAR(sim.preferences().GetFloat(PreferenceKey::volumePref), 0.5f, 1e-6f);
    EXPECT_EQ(ui->sensitivityValueText->text, "2.25");
    EXPECT_FLOAT_EQ(PlayerController::instance->mouseSensitivity, 2.25f);
    ClickOn("Screens/MainMenu/Buttons/NewGame");
    // The fallback of -1 tells a stored day 0 from no stored day at all; with a fallback of 0 the
    // check would pass even if New Game stored nothing.
    EXPECT_EQ(sim.preferences().GetInt(PreferenceKey::currentDay, -1), 0);

    // LoadKiosk also fetches ui again, which is needed because the old controller belongs to the
    // scene being replaced.
    LoadKiosk();
    EXPECT_FLOAT_EQ(ui->musicSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(ui->sensitivitySlider->value(), 2.25f);
    EXPECT_EQ(ui->sensitivityValueText->text, "2.25");
    EXPECT_FLOAT_EQ(PlayerController::instance->mouseSensitivity, 2.25f);
    EXPECT_TRUE(Shown("Screens/MainMenu/Buttons/Continue"));

    // Stored days count from 0 and captions from 1, so a stored 2 has to come up as day 3.
    sim.preferences().SetInt(PreferenceKey::currentDay, 2);
    ClickOn("Screens/MainMenu/Buttons/Continue");
    EXPECT_EQ(GameManager::instance->currentDay, 2);
    EXPECT_EQ(GameManager::instance->currentCustomer, 0);
    // The caption is typed after the fade to black, so it is waited for. Comparing with the whole
    // text lets the wait pass over the empty caption and any partly typed one.
    ASSERT_TRUE(sim.RunUntil([&] { return Caption() == "第 3 天"; }, 5.0f));
}

}  // namespace
}  // namespace ng::test
