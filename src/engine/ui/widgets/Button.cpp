/*
 * Passes a click on to the onClick listeners while the button is interactable.
 */
#include "engine/ui/widgets/Button.h"

namespace ng {

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace ng
