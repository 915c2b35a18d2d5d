#pragma once
// The kiosk scene played through the player's own input: the mouse turns the view, the axes
// walk, the keys act. Scenario tests derive from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Angles.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/ImageFile.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "player/GrabObject.h"
#include "player/PlayerController.h"
#include "support/SimHarness.h"
#include "ui/UIController.h"

namespace ng {

// A hidden window for a scenario that draws pictures, opened before the scenario's engine, which
// draws into it, and closed after it. Not wanted: no window, and the engine runs headless.
struct WithPictureWindow {
    std::unique_ptr<Window> window;
    explicit WithPictureWindow(bool wanted) {
        if (!wanted) return;
        Window::Options options;
        options.width = 960;
        options.height = 540;
        options.hidden = true;
        options.vSync = false;
        std::string error;
        window = Window::Open(options, error);
        if (window) Screen::Attach(window.get());
    }
    ~WithPictureWindow() { Screen::Attach(nullptr); }
};

class KioskScenario : public ::testing::Test {
  protected:
    explicit KioskScenario(SimOptions options = {}) : sim(options), drawn(options.window != nullptr) {}

    static constexpr float kCounterSide = 1.05f;  // as close to the counter as the player gets

    SimHarness sim;
    PlayerController* player = nullptr;
    CharacterMover* mover = nullptr;
    Camera* camera = nullptr;
    Text* hoverText = nullptr;

    // The kiosk as the game has it, from the main menu's new-game button to the first night.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadKiosk());
        sim.Step(60);  // items settle on their shelves, the main menu fades in
        Button* newGame = ButtonCalling("StartTheGame");
        ASSERT_NE(newGame, nullptr);
        const glm::vec4 rect = newGame->object().GetComponent<UiRect>()->pixelRect();
        sim.input().Click({rect.x + rect.z / 2, rect.y + rect.w / 2});
        ASSERT_TRUE(sim.RunUntil([] { return !PlayerController::blockGlobal; }, 15.0f))
            << "the first day's screen hands the kiosk to the player";
        player = PlayerController::instance.get();
        ASSERT_NE(player, nullptr);
        mover = player->object().GetComponent<CharacterMover>();
        camera = player->mainCamera.get();
        hoverText = UIController::instance->interactableInfoText.get();
        // Drawing every frame would take minutes on a software renderer: the view is drawn only
        // for a picture.
        if (drawn) camera->SetEnabled(false);
    }
    void TearDown() override { PlayerController::blockGlobal = true; }

    virtual void LoadKiosk() {
        ASSERT_TRUE(sim.LoadScene("kiosk")) << ::testing::PrintToString(sim.errors());
    }

    template <class T = SceneObject>
    T* Find(const std::string& path) {
        SceneObject* object = sim.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return object ? object->GetComponent<T>() : nullptr;
    }
    Button* ButtonCalling(const std::string& operation) {
        for (SceneObject* root : sim.scene().roots())
            for (Button* button : root->GetComponentsInChildren<Button>())
                for (const AuthoredListener& call : button->onClick.authored)
                    if (call.operation && call.operation->name == operation) return button;
        return nullptr;
    }

    float Yaw() const { return player->transform().eulerAngles().y; }
    float Pitch() const { return ConvertAngle(camera->transform().localEulerAngles().x); }
    float Now() { return sim.engine().clock().time; }

