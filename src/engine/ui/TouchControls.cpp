/*
 * Turns pointer events on on-screen controls into a virtual joystick and virtual keys on Input.
 * The joystick belongs to one pointer from press to release and passes each new value through
 * SetValue, which moves the knob and informs Input together. A button counts the presses it
 * accepted, so its key goes down with the first and up with the last. Deactivating either control
 * ends what it was holding.
 */
#include "engine/ui/TouchControls.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace ng {

// ---- Joystick ----

void TouchJoystick::SetValue(glm::vec2 value) {
    value_ = value;
    // With both anchors at the parent's middle, the offset is the deflection itself: for a 200
    // unit wide element with radius 0, r is 100 and a value of (0.5, 0) puts the knob at (50, 0).
    if (UiRect* k = knob.get()) {
        const UiRect* own = object().GetComponent<UiRect>();
        const float r = radius > 0.0f ? radius : (own ? own->size().x / 2 : 0.0f);
        k->anchorMin = k->anchorMax = glm::vec2(0.5f);
        k->anchoredPosition = value * r;
    }
    Input::SetVirtualJoystick(value);
}

// Works in window pixels, hence the radius times the canvas scale. With the centre at (200, 600)
// and r = 100, a finger at (250, 560) gives (0.5, -0.4), flipped to (0.5, 0.4); one at (500, 600)
// gives (3, 0), cut to (1, 0).
void TouchJoystick::Follow(glm::vec2 windowPoint) {
    const UiRect* own = object().GetComponent<UiRect>();
    if (!own || !own->canvas()) return;
    const glm::vec4 px = own->pixelRect();
    const float scale = own->canvas()->scaleFactor();
    const float r = (radius > 0.0f ? radius : own->size().x / 2) * scale;
    if (r <= 0.0f) return;
    glm::vec2 offset = (windowPoint - glm::vec2(px.x + px.z / 2, px.y + px.w / 2)) / r;
    offset.y = -offset.y;  // window y runs down, the axis up
    if (glm::length(offset) > 1.0f) offset = glm::normalize(offset);
    SetValue(offset);
}

void TouchJoystick::OnPointerDown(PointerEvent& event) {
    // A second finger is ignored until the first lets go.
    if (finger_ != kNoFinger) return;
    finger_ = event.pointerId;
    Follow(event.position);
}

void TouchJoystick::OnPointerDrag(PointerEvent& event) {
    if (event.pointerId == finger_) Follow(event.position);
}

void TouchJoystick::OnPointerUp(PointerEvent& event) {
    if (event.pointerId != finger_) return;
    finger_ = kNoFinger;
    SetValue(glm::vec2(0.0f));
}

void TouchJoystick::OnDeactivate() {
    // An idle joystick sends nothing, so hiding it doesn't overwrite the virtual joystick with
    // zero.
    if (finger_ == kNoFinger && value_ == glm::vec2(0.0f)) return;
    finger_ = kNoFinger;
    SetValue(glm::vec2(0.0f));
}

// ---- Buttons ----

bool TouchButton::KeyFromName(const std::string& name, Key& out) {
    static constexpr std::array<std::pair<const char*, Key>, 5> kKeys{{{"Q", Key::Q},
                                                                       {"L", Key::L},
                                                                       {"E", Key::E},
                                                                       {"LeftControl", Key::LeftControl},
                                                                       {"Escape", Key::Escape}}};
    for (const auto& [keyName, k] : kKeys)
        if (name == keyName) {
            out = k;
            return true;
        }
    return false;
}

void TouchButton::OnCreate() {
    if (!KeyFromName(key, key_)) {
        // Key::Count marks a button without a key, whose presses OnPointerDown then drops.
        key_ = Key::Count;
        Log::Error("TouchButton: no touch key \"" + key + "\" (Q, L, E, LeftControl or Escape)", &object());
    }
}

void TouchButton::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (key_ == Key::Count || !IsInteractable()) return;
    if (holders_++ == 0) Input::SetVirtualKey(key_, true);
}

void TouchButton::OnPointerUp(PointerEvent& event) {
    Selectable::OnPointerUp(event);
    // Interactability isn't checked here, so a button disabled while held still lets its key go.
    if (holders_ > 0 && --holders_ == 0) Input::SetVirtualKey(key_, false);
}

// Drops all holders at once; a late OnPointerUp then finds zero and sends nothing.
void TouchButton::Release() {
    if (holders_ == 0) return;
    holders_ = 0;
    Input::SetVirtualKey(key_, false);
}

void TouchButton::OnDeactivate() {
    Selectable::OnDeactivate();
    Release();
}

}  // namespace ng
