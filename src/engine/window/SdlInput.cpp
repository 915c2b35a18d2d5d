/*
 * Translates SDL events into calls on an InputWriter. Pump is the entry point: it reports the
 * window size, then has the window pass its events to Handle, which uses the small lookup
 * functions to convert keys, buttons and axes. Most events are forwarded at once and leave nothing
 * behind; the open controllers and the last stick positions are kept between pumps. Sticks need
 * that memory because SDL reports one axis at a time while the writer takes both sticks together.
 */
#include "engine/window/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/window/Window.h"

namespace ng {
namespace {

// Works on scancodes, which name a key's physical place, so the result does not depend on the
// keyboard layout. Keys not listed give nullopt and are ignored by Handle.
std::optional<Key> KeyFromScancode(SDL_Scancode code) {
    // The range shortcuts need Key to list letters, digits 1 to 9 and function keys consecutively,
    // as SDL does. C, for example, is 2 past SDL_SCANCODE_A and becomes Key::A + 2. Reordering Key
    // would silently remap the keyboard.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Key(int(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        // Handled apart from the other digits because SDL places 0 after 9, not before 1.
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_KP_ENTER:
            return Key::KeypadEnter;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_GRAVE:
            return Key::BackQuote;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Quote;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        default:
            return std::nullopt;
    }
}

// Names the face buttons by where they sit, following SDL's Xbox-style layout in which A is the
// bottom button.
std::optional<GamepadButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// SDL counts left, middle, right as 1, 2, 3; here right comes before middle. Any other button
// yields -1.
int PointerButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

float StickValue(Sint16 raw) {
    // Sint16 reaches -32768, which divided by 32767 falls just below -1; the clamp brings it back.
    // A raw 16384 gives about 0.5.
    return std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

SdlInput::SdlInput(Window& window) : window_(window) {
    // Input methods draw their own candidate list, so composing Chinese needs nothing from us.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // SDL sends SDL_TEXTINPUT events only while text input is started, and Handle gets typed
    // characters from those events alone.
    SDL_StartTextInput();
}

SdlInput::~SdlInput() {
    // Controllers are closed while their subsystem is still running; the subsystem is then quit
    // only if this object managed to start it.
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Pump(InputWriter& writer) {
    // SDL's controller start scans the input devices, a few milliseconds that would keep the first
    // frame off the screen; so it waits for the second pump. It announces the controllers already
    // plugged in as added (SDL_CONTROLLERDEVICEADDED), which opens them below.
    if (pumped_ && !controllersTried_) {
        // Set before the outcome is known, so a failed start is logged once and not repeated on
        // every pump.
        controllersTried_ = true;
        controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!controllersStarted_) Log::Info(std::string("No game controllers: ") + SDL_GetError());
    }
    // Set after the test above, which is what holds the controller start back until the second
    // call.
    pumped_ = true;
    glm::ivec2 size = window_.size();
    // Reported before the events, so the writer already has the current size when pointer
    // positions arrive.
    writer.SetWindowSize(glm::vec2(size));
    window_.PumpEvents([&](const SDL_Event& event) { Handle(event, writer); });
}

// Sends both sticks whole, including the axes that did not change.
void SdlInput::UpdateSticks(InputWriter& writer) {
    writer.SetGamepadAxes(leftStick_, rightStick_);
}

void SdlInput::Handle(const SDL_Event& e, InputWriter& writer) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeated presses are passed on too, with the repeat flag set so that the writer
            // can tell them from a first press.
            if (auto key = KeyFromScancode(e.key.keysym.scancode))
                writer.SetKey(*key, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            writer.AddText(e.text.text);
            break;
        // Touch comes as fingers below; SDL's mouse copies of them would count twice.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            writer.SetPointerPosition({float(e.motion.x), float(e.motion.y)});
            writer.AddMouseMotion({float(e.motion.xrel), float(e.motion.yrel)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The position is updated before the button, so a click counts at the place where it
            // happened even if no motion event came first.
            writer.SetPointerPosition({float(e.button.x), float(e.button.y)});
            writer.SetPointerButton(PointerButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            writer.AddScroll({e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window: (0.5, 0.25) in a 1280 x 720
            // window becomes (640, 180), the same units as the mouse.
            glm::vec2 size(window_.size());
            glm::vec2 at(e.tfinger.x * size.x, e.tfinger.y * size.y);
            // SDL's finger id has 64 bits; keeping the low 31 makes a non-negative int that stays
            // the same from down to up.
            int id = int(e.tfinger.fingerId & 0x7fffffff);
            if (e.type == SDL_FINGERDOWN)
                writer.TouchDown(id, at);
            else if (e.type == SDL_FINGERMOTION)
                writer.TouchMove(id, at);
            else
                writer.TouchUp(id, at);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, as SDL_GameControllerOpen expects, whereas in the
            // removed event below it is an instance id. The two must not be mixed up.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                // Opening a controller that is already open returns the same pointer, so this
                // check keeps it from being listed twice.
                if (std::find(controllers_.begin(), controllers_.end(), c) == controllers_.end())
                    controllers_.push_back(c);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = controllers_.begin(); it != controllers_.end(); ++it)
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                    // Closed before the erase, which invalidates the iterator; the loop must then
                    // stop at once.
                    SDL_GameControllerClose(*it);
                    controllers_.erase(it);
                    // Without this the last tilt would persist, since an unplugged controller
                    // sends no more axis events. The stick values are shared by all controllers,
                    // so this also resets a stick held on another one until it next moves.
                    leftStick_ = rightStick_ = glm::vec2(0.0f);
                    UpdateSticks(writer);
                    break;
                }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's sticks point y down; ours up.
            float v = StickValue(e.caxis.value);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    leftStick_.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    leftStick_.y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    rightStick_.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    rightStick_.y = -v;
                    break;
                default:
                    // The triggers arrive as axes too; they are dropped here without resending the
                    // sticks.
                    return;
            }
            UpdateSticks(writer);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = ButtonFromSdl(e.cbutton.button))
                writer.SetGamepadButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Releases during the time without focus may not reach this window, so held keys and
            // buttons would otherwise stay down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) writer.ReleaseAll();
            break;
        default:
            break;
    }
}

}  // namespace ng
