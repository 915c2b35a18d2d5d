#pragma once
// On the console's parts (title bar, buttons): turns pointer events into authored listener
// lists, and when draggable moves the whole panel with the pointer, kept on screen.
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/ui/PointerHandler.h"

namespace ng {

class ConsoleUIButtonHelper : public Component, public PointerHandler {
  public:
    static constexpr float kMaxX = 700.0f;  // canvas units from the panel's anchor
    static constexpr float kMinY = -700.0f;
    static constexpr float kMaxY = 45.0f;

    ListenerList<> onClick;
    ListenerList<> onDrag;
    ListenerList<> onPress;
    ListenerList<> onRelease;
    ListenerList<> onEnter;
    ListenerList<> onExit;
    bool draggable = false;

    void OnPointerClick(PointerEvent&) override { onClick.Invoke(); }
    void OnPointerDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent&) override { onPress.Invoke(); }
    void OnPointerUp(PointerEvent&) override;
    void OnPointerEnter(PointerEvent&) override { onEnter.Invoke(); }
    void OnPointerExit(PointerEvent&) override { onExit.Invoke(); }
};

}  // namespace ng
