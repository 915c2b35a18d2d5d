#pragma once
// The on-screen controls of the touch input layer: a joystick that feeds the movement axes
// and buttons that hold keys (Q, L, E, LeftControl, Escape), through Input's virtual joystick
// and keys. Each follows the finger that pressed it, so the joystick and a button work at once.
// Hiding a control (deactivating it) lets go of what it held, so nothing keeps moving.
// Elements under a TouchOnly are drawn and take input only on touch devices.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/Key.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/widgets/Selectable.h"

namespace ng {

class UiRect;

class TouchJoystick : public Component, public PointerHandler {
  public:
    Ref<UiRect> knob;     // moves with the finger, within the radius
    float radius = 0.0f;  // canvas units; 0: half the element's width

    glm::vec2 value() const { return value_; }  // each axis -1..1, y up

    unsigned handledPointerEvents() const override { return kPointerDown | kPointerDrag | kPointerUp; }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDeactivate() override;

  private:
    void Follow(glm::vec2 windowPoint);
    void SetValue(glm::vec2 value);

    glm::vec2 value_{0.0f};
    int finger_ = kNoFinger;
    static constexpr int kNoFinger = -1000;
};

class TouchButton : public Selectable {
  public:
    std::string key;  // "Q", "L", "E", "LeftControl" or "Escape"

    bool held() const { return holders_ > 0; }

    void OnCreate() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDeactivate() override;

    // The key of a touch button's name; false for names the touch layer has no button for.
    static bool KeyFromName(const std::string& name, Key& out);

  private:
    void Release();

    Key key_ = Key::Count;
    int holders_ = 0;
};

class TouchOnly : public Component {};

}  // namespace ng
