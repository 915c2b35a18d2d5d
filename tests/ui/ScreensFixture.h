#pragma once
// The kiosk scene with its real screens, stepped at 50 frames a second, and the few ways a
// player reaches them: clicking a widget where it is drawn, pressing keys.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "audio/AudioController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Text.h"
#include "player/PlayerController.h"
#include "support/SimHarness.h"
#include "ui/UIController.h"

namespace ng::test {

class ScreensFixture : public ::testing::Test {
  protected:
    SimHarness sim{SimOptions{.frameSeconds = 0.02f}};
    UIController* ui = nullptr;

    void SetUp() override { LoadKiosk(); }
    void TearDown() override { PlayerController::blockGlobal = true; }

    // Loads (or reloads) the kiosk and lets the main menu fade in.
    void LoadKiosk() {
        ASSERT_TRUE(sim.LoadScene("kiosk")) << ::testing::PrintToString(sim.errors());
        sim.Step(30);
        ui = UIController::instance.get();
        ASSERT_NE(ui, nullptr);
    }

    SceneObject* Find(const std::string& path) {
        SceneObject* object = sim.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    bool Shown(const std::string& path) {
        SceneObject* object = Find(path);
        return object && object->activeInHierarchy();
    }

    // A click at the middle of the widget as it is drawn, released in the frame after.
    void ClickOn(const std::string& path) {
        SceneObject* object = Find(path);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << path << " is not on screen";
        const glm::vec4 r = object->GetComponent<UiRect>()->pixelRect();
        sim.input().Click({r.x + r.z / 2, r.y + r.w / 2});
        sim.Step(3);
    }
    void Press(Key key) {
        sim.input().Tap(key);
        sim.Step(2);
    }
    // Runs until `seconds` of game time have passed since `start`.
    void RunTo(float start, float seconds) {
        while (Time::time() - start < seconds - 1e-4f) sim.Step();
    }

    float FadeOpacity() const { return ui->fadeScreen->alpha; }
    bool FadeCatchesInput() const { return ui->fadeScreen->blocksRaycasts; }
    const std::string& Caption() const { return ui->fadeScreenTextNormal->text; }
    float SoundLevel() const { return AudioController::instance->GetMasterLevel(); }
    static bool Blocked() { return PlayerController::blockGlobal; }
};

}  // namespace ng::test
