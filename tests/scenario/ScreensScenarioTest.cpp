// The game from its first screen, through the player's own input only: the main menu fades in,
// the settings are changed by dragging their sliders, a new game types the first day and hands
// over the kiosk, Escape pauses and resumes, and the way back to the main menu reloads the scene
// with the settings restored and the stored day offered. A second run types console commands.
#include <gtest/gtest.h>

#include "console/Console.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/window/Screen.h"
#include "ui/ScreensFixture.h"

namespace ng::test {
namespace {

class ScreensScenario : public ScreensFixture {
  protected:
    void SetUp() override {}  // the scene starts inside the test, to watch the menu come in

    glm::vec2 PointIn(const std::string& path, float fractionX) {
        const glm::vec4 r = Find(path)->GetComponent<UiRect>()->pixelRect();
        return {r.x + r.z * fractionX, r.y + r.w / 2};
    }
    // Presses on the slider's track, drags along it and lets go at `fraction` of its length.
    void Drag(const std::string& path, float fromFraction, float toFraction) {
        sim.input().SetPointer(PointIn(path, fromFraction));
        sim.Step();
        sim.input().HoldPointer();
        sim.Step();
        for (int step = 1; step <= 5; ++step) {
            const float f = fromFraction + (toFraction - fromFraction) * float(step) / 5.0f;
            sim.input().SetPointer(PointIn(path, f));
            sim.Step();
        }
        sim.input().ReleasePointer();
        sim.Step(2);
    }
};

TEST_F(ScreensScenario, FromTheMainMenuIntoTheFirstNightAndBackWithTheSettingsKept) {
    ASSERT_TRUE(sim.LoadScene("kiosk"));
    ui = UIController::instance.get();
    sim.Step();
    EXPECT_GT(FadeOpacity(), 0.8f) << "the menu comes out of black";
    ASSERT_TRUE(sim.RunUntil([&] { return FadeOpacity() == 0.0f; }, 1.0f));
    EXPECT_TRUE(Shown("Screens/MainMenu"));
    EXPECT_FALSE(Shown("Screens/MainMenu/Buttons/Continue"));

    ClickOn("Screens/MainMenu/Buttons/Settings");
    Drag("Screens/Settings/Panel/Volume/Track", 0.9f, 0.5f);
    Drag("Screens/Settings/Panel/Sensitivity/Track", 0.3f, 0.6f);
    const float volume = ui->musicSlider->value();
    const float sensitivity = ui->sensitivitySlider->value();
    EXPECT_NEAR(volume, 0.5f, 0.02f);
    EXPECT_NEAR(sensitivity, 0.1f + 3.9f * 0.6f, 0.05f);
    EXPECT_EQ(ui->sensitivityValueText->text.size(), 4u) << ui->sensitivityValueText->text;
    ClickOn("Screens/Settings/Panel/Back");
    EXPECT_TRUE(Shown("Screens/MainMenu"));

    ClickOn("Screens/MainMenu/Buttons/NewGame");
    ASSERT_TRUE(sim.RunUntil([&] { return Caption() == "第 1 天"; }, 3.0f));
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(sim.RunUntil([] { return !Blocked(); }, 6.0f)) << "the day screen hands over the kiosk";
    EXPECT_TRUE(Screen::cursorLocked());
    ASSERT_TRUE(sim.RunUntil([&] { return !ui->fadeNextDayScreenCor.running(); }, 5.0f));

    Press(Key::Escape);
    EXPECT_TRUE(Shown("Screens/PauseMenu"));
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(Screen::cursorLocked()) << "the cursor is free over the pause menu";
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Screens/PauseMenu"));
    EXPECT_FALSE(Blocked());

    Press(Key::Escape);
    ClickOn("Screens/PauseMenu/Buttons/MainMenu");
    const Ref<UIController> before = ui;
    ASSERT_TRUE(sim.RunUntil([&] { return !before; }, 2.0f)) << "the scene reloads";
    ui = UIController::instance.get();
    sim.Step(30);
    EXPECT_TRUE(Shown("Screens/MainMenu"));
    EXPECT_TRUE(Shown("Screens/MainMenu/Buttons/Continue"));
    EXPECT_FLOAT_EQ(ui->musicSlider->value(), volume);
    EXPECT_FLOAT_EQ(ui->sensitivitySlider->value(), sensitivity);
    EXPECT_FLOAT_EQ(PlayerController::instance->mouseSensitivity, sensitivity);
}

TEST_F(ScreensScenario, TheConsoleAnswersTypedCommands) {
    LoadKiosk();
    ClickOn("Console/Toggle");
    ASSERT_TRUE(Shown("Console/Holder"));
    auto type = [&](const char* command) {
        sim.input().Type(command);
        sim.Step();
        sim.input().Tap(Key::Return);
        sim.Step(2);
    };
    type("gravity 9.81");
    type("walkSpeed 5 ");
    type("add 1 2");
    type("endWave");
    std::vector<std::string> lines;
    for (Transform* line : Console::instance->contentObj->transform().children())
        lines.push_back(line->object().GetComponent<Text>()->text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - 3, lines.end()),
        (std::vector<std::string>{"Gravity set to = 9.81", "Unknown command: walkSpeed 5", "Wave ended"}));
    type("clear");
    EXPECT_EQ(Console::instance->contentObj->transform().childCount(), 0);
    type("close");
    EXPECT_FALSE(Shown("Console/Holder"));
}

}  // namespace
}  // namespace ng::test
