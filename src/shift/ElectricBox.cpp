/*
 * Forwards a press to the story as reactions, the day's own first and the general one after it;
 * without a GameManager day 0 is used.
 */
#include "shift/ElectricBox.h"

#include "core/ReactionId.h"
#include "shift/GameManager.h"
#include "story/ReactionController.h"

namespace ng {

void ElectricBox::PressVirtual() {
    const GameManager* manager = GameManager::instance.get();
    ReactionController::Invoke(ReactionId::TurnOnLightsOnDay(manager ? manager->currentDay : 0));
    ReactionController::Invoke(ReactionId::TurnOnLights);
    if (gameEnded) ReactionController::Invoke(ReactionId::EndGameCutscene);
}

}  // namespace ng
