/*
 * Queues input as small actions and replays them into the InputWriter when Pump runs, once per
 * frame. Calls add to the list for the next frame, and the second half of a Tap or Click goes to a
 * list one frame later, which Pump moves up. Look axes bypass the queue: they are kept as a value
 * that Pump turns into mouse motion until it is set back to zero.
 */
#include "engine/input/ScriptedInput.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace ng {

void ScriptedInput::Do(std::function<void(InputWriter&)> action) {
    next_.push_back(std::move(action));
}
void ScriptedInput::Later(Action action) {
    afterNext_.push_back(std::move(action));
}

void ScriptedInput::Hold(Key key) {
    Do([key](InputWriter& w) { w.SetKey(key, true); });
}
void ScriptedInput::Release(Key key) {
    Do([key](InputWriter& w) { w.SetKey(key, false); });
}
void ScriptedInput::Tap(Key key) {
    Hold(key);
    Later([key](InputWriter& w) { w.SetKey(key, false); });
}

void ScriptedInput::SetAxis(std::string_view axis, float value) {
    if (axis == "Horizontal" || axis == "Vertical") {
        const bool horizontal = axis == "Horizontal";
        Do([horizontal, value](InputWriter& w) {
            // Reads the joystick when the action runs, not when it is queued, so setting
            // "Horizontal" and "Vertical" in the same frame keeps both values.
            glm::vec2 joystick = w.virtualJoystick();
            (horizontal ? joystick.x : joystick.y) = value;
            w.SetVirtualJoystick(joystick);
        });
    } else if (axis == "Mouse X") {
        look_.x = value;
    } else if (axis == "Mouse Y") {
        look_.y = value;
    } else {
        Log::Error("ScriptedInput: there is no axis \"" + std::string(axis) + "\".");
    }
}

void ScriptedInput::MoveMouse(glm::vec2 pixels) {
    Do([pixels](InputWriter& w) { w.AddMouseMotion(pixels); });
}
void ScriptedInput::Scroll(glm::vec2 steps) {
    Do([steps](InputWriter& w) { w.AddScroll(steps); });
}

void ScriptedInput::SetPointer(glm::vec2 position) {
    Do([position](InputWriter& w) { w.SetPointerPosition(position); });
}
void ScriptedInput::HoldPointer(int button) {
    Do([button](InputWriter& w) { w.SetPointerButton(button, true); });
}
void ScriptedInput::ReleasePointer(int button) {
    Do([button](InputWriter& w) { w.SetPointerButton(button, false); });
}
void ScriptedInput::Click(int button) {
    HoldPointer(button);
    Later([button](InputWriter& w) { w.SetPointerButton(button, false); });
}
void ScriptedInput::Click(glm::vec2 position, int button) {
    // Queued before the press, so the button goes down at the new position.
    SetPointer(position);
    Click(button);
}

void ScriptedInput::Type(std::string_view utf8) {
    // Copies the text, because the caller's view may be gone by the time the action runs.
    Do([text = std::string(utf8)](InputWriter& w) { w.AddText(text); });
}

void ScriptedInput::TouchDown(int id, glm::vec2 position) {
    Do([=](InputWriter& w) { w.TouchDown(id, position); });
}
void ScriptedInput::TouchMove(int id, glm::vec2 position) {
    Do([=](InputWriter& w) { w.TouchMove(id, position); });
}
void ScriptedInput::TouchUp(int id, glm::vec2 position) {
    Do([=](InputWriter& w) { w.TouchUp(id, position); });
}

void ScriptedInput::Pump(InputWriter& writer) {
    // Takes the list out before running it, so an action that calls back into the script queues
    // for the next frame and does not disturb this loop. The later list becomes the next one,
    // ahead of calls yet to come: after Tap(Q) and one Pump, a Hold(Q) runs behind the tap's
    // release, giving a release and a new press in one frame.
    std::vector<Action> now = std::exchange(next_, std::exchange(afterNext_, {}));
    for (Action& action : now) action(writer);
    // Mouse motion that makes exactly the axis values asked for; mouse y runs down the window.
    if (look_ != glm::vec2(0.0f))
        writer.AddMouseMotion(glm::vec2(look_.x, -look_.y) / Input::kMousePixelsToAxis);
}

}  // namespace ng
