/*
 * Turns pointer enter and pointer down into reactions; skipHover silences only the first, so
 * presses are still reported.
 */
#include "ui/ButtonHelper.h"

#include "core/ReactionId.h"
#include "story/ReactionController.h"

namespace ng {

void ButtonHelper::OnPointerEnter(PointerEvent&) {
    if (!skipHover) ReactionController::Invoke(ReactionId::UiButtonPlay);
}

void ButtonHelper::OnPointerDown(PointerEvent&) {
    ReactionController::Invoke(ReactionId::UiButtonPress);
}

}  // namespace ng
