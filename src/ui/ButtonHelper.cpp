#include "ui/ButtonHelper.h"

#include "core/ReactionId.h"
#include "ui/Reactions.h"

namespace ng {

void ButtonHelper::OnPointerEnter(PointerEvent&) {
    if (!skipHover) RaiseReaction(ReactionId::UiButtonPlay);
}

void ButtonHelper::OnPointerDown(PointerEvent&) {
    RaiseReaction(ReactionId::UiButtonPress);
}

}  // namespace ng