    // Turns the view onto a point with one frame of mouse movement, as a player would.
    void LookAt(const glm::vec3& point) {
        const glm::vec3 d = point - camera->transform().position();
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z)));  // down is positive
        const float sensitivity = player->mouseSensitivity;
        float turn = std::fmod(yaw - Yaw() + 540.0f, 360.0f) - 180.0f;
        sim.input().SetAxis("Mouse X", turn / sensitivity);
        sim.input().SetAxis("Mouse Y", (Pitch() - pitch) / sensitivity);
        sim.Step();
        sim.input().SetAxis("Mouse X", 0);
        sim.input().SetAxis("Mouse Y", 0);
        sim.Step(2);
    }

    // Faces the spot and walks there at full speed, then the last bit slowly so that the player
    // stands within a centimetre of it, as far as the counter lets him: a drop is aimed from there.
    bool WalkTo(float x, float z) {
        const bool arrived = Approach(x, z, 1.0f, 0.06f);
        Approach(x, z, 0.15f, 0.01f);
        return arrived;
    }
    bool Approach(float x, float z, float pace, float within) {
        const glm::vec3 at = player->transform().position();
        if (std::hypot(at.x - x, at.z - z) < within) return true;
        LookAt({x, camera->transform().position().y, z});
        sim.input().SetAxis("Vertical", pace);
        const bool arrived = sim.RunUntil(
            [&] {
                const glm::vec3 p = player->transform().position();
                return std::hypot(p.x - x, p.z - z) < within;
            },
            std::hypot(at.x - x, at.z - z) / (player->movementSpeed * pace) + 1.0f);
        sim.input().SetAxis("Vertical", 0);
        sim.Step(3);
        return arrived;
    }

    GrabObject* Held() const { return player->getGrabObj(); }

    // Looks at the object and presses Q: an item is taken in hand, a box hands out a fresh one.
    GrabObject* Take(SceneObject* target, const glm::vec3& at = glm::vec3(0.0f)) {
        LookAt(target->transform().TransformPoint(at));
        sim.input().Tap(Key::Q);
        sim.Step(25);
        return Held();
    }
    GrabObject* Take(const std::string& path) { return Take(Find(path)); }
    // A box is pressed at the item it shows, above its rim.
    GrabObject* TakeFromBox(const std::string& box) {
        return Take(Find("Kitchen/Boxes/" + box), {0, 0.09f, 0});
    }

    // Steps to where the hand holds the item `lift` above `point`, turns the view so that it
    // does, lets the item settle there and presses L: it drops straight down. The hand is a fixed
    // reach from the eye, so the player's distance sets the height.
    void DropAt(const glm::vec3& point, float lift) {
        const float reach =
            glm::distance(camera->transform().position(), player->grabHolder->transform().position());
        const float height = point.y + lift - camera->transform().position().y;
        const float away = std::sqrt(std::max(0.0f, reach * reach - height * height));
        ASSERT_TRUE(WalkTo(point.x, std::min(point.z - away, kCounterSide)));
        // Held the hand's reach from the eye toward the spot: a little short of it or past it when
        // the step did not end exactly there.
        const glm::vec3 eye = camera->transform().position();
        const glm::vec3 wanted = eye + glm::normalize(point + glm::vec3(0, lift, 0) - eye) * reach;
        ASSERT_LT(glm::length(glm::vec2(wanted.x - point.x, wanted.z - point.z)), 0.05f)
            << "not over the spot";
        ASSERT_GT(wanted.y, point.y) << "not above the spot";
        glm::vec3 aim = wanted;
        for (int i = 0; i < 8; ++i) {
            LookAt(aim);
            const glm::vec3 error = wanted - player->grabHolder->transform().position();
            aim += error * (glm::distance(aim, eye) / reach);
        }
        sim.Step(40);
        sim.input().Tap(Key::L);
        sim.Step(40);
    }

    // Draws this frame and writes it to the file.
    void Picture(const std::string& file) {
        camera->SetEnabled(true);
        sim.Step(2);
        Image image;
        ASSERT_TRUE(sim.engine().Find<Renderer>()->CaptureFrame(image));
        std::string error;
        EXPECT_TRUE(WritePng(file, image, error)) << error;
        camera->SetEnabled(false);
    }

    bool Played(const std::string& clip) {
        const auto& played = sim.engine().Find<AudioDevice>()->played();
        return std::any_of(played.begin(), played.end(),
                           [&](const PlayedSound& s) { return s.clip == clip; });
    }
    const std::string& FootstepClip() const { return player->stepsAudio->clip->name(); }

  private:
    bool drawn;
};

// A kiosk scenario that draws pictures when the environment variable named by
// `picturesVariable` says where they go (a folder or a file, as the scenario reads it), and runs
// headless otherwise.
class PicturedKioskScenario : private WithPictureWindow, public KioskScenario {
  protected:
    explicit PicturedKioskScenario(const char* picturesVariable)
        : WithPictureWindow(std::getenv(picturesVariable) != nullptr),
          KioskScenario(SimOptions{.window = window.get()}),
          pictures(std::getenv(picturesVariable)) {}

    const char* pictures;  // null: no pictures wanted
};

}  // namespace ng
