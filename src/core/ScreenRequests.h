#pragma once
// What the game asks of its screens from the folders below them (the player's hover text and
// hints, the dialog, the story props):
// the screens' controller implements it and registers itself as the current one. A request with
// no screens present, or one the screens do not handle, does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class ScreenRequests {
  public:
    virtual ~ScreenRequests() = default;

    // The crosshair and the on-screen joystick together.
    virtual void SetCrosshair(bool b) { (void)b; }
    virtual void SetInteractableInfoText(const std::string& text) { (void)text; }
    virtual void SetInteractableInfoTextActive(bool b) { (void)b; }
    // `b`: an object is in hand (drop); `secondB`: it shows the use button.
    virtual void SetButtonsHint(bool b, bool secondB) {
        (void)b;
        (void)secondB;
    }
    virtual void ForceDisableInteractText() {}
    // The next-day screen; `skipFadeIn` starts it black.
    virtual void NextDayScreen(bool skipFadeIn) { (void)skipFadeIn; }
    virtual void EndCredit() {}
    virtual void OpenCookBook() {}

    // The screens of the running scene, or null.
    static ScreenRequests* current() { return dynamic_cast<ScreenRequests*>(screens_.get()); }
    static void SetCurrent(Component* screens) { screens_ = screens; }

  private:
    static inline Ref<Component> screens_;
};

}  // namespace ng
