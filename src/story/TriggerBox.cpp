/*
 * Checks that the entering object is the player's, then raises the reaction before switching its
 * own object off.
 */
#include "story/TriggerBox.h"

#include "core/PlayerLocator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "story/ReactionController.h"

namespace ng {

void TriggerBox::OnTriggerEntry(Collider& other) {
    if (&other.object() != PlayerLocator::object.get()) return;
    ReactionController::Invoke(reactionName);
    object().SetActive(false);
}

}  // namespace ng
