// How the screens look: every text on every screen fits its box (no clipped Chinese) on a
// landscape monitor, a long phone and a narrow portrait window; and each screen drawn by the real
// renderer over the kiosk, kept as a picture in the build folder for a person to look at
// (ScreensLook.*.png).
#include <gtest/gtest.h>

#include "console/Console.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "engine/window/Screen.h"
#include "player/PlayerController.h"
#include "support/RenderFixture.h"
#include "ui/UIController.h"

namespace ng {
namespace {

// The screens a player can bring up, each reached from the main menu as a player would.
enum class Shown { MainMenu, Settings, Pause, NextDay, CookBook, Console, HoverText };

void Bring(SimHarness& sim, Shown screen) {
    UIController& ui = *UIController::instance;
    switch (screen) {
        case Shown::MainMenu:
            break;
        case Shown::Settings:
            ui.OpenSettings();
            break;
        case Shown::Pause:
            ui.mainMenuScreen->SetActive(false);
            PlayerController::blockGlobal = false;
            ui.PauseGame();
            break;
        case Shown::NextDay:
            ui.StartTheGame();
            sim.RunUntil([&] { return ui.fadeScreenTextNormal->text == UIController::DayCaption(0); }, 5.0f);
            break;
        case Shown::CookBook:
            ui.mainMenuScreen->SetActive(false);
            PlayerController::blockGlobal = false;
            ui.OpenCookBook();
            break;
        case Shown::HoverText:  // in play, looking at the lit counter
            ui.StartTheGame();
            sim.RunUntil([] { return !PlayerController::blockGlobal; }, 10.0f);
            // Down onto the paper cup in the middle of the counter: the player names it.
            sim.input().SetAxis("Mouse Y", -15.0f / PlayerController::instance->mouseSensitivity);
            sim.Step();
            sim.input().SetAxis("Mouse Y", 0.0f);
            break;
        case Shown::Console:
            Console::instance->ToggleConsole();
            Log::Info("<color=green>Reaction with id = TurnOffMusic invoked!</color>");
            Console::instance->inputField->SetText("gravity 9.81");
            Console::instance->Submit();
            Console::instance->inputField->SetText("re");
            break;
    }
    sim.Step(30);
}

constexpr Shown kAllScreens[] = {Shown::MainMenu, Shown::Settings, Shown::Pause,    Shown::NextDay,
                                 Shown::CookBook, Shown::Console,  Shown::HoverText};

TEST(ScreensFit, EveryTextFitsItsBoxOnEveryScreenShape) {
    const glm::ivec2 windows[] = {{1280, 720}, {2400, 1080}, {720, 1280}, {400, 700}};
    for (const glm::ivec2 window : windows) {
        for (const Shown screen : kAllScreens) {
            Screen::SetHeadless(window.x, window.y, {{window.x, window.y, 60}});
            SimHarness sim;
            ASSERT_TRUE(sim.LoadScene("kiosk"));
            sim.Step(30);
            Bring(sim, screen);
            for (const char* root : {"Screens", "Console"})
                for (Text* text : sim.scene().Find(root)->GetComponentsInChildren<Text>()) {
                    const UiRect* rect = text->rect();
                    if (!text->object().activeInHierarchy() || text->text.empty() || !rect) continue;
                    const glm::vec2 box = rect->size();
                    const std::string where = std::to_string(window.x) + "x" + std::to_string(window.y) +
                                              " " + text->object().name() + " \"" + text->text.substr(0, 30) +
                                              "\"";
                    EXPECT_LE(text->preferredHeight(), box.y + 1.0f) << where;
                    if (!text->wrap) {
                        EXPECT_LE(text->preferredWidth(), box.x + 1.0f) << where;
                    }
                    const glm::vec2 lo = rect->canvasMin(), hi = rect->canvasMax();
                    const glm::vec2 canvas = rect->canvas()->size();
                    EXPECT_TRUE(lo.x >= -0.5f && lo.y >= -0.5f && hi.x <= canvas.x + 0.5f &&
                                hi.y <= canvas.y + 0.5f)
                        << where << " lies off the screen";
                }
            PlayerController::blockGlobal = true;
        }
    }
    Screen::SetHeadless(1280, 720, {{1920, 1080, 60}, {1280, 720, 60}});
}

class ScreensLook : public RenderFixture, public ::testing::WithParamInterface<Shown> {};

TEST_P(ScreensLook, DrawnOverTheKiosk) {
    Open(1280, 720);
    ASSERT_TRUE(sim_->LoadScene("kiosk"));
    sim_->Step(30);
    Bring(*sim_, GetParam());
    const Image image = RenderFrames(2);
    Keep(image);
    // Something is drawn: the menus are not a black frame.
    float brightest = 0.0f;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8) brightest = std::max(brightest, Pixel(image, x, y).r);
    EXPECT_GT(brightest, 0.5f);
    PlayerController::blockGlobal = true;
}

std::string ScreenName(const ::testing::TestParamInfo<Shown>& info) {
    constexpr const char* kNames[] = {"MainMenu", "Settings", "Pause",    "NextDay",
                                      "CookBook", "Console",  "HoverText"};
    return kNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, ScreensLook, ::testing::ValuesIn(kAllScreens), ScreenName);

}  // namespace
}  // namespace ng
