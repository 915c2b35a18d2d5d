/*
 * Shows the payment and renews the loose kitchen items, both through scene references that may be
 * unset.
 */
#include "shift/GameManager.h"

#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "story/DialogController.h"
#include "story/ReactionController.h"

namespace ng {

void GameManager::ShowCoins(float delay) {
    if (delay > 0.0f)
        CallLater("ShowCoinInvoke", delay);
    else
        ShowCoinInvoke();
}

void GameManager::ShowCoinInvoke() {
    // Cleared even when no coins object is set; otherwise DialogController would go on ignoring
    // the presses that dismiss a line.
    DialogController::blockSkipDialog = false;
    if (SceneObject* shown = coins.get()) shown->SetActive(true);
}

void GameManager::SpawnNewGrabObjects() {
    const ReactionController* reactions = ReactionController::instance.get();
    SceneObject* holder = reactions ? reactions->reactionObjectHolder.get() : nullptr;
    // Leaving before anything is destroyed keeps the old set in place when there is no holder or
    // template to make a new one.
    if (!holder || !grabObjectsTemplate) return;
    // The fresh set takes the old one's name, so the paths into the loose items stay the same.
    std::string name;
    // The name is copied first because the old object is destroyed before the new one is spawned.
    if (SceneObject* old = currentGrabObjects.get()) {
        name = old->name();
        old->scene().Destroy(old);
    }
    currentGrabObjects = Spawn(*grabObjectsTemplate, holder->transform().position(),
                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &holder->transform());
    if (SceneObject* fresh = currentGrabObjects.get(); fresh && !name.empty()) fresh->SetName(name);
}

}  // namespace ng
