#pragma once
// An input backend driven by code, for tests and bots. Every call takes effect at the next frame;
// calls made between two frames all land in the same frame, in the order they were made.
//
//   auto& script = engine.AddModule<Input>().UseBackend<ScriptedInput>();
//   script.Tap(Key::Q);                  // down (and held) next frame, up in the one after
//   script.SetAxis("Vertical", 1.0f);    // walk forward until set back to 0
//   script.SetAxis("Mouse X", 2.0f);     // turn by 2 axis units every frame
//   script.Click({640, 360});            // pointer there, button 0 down next frame, up after
//   script.Type("你好");                  // text typed next frame
#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"

namespace ng {

class ScriptedInput : public InputBackend {
  public:
    void Hold(Key key);
    void Release(Key key);
    void Tap(Key key);

    // "Horizontal"/"Vertical" through the on-screen joystick; "Mouse X"/"Mouse Y" as mouse
    // motion repeated every frame. Holds until set again.
    void SetAxis(std::string_view axis, float value);
    void MoveMouse(glm::vec2 pixels);  // one frame of motion, y down
    void Scroll(glm::vec2 steps);

    void SetPointer(glm::vec2 position);
    void HoldPointer(int button = 0);
    void ReleasePointer(int button = 0);
    void Click(int button = 0);
    void Click(glm::vec2 position, int button = 0);

    void Type(std::string_view utf8);

    void TouchDown(int id, glm::vec2 position);
    void TouchMove(int id, glm::vec2 position);
    void TouchUp(int id, glm::vec2 position);

    // Anything that writes the pending state, for what the calls above do not cover.
    void Do(std::function<void(InputWriter&)> action);

    void Pump(InputWriter& writer) override;

  private:
    using Action = std::function<void(InputWriter&)>;
    void Later(Action action);  // the frame after the next

    std::vector<Action> next_, afterNext_;
    glm::vec2 look_{0.0f};
};

}  // namespace ng
