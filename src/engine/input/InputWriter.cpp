/*
 * Merges raw input from several sources into one pending state: keyboard, on-screen and controller
 * buttons become keys, and the mouse and the first finger share pointer button 0. Writes that can
 * affect a key or button go through ChangeKey or ChangeButton, which compare the merged state
 * before and after and record a press or release when it flips. Motion, scroll and text add up,
 * while positions and sticks keep the last value. Recorded presses, sums and ended touches stay
 * here until Input, a friend class, deals with them.
 */
#include "engine/input/InputWriter.h"

#include <algorithm>
#include <iterator>

namespace ng {
namespace {

constexpr std::size_t kGamepadButtonCount = std::size_t(GamepadButton::Count);

// What each controller button stands for; Key::Count for none.
constexpr Key kGamepadKeys[] = {
    Key::Q,            // South
    Key::L,            // East
    Key::E,            // West
    Key::LeftControl,  // North
    Key::Count,        // LeftShoulder
    Key::Count,        // RightShoulder
    Key::LeftControl,  // LeftStick
    Key::Count,        // RightStick
    Key::Escape,       // Back
    Key::Escape,       // Start
    Key::Up,           // DpadUp
    Key::Down,         // DpadDown
    Key::Left,         // DpadLeft
    Key::Right,        // DpadRight
};
static_assert(std::size(kGamepadKeys) == kGamepadButtonCount);

}  // namespace

// Several controller buttons may share a key, so the whole table is searched: with Back and Start
// both down, letting go of one leaves Escape held.
bool InputWriter::KeyHeld(std::size_t key) const {
    if (keyboard_[key] || virtualKeys_[key]) return true;
    for (std::size_t b = 0; b < kGamepadButtonCount; ++b)
        if (gamepadButtons_[b] && std::size_t(kGamepadKeys[b]) == key) return true;
    return false;
}

bool InputWriter::ButtonHeld(std::size_t button) const {
    return mouseButtons_[button] || (button == 0 && touchPointer_);
}

// The edge is judged on the merged key, not on the source that changed. With Q down on the
// keyboard, pressing South records nothing, and Q is released when the last of the two lets go.
// `change` must touch no other key, or that key's edge is lost.
template <class Change>
void InputWriter::ChangeKey(std::size_t key, Change change) {
    const bool before = KeyHeld(key);
    change();
    const bool after = KeyHeld(key);
    if (!before && after) keysPressed_.set(key);
    if (before && !after) keysReleased_.set(key);
}

template <class Change>
void InputWriter::ChangeButton(std::size_t button, Change change) {
    const bool before = ButtonHeld(button);
    change();
    const bool after = ButtonHeld(button);
    if (!before && after) buttonsPressed_.set(button);
    if (before && !after) buttonsReleased_.set(button);
}

void InputWriter::SetKey(Key key, bool down, bool repeat) {
    const auto k = std::size_t(key);
    if (k >= kKeyCount) return;
    // A repeat for a key the keyboard does not yet hold falls through and counts as an ordinary
    // press.
    if (repeat && down && keyboard_[k]) {
        keysRepeated_.set(k);
        return;
    }
    ChangeKey(k, [&] { keyboard_[k] = down; });
}

void InputWriter::SetPointerPosition(glm::vec2 position) {
    pointerPosition_ = position;
}

void InputWriter::SetPointerButton(int button, bool down) {
    if (button < 0 || button >= kPointerButtonCount) return;
    ChangeButton(std::size_t(button), [&] { mouseButtons_[std::size_t(button)] = down; });
}

void InputWriter::AddMouseMotion(glm::vec2 pixels) {
    mouseMotion_ += pixels;
}
void InputWriter::AddScroll(glm::vec2 steps) {
    scroll_ += steps;
}
void InputWriter::AddText(std::string_view utf8) {
    text_ += utf8;
}

// Skips lifted fingers, whose entries stay in the list, so a reused id finds the new touch and not
// the ended one. The pointer is good until touches_ next grows.
InputWriter::PendingTouch* InputWriter::FindActiveTouch(int id) {
    const auto it = std::find_if(touches_.begin(), touches_.end(),
                                 [id](const PendingTouch& t) { return t.id == id && !t.up; });
    return it == touches_.end() ? nullptr : &*it;
}

void InputWriter::TouchDown(int id, glm::vec2 position) {
    if (FindActiveTouch(id)) {
        TouchMove(id, position);
        return;
    }
    // Must be worked out before the new touch is added, which would itself count as a finger that
    // is down.
    const bool first =
        std::none_of(touches_.begin(), touches_.end(), [](const PendingTouch& t) { return !t.up; });
    PendingTouch touch;
    touch.id = id;
    touch.position = touch.reportedPosition = position;
    // Decided once, on landing: in a window 1280 wide, a finger landing at x = 640 or beyond
    // drives the look even if it later slides left.
    touch.drivesLook = position.x >= windowSize_.x * 0.5f;
    touches_.push_back(touch);
    if (first) {
        pointerFinger_ = id;
        pointerPosition_ = position;
        ChangeButton(0, [&] { touchPointer_ = true; });
    }
}

void InputWriter::TouchMove(int id, glm::vec2 position) {
    PendingTouch* touch = FindActiveTouch(id);
    if (!touch) return;
    touch->position = position;
    if (id == pointerFinger_) pointerPosition_ = position;
}

void InputWriter::TouchUp(int id, glm::vec2 position) {
    PendingTouch* touch = FindActiveTouch(id);
    if (!touch) return;
    touch->position = position;
    touch->up = true;
    if (id == pointerFinger_) {
        pointerPosition_ = position;
        // Fingers still down do not take over the pointer; the next one to land on an empty screen
        // does.
        pointerFinger_ = -1;
        ChangeButton(0, [&] { touchPointer_ = false; });
    }
}

void InputWriter::SetWindowSize(glm::vec2 size) {
    if (size.x > 0.0f && size.y > 0.0f) windowSize_ = size;
}

// Has an effect only after TouchDown for this id, while the finger is still down.
void InputWriter::CaptureTouch(int id) {
    if (PendingTouch* touch = FindActiveTouch(id)) touch->drivesLook = false;
}

void InputWriter::SetGamepadAxes(glm::vec2 leftStick, glm::vec2 rightStick) {
    leftStick_ = leftStick;
    rightStick_ = rightStick;
}

void InputWriter::SetGamepadButton(GamepadButton button, bool down) {
    const auto b = std::size_t(button);
    if (b >= kGamepadButtonCount) return;
    const Key key = kGamepadKeys[b];
    // Buttons without a key are stored with no press or release, since Key::Count is not a valid
    // index into the key sets.
    if (key == Key::Count) {
        gamepadButtons_[b] = down;
        return;
    }
    ChangeKey(std::size_t(key), [&] { gamepadButtons_[b] = down; });
}

void InputWriter::SetVirtualJoystick(glm::vec2 value) {
    joystick_ = value;
}

void InputWriter::SetVirtualKey(Key key, bool held) {
    const auto k = std::size_t(key);
    if (k >= kKeyCount) return;
    ChangeKey(k, [&] { virtualKeys_[k] = held; });
}

// Clears a key's sources inside one change, so a key held by both keyboard and controller records
// a single release. Presses, motion, scroll and text already gathered are kept.
void InputWriter::ReleaseAll() {
    for (std::size_t k = 0; k < kKeyCount; ++k)
        ChangeKey(k, [&] {
            keyboard_.reset(k);
            virtualKeys_.reset(k);
            for (std::size_t b = 0; b < kGamepadButtonCount; ++b)
                if (std::size_t(kGamepadKeys[b]) == k) gamepadButtons_.reset(b);
        });
    // Catches the buttons that stand for no key, which the loop above never matches.
    gamepadButtons_.reset();
    for (std::size_t b = 0; b < std::size_t(kPointerButtonCount); ++b)
        ChangeButton(b, [&] {
            mouseButtons_.reset(b);
            if (b == 0) touchPointer_ = false;
        });
    for (PendingTouch& touch : touches_)
        if (!touch.up) touch.up = touch.canceled = true;
    pointerFinger_ = -1;
    leftStick_ = rightStick_ = joystick_ = glm::vec2(0.0f);
}

}  // namespace ng
