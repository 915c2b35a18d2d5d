#pragma once
// On a menu button: raises the reactions whose answers play the interface's hover and press
// sounds.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace ng {

class ButtonHelper : public Component, public PointerHandler {
  public:
    bool skipHover = false;  // no hover sound for this button

    unsigned handledPointerEvents() const override { return kPointerEnter | kPointerDown; }
    void OnPointerEnter(PointerEvent&) override;
    void OnPointerDown(PointerEvent&) override;
};

}  // namespace ng
