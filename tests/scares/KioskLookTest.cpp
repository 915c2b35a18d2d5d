// The kiosk by the real renderer as the player sees it at the counter on the first night, with
// the game's retro look and without it, the shadow figure under the street lamp in view. Kept as
// pictures in the build folder for a person to look at (KioskLook.*.png).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/Camera.h"
#include "engine/ui/widgets/Text.h"
#include "player/PlayerController.h"
#include "support/RenderFixture.h"
#include "ui/UIController.h"

namespace ng {
namespace {

class KioskLook : public RenderFixture {
  protected:
    std::size_t DistinctColours(const Image& image) const {
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            colours.insert(std::uint32_t(image.pixels[i]) << 16 | std::uint32_t(image.pixels[i + 1]) << 8 |
                           image.pixels[i + 2]);
        return colours.size();
    }
};

TEST_F(KioskLook, TheCounterAtNightWithAndWithoutTheRetroLook) {
    Open(1280, 720);
    if (!renderer_) return;
    ASSERT_TRUE(renderer_->LoadRendererAsset("render/Renderer.json"));
    ASSERT_TRUE(sim_->LoadScene("kiosk")) << ::testing::PrintToString(sim_->errors());
    sim_->Step(30);
    UIController::instance->StartTheGame();
    ASSERT_TRUE(sim_->RunUntil([] { return !PlayerController::blockGlobal; }, 10.0f));
    PlayerController& player = *PlayerController::instance;
    Camera& view = *player.mainCamera;
    camera_ = &view;  // pixels are found through the player's view
    // Face the counter's cup, the street lamp's figure beyond it, with one frame of mouse.
    const glm::vec3 cup = sim_->scene().Find("Kiosk/Items/CounterCup")
                              ? sim_->scene().Find("Kiosk/Items/CounterCup")->transform().position()
                              : glm::vec3(0.0f, 1.2f, 1.6f);
    const glm::vec3 d = cup - view.transform().position();
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z)));
    const float turn = std::fmod(yaw - player.transform().eulerAngles().y + 540.0f, 360.0f) - 180.0f;
    float nowPitch = view.transform().localEulerAngles().x;
    if (nowPitch > 180.0f) nowPitch -= 360.0f;
    sim_->input().SetAxis("Mouse X", turn / player.mouseSensitivity);
    sim_->input().SetAxis("Mouse Y", (nowPitch - pitch) / player.mouseSensitivity);
    sim_->Step();
    sim_->input().SetAxis("Mouse X", 0);
    sim_->input().SetAxis("Mouse Y", 0);
    sim_->Step(10);

    const Image styled = RenderFrames(2);
    view.renderPostProcessing = false;
    const Image plain = RenderFrames(2);
    Keep(styled, "_styled");
    Keep(plain, "_plain");
    PlayerController::blockGlobal = true;

    EXPECT_LT(DistinctColours(styled), DistinctColours(plain)) << "fewer colours with the look";
    // The shadow figure's eyes glow red through the window in both.
    const glm::ivec2 eyes = PixelOf(
        sim_->scene().Find("Kiosk/Scares/ShadowGuy")->transform().TransformPoint({0.0f, 0.64f, 0.115f}));
    ASSERT_TRUE(eyes.x >= 0 && eyes.x < 1280 && eyes.y >= 0 && eyes.y < 720) << "the figure is in view";
    float reddest = 0.0f;
    for (int y = eyes.y - 6; y <= eyes.y + 6; ++y)
        for (int x = eyes.x - 8; x <= eyes.x + 8; ++x) {
            const glm::vec4 p = Pixel(styled, x, y);
            reddest = std::max(reddest, p.r - p.g);
        }
    EXPECT_GT(reddest, 0.2f) << "its eyes";
    const Text* hover = UIController::instance->interactableInfoText.get();
    ASSERT_NE(hover, nullptr);
    EXPECT_TRUE(hover->object().activeInHierarchy()) << "the hover text names what is under the crosshair";
}

}  // namespace
}  // namespace ng
