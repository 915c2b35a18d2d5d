#include "ui/UIController.h"

#include "core/EventName.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Text.h"
#include "publisher/EventCenter.h"

namespace ng {
namespace {

void SetShown(const Ref<SceneObject>& widget, bool shown) {
    if (SceneObject* object = widget.get()) object->SetActive(shown);
}

bool IsShown(const Ref<SceneObject>& widget) {
    const SceneObject* object = widget.get();
    return object && object->activeSelf();
}

}  // namespace

void UIController::OnCreate() {
    SceneInstance<UIController>::OnCreate();
    ScreenRequests::SetCurrent(this);
}

void UIController::SetInteractableInfoText(const std::string& text) {
    if (Text* hoverText = interactableInfoText.get()) hoverText->text = text;
}

void UIController::SetInteractableInfoTextActive(bool b) {
    if (IsShown(crosshairFill) == b) return;
    if (Text* hoverText = interactableInfoText.get()) {
        hoverText->object().SetActive(b);
        if (!b) hoverText->text.clear();
    }
    SetShown(crosshairFill, b);
}

void UIController::ForceDisableInteractText() {
    if (Text* hoverText = interactableInfoText.get()) {
        hoverText->object().SetActive(false);
        hoverText->text.clear();
    }
    SetShown(crosshairFill, false);
}

void UIController::SetCrosshairFill(bool b) {
    SetShown(crosshairFill, b);
}

void UIController::SetCrosshair(bool b) {
    EventCenter::Instance().TriggerEventListener(b ? EventName::ShowJoystick : EventName::HideJoystick);
    SetShown(crosshair, b);
}

void UIController::SetButtonsHint(bool b, bool secondB) {
    EventCenter& events = EventCenter::Instance();
    events.TriggerEventListener(b ? EventName::ShowDropButton : EventName::HideDropButton);
    events.TriggerEventListener(secondB ? EventName::ShowUseButton : EventName::HideUseButton);
    SetShown(buttonsHint, b);
    SetShown(useButton, secondB);
}

}  // namespace ng
