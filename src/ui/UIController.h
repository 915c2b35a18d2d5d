#pragma once
// The game's screen-space interface. So far: the crosshair and the hover text that names the
// object under it, and the hints for the on-screen drop and use buttons, which it shows and
// hides together with the touch controls through the event center.
#include <string>

#include "core/ScreenRequests.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"

namespace ng {

class SceneObject;
class Text;

class UIController : public SceneInstance<UIController>, public ScreenRequests {
  public:
    // Also the screens that the dialog and the story props ask for.
    void OnCreate() override;

    Ref<Text> interactableInfoText;  // the hover text
    Ref<SceneObject> crosshairFill;  // shown together with the hover text
    Ref<SceneObject> crosshair;
    Ref<SceneObject> buttonsHint;  // the drop hint
    Ref<SceneObject> useButton;    // the use hint

    void SetInteractableInfoText(const std::string& text);
    // Acts only when the filled crosshair's visibility differs from `b`; hiding empties the text.
    void SetInteractableInfoTextActive(bool b) override;
    void ForceDisableInteractText() override;
    void SetCrosshairFill(bool b);
    // Also shows or hides the on-screen joystick.
    void SetCrosshair(bool b) override;
    // `b`: an object is in hand (drop); `secondB`: it is a sauce bottle (use).
    void SetButtonsHint(bool b, bool secondB);
};

}  // namespace ng
