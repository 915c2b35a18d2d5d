#pragma once
// The kiosk scene played through the player's own input: the mouse turns the view, the axes
// walk, the keys act. Scenario tests derive from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Angles.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Text.h"
#include "player/PlayerController.h"
#include "support/SimHarness.h"
#include "ui/UIController.h"

namespace ng {

class KioskScenario : public ::testing::Test {
  protected:
    explicit KioskScenario(SimOptions options = {}) : sim(options) {}

    SimHarness sim;
    PlayerController* player = nullptr;
    CharacterMover* mover = nullptr;
    Camera* camera = nullptr;
    Text* hoverText = nullptr;

    void SetUp() override {
        ASSERT_TRUE(sim.LoadScene("kiosk")) << ::testing::PrintToString(sim.errors());
        sim.Step(30);  // items settle on their shelves, the main menu fades in
        UIController::instance->StartTheGame();
        ASSERT_TRUE(sim.RunUntil([] { return !PlayerController::blockGlobal; }, 10.0f))
            << "the first day's screen hands the kiosk to the player";
        player = PlayerController::instance.get();
        ASSERT_NE(player, nullptr);
        mover = player->object().GetComponent<CharacterMover>();
        camera = player->mainCamera.get();
        hoverText = UIController::instance->interactableInfoText.get();
    }
    void TearDown() override { PlayerController::blockGlobal = true; }

    template <class T = SceneObject>
    T* Find(const std::string& path) {
        SceneObject* object = sim.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return object ? object->GetComponent<T>() : nullptr;
    }

    float Yaw() const { return player->transform().eulerAngles().y; }
    float Pitch() const { return ConvertAngle(camera->transform().localEulerAngles().x); }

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

    // Faces the spot and walks there at full speed, then stands still.
    bool WalkTo(float x, float z) {
        const glm::vec3 at = player->transform().position();
        LookAt({x, camera->transform().position().y, z});
        sim.input().SetAxis("Vertical", 1);
        const bool arrived = sim.RunUntil(
            [&] {
                const glm::vec3 p = player->transform().position();
                return std::hypot(p.x - x, p.z - z) < 0.06f;
            },
            std::hypot(at.x - x, at.z - z) / player->movementSpeed + 1.0f);
        sim.input().SetAxis("Vertical", 0);
        sim.Step(3);
        return arrived;
    }

    bool Played(const std::string& clip) {
        const auto& played = sim.engine().Find<AudioDevice>()->played();
        return std::any_of(played.begin(), played.end(),
                           [&](const PlayedSound& s) { return s.clip == clip; });
    }
    const std::string& FootstepClip() const { return player->stepsAudio->clip->name(); }
};

}  // namespace ng
