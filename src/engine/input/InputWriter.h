#pragma once
// The pending input state. Device backends, the on-screen controls and scripted tests write here
// at any time; Input makes it the current state at the start of the next frame, so every
// component sees one state for a whole frame.
//
// Coordinates are window pixels, origin top-left, y down. A press and release that both happen
// between two frames still count: that frame reports the key down and up (a quick tap on a phone
// is never lost).
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"

namespace ng {

// Buttons of a game controller by position (South is the bottom face button).
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

inline constexpr int kPointerButtonCount = 3;  // 0 left (and touch), 1 right, 2 middle

class InputWriter {
  public:
    // Keyboard. `repeat` marks the operating system's auto-repeat of a key already down.
    void SetKey(Key key, bool down, bool repeat = false);

    // Mouse. Motion counts also while the pointer is captured (relative mode) and does not move.
    void SetPointerPosition(glm::vec2 position);
    void SetPointerButton(int button, bool down);
    void AddMouseMotion(glm::vec2 pixels);
    void AddScroll(glm::vec2 steps);  // y positive away from the user

    // Text from the system's text input (UTF-8), after any input method has composed it.
    void AddText(std::string_view utf8);

    // Touch fingers. The first finger down while no other is acts as the pointer (position and
    // button 0), so a backend must not also report it as mouse input. A finger that begins on
    // the right half of the window drags the look axes unless the interface captures it.
    void TouchDown(int id, glm::vec2 position);
    void TouchMove(int id, glm::vec2 position);
    void TouchUp(int id, glm::vec2 position);
    void SetWindowSize(glm::vec2 size);  // for the halves of the touch screen; 1280 x 720 until set
    // An interface control (the joystick, a button) owns this finger: it no longer drags the view.
    void CaptureTouch(int id);

    // Game controller. Sticks in -1..1 with y up; a dead zone is applied here. The buttons map
    // onto keys: South Q (interact, throw), East L (drop, zoom), West E (use), North and the left
    // stick LeftControl (crouch), Start and Back Escape, the pad the arrow keys. The left stick
    // adds to "Horizontal"/"Vertical", the right stick turns "Mouse X"/"Mouse Y".
    void SetGamepadAxes(glm::vec2 leftStick, glm::vec2 rightStick);
    void SetGamepadButton(GamepadButton button, bool down);

    // The on-screen controls: a joystick vector (each axis -1..1, y up) and held buttons.
    void SetVirtualJoystick(glm::vec2 value);
    glm::vec2 virtualJoystick() const { return joystick_; }
    void SetVirtualKey(Key key, bool held);

    // The window lost focus: every key, button and finger is let go.
    void ReleaseAll();

  private:
    friend class Input;

    struct PendingTouch {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 reportedPosition{0.0f};
        bool reportedBegan = false;
        bool endReported = false;
        bool up = false;
        bool canceled = false;
        bool drivesLook = false;
    };

    bool KeyHeld(std::size_t key) const;
    bool ButtonHeld(std::size_t button) const;
    // Apply `change` and record the press or release it makes of the merged key or button.
    template <class Change>
    void ChangeKey(std::size_t key, Change change);
    template <class Change>
    void ChangeButton(std::size_t button, Change change);
    PendingTouch* FindActiveTouch(int id);

    std::bitset<kKeyCount> keyboard_, virtualKeys_, keysPressed_, keysReleased_, keysRepeated_;
    std::bitset<std::size_t(GamepadButton::Count)> gamepadButtons_;
    std::bitset<kPointerButtonCount> mouseButtons_, buttonsPressed_, buttonsReleased_;
    bool touchPointer_ = false;
    int pointerFinger_ = -1;
    glm::vec2 pointerPosition_{0.0f};
    glm::vec2 mouseMotion_{0.0f};
    glm::vec2 scroll_{0.0f};
    std::string text_;
    std::vector<PendingTouch> touches_;
    glm::vec2 windowSize_{1280.0f, 720.0f};
    glm::vec2 leftStick_{0.0f}, rightStick_{0.0f};
    glm::vec2 joystick_{0.0f};
};

}  // namespace ng
