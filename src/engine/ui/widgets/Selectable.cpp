/*
 * Works out whether a widget can be used and tints its target graphic to match; the pointer
 * handlers only set flags, which show at the next RefreshVisuals.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace ng {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    const UiRect* r = object().GetComponent<UiRect>();
    return !r || r->groupsInteractable();
}

Graphic* Selectable::ResolvedTarget() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().GetComponent<Graphic>();
}

void Selectable::RefreshVisuals() {
    Graphic* target = ResolvedTarget();
    if (!target) return;
    // The first match wins: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable())
        target->tint = colors.disabled;
    else if (pressed_)
        target->tint = colors.pressed;
    else if (hovered_)
        target->tint = colors.highlighted;
    else
        target->tint = colors.normal;
}

// Clears both flags so that a reactivated widget does not start out tinted as hovered or pressed.
void Selectable::OnDeactivate() {
    hovered_ = false;
    pressed_ = false;
}

}  // namespace ng
