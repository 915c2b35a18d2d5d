#pragma once
// Pointer events for components on interface elements. A component derives from Component and
// PointerHandler and overrides the hooks it needs:
//
//     class ButtonHelper : public Component, public PointerHandler {
//         void OnPointerEnter(PointerEvent&) override { ... }
//     };
//
// The top-most element under the pointer that catches input (a graphic with raycastTarget,
// under no panel group that lets input through) is hit; each event goes to the nearest object
// from there up the hierarchy that has a handler for that kind of event, and to every handler on
// that object. Enter and exit follow the whole chain of objects under the pointer. A drag starts
// once the pointer has moved a few pixels while held; when the drag goes to another object than
// the press (a scroll view behind a button), the pressed object gets its up and no click.
// The mouse is pointer -1; touch fingers are pointers 0, 1, ... and work the same way (a finger
// enters on touch and exits on release).
#include <glm/glm.hpp>

namespace ng {

constexpr int kMousePointer = -1;

enum PointerEventKind : unsigned {
    kPointerEnter = 1u << 0,
    kPointerExit = 1u << 1,
    kPointerDown = 1u << 2,
    kPointerUp = 1u << 3,
    kPointerClick = 1u << 4,
    kPointerDrag = 1u << 5,
    kPointerScroll = 1u << 6,
    kAllPointerEvents = (1u << 7) - 1,
};

struct PointerEvent {
    int pointerId = kMousePointer;
    glm::vec2 position{0.0f};       // window pixels, y down
    glm::vec2 pressPosition{0.0f};  // where the pointer went down
    glm::vec2 delta{0.0f};          // movement since the previous event of this pointer, window pixels
    float scroll = 0.0f;            // wheel steps, positive away from the user (scroll events)
    bool dragging = false;

    // The movement with y up, as UiRect positions run; divide by the canvas's scaleFactor() to
    // move an element with the pointer.
    glm::vec2 DeltaYUp() const { return {delta.x, -delta.y}; }
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    // The kinds this handler takes; others pass on to the objects above it.
    virtual unsigned handledPointerEvents() const { return kAllPointerEvents & ~kPointerScroll; }

    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerClick(PointerEvent&) {}
    virtual void OnPointerDrag(PointerEvent&) {}
    virtual void OnPointerScroll(PointerEvent&) {}
};

}  // namespace ng
