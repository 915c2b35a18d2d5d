/*
 * Ties six named events to six show or hide methods through one table, walked on activation to
 * subscribe and on deactivation to unsubscribe. The joystick is reached by its position among the
 * children, the buttons through references that may be empty.
 */
#include "publisher/TouchControlsPanel.h"

#include "core/EventName.h"
#include "engine/core/Transform.h"
#include "publisher/EventCenter.h"

namespace ng {
namespace {

struct Listening {
    const char* event;
    void (TouchControlsPanel::*operation)();
};

// Both loops walk this table, so what is added on activation is exactly what is removed later; a
// further event needs only a row here.
constexpr Listening kListening[] = {
    {EventName::ShowJoystick, &TouchControlsPanel::ShowConsole},
    {EventName::HideJoystick, &TouchControlsPanel::HideConsole},
    {EventName::ShowDropButton, &TouchControlsPanel::ShowFX},
    {EventName::HideDropButton, &TouchControlsPanel::HideFX},
    {EventName::ShowUseButton, &TouchControlsPanel::ShowUsed},
    {EventName::HideUseButton, &TouchControlsPanel::HideUsed},
};

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void TouchControlsPanel::OnActivate() {
    for (const Listening& l : kListening)
        EventCenter::Instance().AddEventListener(l.event, this, l.operation);
}

void TouchControlsPanel::OnDeactivate() {
    for (const Listening& l : kListening)
        EventCenter::Instance().RemoveEventListener(l.event, this, l.operation);
}

void TouchControlsPanel::ShowConsole() {
    // A panel without children has no joystick to show, and child(0) is not asked for.
    if (transform().childCount() > 0) transform().child(0)->object().SetActive(true);
}

void TouchControlsPanel::HideConsole() {
    if (transform().childCount() > 0) transform().child(0)->object().SetActive(false);
}

// fx and jh are switched as opposites, so one stands in for the other.
void TouchControlsPanel::ShowFX() {
    SetShown(fx, true);
    SetShown(jh, false);
}

void TouchControlsPanel::HideFX() {
    SetShown(fx, false);
    SetShown(jh, true);
}

void TouchControlsPanel::ShowUsed() {
    SetShown(used, true);
}

void TouchControlsPanel::HideUsed() {
    SetShown(used, false);
}

}  // namespace ng
