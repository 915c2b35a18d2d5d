#include "autoplay/BotSenses.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Text.h"
#include "player/PlayerController.h"
#include "ui/UIController.h"

namespace ng {

glm::vec2 AnglesToward(const glm::vec3& eye, const glm::vec3& point) {
    const glm::vec3 d = point - eye;
    return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z)))};
}

float WrapDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

Scene& BotSenses::scene() const {
    return engine_.scene();
}

bool BotSenses::present() const {
    const PlayerController* player = PlayerController::instance.get();
    return player && player->mainCamera;
}

glm::vec3 BotSenses::eye() const {
    return PlayerController::instance->mainCamera->transform().position();
}

glm::vec3 BotSenses::body() const {
    return PlayerController::instance->transform().position();
}

float BotSenses::yaw() const {
    const glm::vec3 f = PlayerController::instance->mainCamera->transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

float BotSenses::pitch() const {
    const glm::vec3 f = PlayerController::instance->mainCamera->transform().forward();
    return glm::degrees(std::asin(std::clamp(-f.y, -1.0f, 1.0f)));
}

std::string BotSenses::hoverText() const {
    const UIController* ui = UIController::instance.get();
    const Text* text = ui ? ui->interactableInfoText.get() : nullptr;
    return text && text->object().activeInHierarchy() ? text->text : std::string();
}

bool BotSenses::holding() const {
    const UIController* ui = UIController::instance.get();
    const SceneObject* hint = ui ? ui->buttonsHint.get() : nullptr;
    return hint && hint->activeInHierarchy();
}

SceneObject* BotSenses::Find(const std::string& nameOrPath) const {
    return engine_.scene().Find(nameOrPath);
}

}  // namespace ng
