#pragma once
// The panel holding the on-screen joystick and buttons: shows and hides them when the screens
// raise the six touch-control events, and listens exactly while it is active. The joystick is
// the panel's first child.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace ng {

class TouchControlsPanel : public Component {
  public:
    Ref<SceneObject> used;  // the use button
    Ref<SceneObject> fx;    // the drop button
    Ref<SceneObject> jh;    // stands in the drop button's place while it is hidden

    void OnActivate() override;
    void OnDeactivate() override;

    void ShowConsole();  // the joystick
    void HideConsole();
    void ShowFX();
    void HideFX();
    void ShowUsed();
    void HideUsed();
};

}  // namespace ng
