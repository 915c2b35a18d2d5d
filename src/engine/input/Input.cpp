/*
 * Freezes the input gathered in pending_ into current_ once a frame and answers the static queries
 * from that snapshot. BeginFrame lets the backend write, then Commit copies lasting state such as
 * held keys, hands over one-frame events and clears them, steps the touches and finally derives
 * the axes. The queries find the snapshot through active_, while the virtual controls write to
 * pending_ and so wait for the next commit.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ng {
namespace {

constexpr float kTouchReferenceWidth = 1280.0f;

// Radial dead zone, rescaled so that the stick still reaches 1 at full deflection.
glm::vec2 ApplyDeadZone(glm::vec2 stick) {
    // A stick at (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5. A corner at (1, 1) has length 1.41 and is
    // capped to length 1, keeping its direction. The early return also keeps a centred stick from
    // dividing by zero.
    const float length = std::hypot(stick.x, stick.y);
    if (length <= Input::kGamepadDeadZone) return glm::vec2(0.0f);
    const float scaled =
        std::min(1.0f, (length - Input::kGamepadDeadZone) / (1.0f - Input::kGamepadDeadZone));
    return stick * (scaled / length);
}

float KeyAxis(const std::bitset<kKeyCount>& held, Key negative, Key negativeAlt, Key positive,
              Key positiveAlt) {
    // Two keys for one direction count once, and opposite directions cancel to 0.
    const bool minus = held[std::size_t(negative)] || held[std::size_t(negativeAlt)];
    const bool plus = held[std::size_t(positive)] || held[std::size_t(positiveAlt)];
    return float(plus) - float(minus);
}

}  // namespace

Input* Input::active_ = nullptr;

Input::Input() {
    // The newest Input answers the static queries.
    active_ = this;
}

Input::~Input() {
    // An older Input destroyed after a newer one was made must not unhook the newer one.
    if (active_ == this) active_ = nullptr;
}

void Input::BeginFrame() {
    if (backend_) backend_->Pump(pending_);
    // Without an engine the time step is 0, so the look stick adds nothing.
    Commit(Engine::exists() ? Engine::current().clock().unscaledDeltaTime : 0.0f);
    if (backend_) backend_->Committed(current_);
}

void Input::Commit(float unscaledDeltaTime) {
    InputWriter& p = pending_;
    State& s = current_;
    for (std::size_t k = 0; k < kKeyCount; ++k) s.held[k] = p.KeyHeld(k);
    s.down = p.keysPressed_;
    s.up = p.keysReleased_;
    // A first press counts as a repeat too, so text-style key handling needs only one query.
    s.repeated = p.keysRepeated_ | p.keysPressed_;
    p.keysPressed_.reset();
    p.keysReleased_.reset();
    p.keysRepeated_.reset();

    for (std::size_t b = 0; b < std::size_t(kPointerButtonCount); ++b) s.buttonHeld[b] = p.ButtonHeld(b);
    s.buttonDown = p.buttonsPressed_;
    s.buttonUp = p.buttonsReleased_;
    p.buttonsPressed_.reset();
    p.buttonsReleased_.reset();

    s.pointer = p.pointerPosition_;
    s.mouseDelta = p.mouseMotion_;
    s.scroll = p.scroll_;
    // Motion and scroll are amounts per frame and start again from zero; the pointer position is
    // lasting and stays.
    p.mouseMotion_ = p.scroll_ = glm::vec2(0.0f);
    // The swap leaves last frame's text in the pending buffer, hence the clear.
    s.text.swap(p.text_);
    p.text_.clear();

    glm::vec2 lookDrag(0.0f);
    // Has to run before the look axes, which use the drag it sums up.
    CommitTouches(lookDrag);

    const glm::vec2 leftStick = ApplyDeadZone(p.leftStick_);
    const glm::vec2 rightStick = ApplyDeadZone(p.rightStick_);
    const float keysX = KeyAxis(s.held, Key::A, Key::Left, Key::D, Key::Right);
    const float keysY = KeyAxis(s.held, Key::S, Key::Down, Key::W, Key::Up);
    s.horizontal = std::clamp(keysX + p.joystick_.x + leftStick.x, -1.0f, 1.0f);
    s.vertical = std::clamp(keysY + p.joystick_.y + leftStick.y, -1.0f, 1.0f);

    // A 200-pixel drag in a 2560-wide window gives 200 x 0.05 = 10, as much as 100 pixels in a
    // 1280-wide one.
    const float touchScale = kMousePixelsToAxis * kTouchReferenceWidth / p.windowSize_.x;
    // Only the stick is multiplied by time, as mouse and drag are already distances per frame. At
    // 1/60 s full deflection adds 2.
    const float stickScale = kGamepadLookPerSecond * unscaledDeltaTime;
    s.mouseX = s.mouseDelta.x * kMousePixelsToAxis + lookDrag.x * touchScale + rightStick.x * stickScale;
    // Mouse and touch count y downwards and are negated; the stick's y is added as it is.
    s.mouseY = -s.mouseDelta.y * kMousePixelsToAxis - lookDrag.y * touchScale + rightStick.y * stickScale;
}

void Input::CommitTouches(glm::vec2& lookDrag) {
    std::vector<InputWriter::PendingTouch>& pending = pending_.touches_;
    std::vector<Touch>& touches = current_.touches;
    touches.clear();
    for (InputWriter::PendingTouch& t : pending) {
        // The delta runs from the position last reported, so several moves between two frames
        // arrive as one.
        Touch touch{t.id, t.position, t.position - t.reportedPosition, TouchPhase::Began};
        if (!t.reportedBegan) {
            t.reportedBegan = true;  // a finger lifted before its first frame ends in the next one
        } else if (t.up) {
            touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.endReported = true;
        } else {
            touch.phase = touch.delta == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        t.reportedPosition = t.position;
        if (t.drivesLook) lookDrag += touch.delta;
        touches.push_back(touch);
    }
    // Removal waits for the end of the loop, which walks this same vector. An ended finger has by
    // then been reported once, and the others keep their order.
    std::erase_if(pending, [](const InputWriter::PendingTouch& t) { return t.endReported; });
}

const Input::State& Input::CurrentState() {
    // Queries return references into the state, so the empty one has to outlive the call.
    static const State nothing;
    return active_ ? active_->current_ : nothing;
}

bool Input::GetKey(Key key) {
    // The range test comes first because the bitset's operator[] does not check its index.
    return std::size_t(key) < kKeyCount && CurrentState().held[std::size_t(key)];
}
bool Input::GetKeyDown(Key key) {
    return std::size_t(key) < kKeyCount && CurrentState().down[std::size_t(key)];
}
bool Input::GetKeyUp(Key key) {
    return std::size_t(key) < kKeyCount && CurrentState().up[std::size_t(key)];
}
bool Input::GetKeyRepeat(Key key) {
    return std::size_t(key) < kKeyCount && CurrentState().repeated[std::size_t(key)];
}

float Input::GetAxis(std::string_view name) {
    const State& s = CurrentState();
    if (name == "Horizontal") return s.horizontal;
    if (name == "Vertical") return s.vertical;
    if (name == "Mouse X") return s.mouseX;
    if (name == "Mouse Y") return s.mouseY;
    // emplace succeeds only for a new name, so a query repeated each frame logs once.
    if (active_ && active_->reportedUnknownAxes_.emplace(name).second)
        Log::Error("Input axis \"" + std::string(name) + "\" does not exist; it reads 0.");
    return 0.0f;
}

glm::vec2 Input::pointerPosition() {
    return CurrentState().pointer;
}

bool Input::GetPointerButton(int button) {
    return button >= 0 && button < kPointerButtonCount && CurrentState().buttonHeld[std::size_t(button)];
}
bool Input::GetPointerButtonDown(int button) {
    return button >= 0 && button < kPointerButtonCount && CurrentState().buttonDown[std::size_t(button)];
}
bool Input::GetPointerButtonUp(int button) {
    return button >= 0 && button < kPointerButtonCount && CurrentState().buttonUp[std::size_t(button)];
}

glm::vec2 Input::mouseDelta() {
    return CurrentState().mouseDelta;
}
glm::vec2 Input::scrollDelta() {
    return CurrentState().scroll;
}
const std::string& Input::textTyped() {
    return CurrentState().text;
}
const std::vector<Touch>& Input::touches() {
    return CurrentState().touches;
}

void Input::SetVirtualJoystick(glm::vec2 value) {
    if (active_) active_->pending_.SetVirtualJoystick(value);
}
void Input::SetVirtualKey(Key key, bool held) {
    if (active_) active_->pending_.SetVirtualKey(key, held);
}
void Input::CaptureTouch(int id) {
    if (active_) active_->pending_.CaptureTouch(id);
}

}  // namespace ng
