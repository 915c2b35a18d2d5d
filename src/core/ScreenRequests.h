#pragma once
// What the game asks of its screens from the folders below them (the dialog, the story props):
// the screens' controller implements it and registers itself as the current one. A request with
// no screens present, or one the screens do not handle, does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class ScreenRequests {
  public:
    virtual ~ScreenRequests() = default;

    // The crosshair and the on-screen joystick together.
    virtual void SetCrosshair(bool b) { (void)b; }
    virtual void SetInteractableInfoTextActive(bool b) { (void)b; }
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
