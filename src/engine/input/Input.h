#pragma once
// The input the game reads: keys, the four axes of the touch input layer, the pointer, mouse
// motion, scroll, typed text and touch fingers. The state changes only between frames: at the
// start of each frame the Input module turns the pending state (InputWriter) into the current
// one, so every component sees the same input for the whole frame.
//
// Axes:
//   "Horizontal", "Vertical"  A/D and Left/Right, W/S and Up/Down, plus the on-screen joystick
//                             and the controller's left stick; clamped to -1..1, up positive.
//   "Mouse X", "Mouse Y"      mouse motion in pixels x 0.1 (up positive), plus drags that began
//                             on the right half of a touch screen (scaled to a 1280-pixel-wide
//                             window) and the controller's right stick; not clamped.
// Keys are held when held on the keyboard, on the controller or as on-screen buttons.
//
// Static queries read the one Input of the process and report nothing when there is none.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineModule.h"
#include "engine/input/InputState.h"
#include "engine/input/InputWriter.h"
#include "engine/input/Key.h"

namespace ng {

// A device backend: writes what happened since the last frame. Input calls Pump at the start of
// each frame, just before the pending state becomes current, and Committed just after.
class InputBackend {
  public:
    virtual ~InputBackend() = default;
    virtual void Pump(InputWriter& writer) = 0;
    // The frame's state; a backend that plays a recording back replaces it.
    virtual void Committed(InputState& state) { (void)state; }
};

class Input : public EngineModule {
  public:
    static constexpr float kMousePixelsToAxis = 0.1f;
    static constexpr float kGamepadLookPerSecond = 120.0f;  // "Mouse X" units at full deflection
    static constexpr float kGamepadDeadZone = 0.2f;

    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Takes the device backend (SDL in the game, ScriptedInput in tests) and returns it.
    template <class Backend, class... Args>
    Backend& UseBackend(Args&&... args) {
        auto backend = std::make_unique<Backend>(std::forward<Args>(args)...);
        Backend& ref = *backend;
        backend_ = std::move(backend);
        return ref;
    }

    // The pending state, for writers outside a backend's Pump.
    InputWriter& writer() { return pending_; }

    // Pumps the backend and makes the pending state current.
    void BeginFrame() override;
    // What every component reads this frame.
    const InputState& state() const { return current_; }
    // Makes the pending state current; `unscaledDeltaTime` times the controller's look stick.
    void Commit(float unscaledDeltaTime);

    // Keys: held now; went down this frame; went up this frame; went down or auto-repeated.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKeyRepeat(Key key);

    // "Horizontal", "Vertical", "Mouse X" or "Mouse Y"; another name logs an error and reads 0.
    static float GetAxis(std::string_view name);

    // The pointer: mouse, or the first finger on a touch screen. Button 0 is left or touch.
    static glm::vec2 pointerPosition();
    static bool GetPointerButton(int button);
    static bool GetPointerButtonDown(int button);
    static bool GetPointerButtonUp(int button);

    static glm::vec2 mouseDelta();               // window pixels this frame, y down
    static glm::vec2 scrollDelta();              // y positive away from the user
    static const std::string& textTyped();       // UTF-8 typed this frame
    static const std::vector<Touch>& touches();  // in the order the fingers went down

    // The on-screen controls feed these; they take effect at the next frame.
    static void SetVirtualJoystick(glm::vec2 value);
    static void SetVirtualKey(Key key, bool held);
    static void CaptureTouch(int id);

  private:
    using State = InputState;

    static const State& CurrentState();
    void CommitTouches(glm::vec2& lookDrag);

    static Input* active_;
    InputWriter pending_;
    State current_;
    std::unique_ptr<InputBackend> backend_;
    std::set<std::string, std::less<>> reportedUnknownAxes_;
};

}  // namespace ng
