#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider.
// The value is always clamped to the range (and rounded with wholeNumbers); a change calls
// onValueChanged with the new value. The fill rectangle grows from the start to the value and
// the handle sits at the value; both move along their parent's rectangle.
#include "engine/core/ListenerList.h"
#include "engine/ui/widgets/Selectable.h"

namespace ng {

class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    ListenerList<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    // The value `v` would become: clamped to the range, rounded with wholeNumbers.
    float Constrain(float v) const;

    void OnCreate() override;
    void RefreshVisuals() override;
    unsigned handledPointerEvents() const override {
        return Selectable::handledPointerEvents() | kPointerDrag;
    }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerDrag(PointerEvent& event) override;

  private:
    friend void RegisterInterfaceTypes(class TypeRegistry&);
    void SetFromPointer(glm::vec2 windowPoint);
    const UiRect* Track() const;

    float value_ = 0.0f;
};

}  // namespace ng
