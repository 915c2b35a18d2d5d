// The fade screen's sequences on the kiosk's real screens, sampled as tables of time → opacity,
// caption, sound level and block; samples keep clear of the moments where a step changes.
#include <gtest/gtest.h>

#include <optional>

#include "engine/app/ScriptedPhoneHost.h"
#include "engine/core/Engine.h"
#include "shift/GameManager.h"
#include "ui/ScreensFixture.h"

namespace ng::test {
namespace {

using TimedScreens = ScreensFixture;

// One row of a sequence's timetable: what the screen, the sound and the block should be at a given
// moment.
struct Sample {
    float at;                    // seconds after the sequence began
    float opacity;               // of the fade screen, within 0.06
    const char* caption;         // the fade screen's text
    std::optional<float> sound;  // the sound level in dB, within 1 dB, where it is steady
    bool blocked;
};

void ExpectSample(const Sample& s, float opacity, const std::string& caption, float sound, bool blocked) {
    // The rows of a table share the checks below, so the trace adds the sample's time to a failure
    // message to tell which row it was.
    SCOPED_TRACE(testing::Message() << "at " << s.at << " s");
    // A fade that passes 0.5 at 0.2 s moves 2.5 a second, or 0.05 in a frame of 0.02 s, so the
    // tolerance lets a value be one frame early or late.
    EXPECT_NEAR(opacity, s.opacity, 0.06f);
    EXPECT_EQ(caption, s.caption);
    if (s.sound) {
        EXPECT_NEAR(sound, *s.sound, 1.0f);
    }
    EXPECT_EQ(blocked, s.blocked);
}

TEST_F(TimedScreens, TheMainMenuFadesInOverHalfSound) {
    // Loaded directly and not through LoadKiosk, which steps 0.6 s and would run past the whole
    // fade. SetUp's scene is replaced, so ui has to be fetched again.
    ASSERT_TRUE(sim.LoadScene("kiosk"));
    ui = UIController::instance.get();
    const float start = Time::time();
    const Sample samples[] = {
        {0.02f, 0.95f, "", std::nullopt, true},
        {0.2f, 0.5f, "", std::nullopt, true},
        {0.6f, 0.0f, "", -10.0f, true},
    };
    for (const Sample& s : samples) {
        RunTo(start, s.at);
        ExpectSample(s, FadeOpacity(), Caption(), SoundLevel(), Blocked());
    }
    EXPECT_FALSE(FadeCatchesInput()) << "the main menu takes the input";
    EXPECT_TRUE(Shown("Screens/MainMenu"));
}

TEST_F(TimedScreens, TheFirstDayScreenTypesTheDayHandsOverAndEndsWithThePhoneCall) {
    // Dropped so that the host's list holds only what starting the day sends. NextDay is checked
    // before any frame is stepped, so the call must come from StartTheGame itself.
    sim.phoneHost().calls.clear();
    ui->StartTheGame();
    const float start = Time::time();
    EXPECT_EQ(sim.phoneHost().methods(), std::vector<std::string>{"NextDay"});
    const Sample samples[] = {
        {0.2f, 0.5f, "", std::nullopt, true},   // fading to black
        {1.0f, 1.0f, "", -80.0f, true},         // black and silent, the player moved to the start
        {3.0f, 1.0f, "第 1 天", -80.0f, true},  // typed after 1.2 s, shown for 2.4 s
        {4.4f, 1.0f, "", std::nullopt, true},   // erased; the sound rises over 1.3 s
        {5.6f, 0.65f, "", 0.0f, false},         // unblocked as the screen clears
        {6.0f, 0.0f, "", 0.0f, false},
    };
    for (const Sample& s : samples) {
        RunTo(start, s.at);
        ExpectSample(s, FadeOpacity(), Caption(), SoundLevel(), Blocked());
        // The exact comparison holds because s.at is the very literal from the table. These checks
        // belong to the black stretch, when the menu is swapped for play and the player is moved
        // out of sight.
        if (s.at == 1.0f) {
            EXPECT_TRUE(sim.LogContains("TurnOffMusic"));
            EXPECT_FALSE(Shown("Screens/MainMenu"));
            EXPECT_TRUE(ui->crosshair->activeSelf());
            const glm::vec3 startSpot = GameManager::instance->startingPos->transform().position();
            EXPECT_LT(glm::distance(PlayerController::instance->transform().position(), startSpot), 0.05f);
        }
    }
    EXPECT_FALSE(FadeCatchesInput());
    EXPECT_TRUE(ui->fadeNextDayScreenCor.running()) << "held for 3 s more";
    // The player is already unblocked at this point, so it is the running sequence that holds
    // Escape back. The two frames Press steps do not shift later samples, since RunTo measures
    // from start.
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Screens/PauseMenu")) << "Escape waits for the screen's end";
    // The times 8.6 s and 9.0 s bracket the end of the sequence: the call must not have come at
    // the first and must have come by the second.
    RunTo(start, 8.6f);
    EXPECT_FALSE(sim.LogContains("PhoneCallStart"));
    RunTo(start, 9.0f);
    EXPECT_TRUE(sim.LogContains("PhoneCallStart")) << "day 1 begins with the phone call";
    EXPECT_FALSE(ui->fadeNextDayScreenCor.running());
    // The same key now pauses, which shows that the earlier press was refused because of the
    // sequence and not for some other reason.
    Press(Key::Escape);
    EXPECT_TRUE(Shown("Screens/PauseMenu"));
}

TEST_F(TimedScreens, TheCreditsStayBlackSixSecondsThenTypeAndReloadTheScene) {
    sim.phoneHost().calls.clear();
    ui->EndCredit();
    // No frame has been stepped since EndCredit, so the screen is set to black in the call and not
    // faded there.
    EXPECT_FLOAT_EQ(FadeOpacity(), 1.0f) << "black at once";
    const float start = Time::time();
    const Sample samples[] = {
        {5.9f, 1.0f, "", std::nullopt, true},
        {7.0f, 1.0f, "游戏结束", std::nullopt, true},
        {9.3f, 1.0f, "", std::nullopt, true},
        {12.0f, 1.0f, "感谢你的游玩!", std::nullopt, true},
    };
    for (const Sample& s : samples) {
        RunTo(start, s.at);
        ExpectSample(s, FadeOpacity(), Caption(), SoundLevel(), Blocked());
        if (s.at == 5.9f) {
            EXPECT_TRUE(sim.phoneHost().calls.empty()) << "the advert comes with the first text";
        }
    }
    EXPECT_EQ(sim.phoneHost().methods(), std::vector<std::string>{"OpenWin"});
    // The Ref turns false once its controller is destroyed, so it can tell a reload. The plain ui
    // pointer cannot and is stale afterwards, which is why the last check goes through
    // UIController::instance.
    const Ref<UIController> before = ui;
    RunTo(start, 20.0f);
    EXPECT_TRUE(before) << "still the same scene at 20 s";
    RunTo(start, 21.0f);
    EXPECT_FALSE(before) << "reloaded";
    EXPECT_TRUE(UIController::instance && UIController::instance->mainMenuScreen->activeSelf());
}

// The first Escape opens the pause menu, whose button starts the fade. ClickOn steps 3 frames and
// the second Escape 2, so the opacity is read 0.1 s into the fade, before the reload. The 25
// frames after that add 0.5 s, enough to reach black and load the scene again.
TEST_F(TimedScreens, BackToTheMainMenuFadesOutSilencesAndReloads) {
    PlayerController::blockGlobal = false;
    ui->mainMenuScreen->SetActive(false);
    Press(Key::Escape);
    ClickOn("Screens/PauseMenu/Buttons/MainMenu");
    // Taken before the reload, while the old controller still exists, so that its end can be seen
    // below.
    const Ref<UIController> before = ui;
    Press(Key::Escape);
    EXPECT_TRUE(Shown("Screens/PauseMenu")) << "Escape does nothing while the fade runs";
    EXPECT_GT(FadeOpacity(), 0.0f);
    sim.Step(25);
    EXPECT_FALSE(before) << "reloaded once black";
    ui = UIController::instance.get();
    EXPECT_TRUE(Shown("Screens/MainMenu"));
    EXPECT_FALSE(Shown("Screens/PauseMenu"));
}

}  // namespace
}  // namespace ng::test
