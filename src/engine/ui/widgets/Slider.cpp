/*
 * Keeps a number within a range and maps it to and from a position along a track. Pointer input
 * goes through SetFromPointer, SetNormalizedValue and SetValue, the step that notifies listeners.
 * RefreshVisuals goes the other way, from the value to the anchors of the fill and handle. Both
 * directions must treat the slider direction alike, or the handle would leave the pointer.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace ng {

float Slider::Constrain(float v) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // std::clamp would let NaN through, because every comparison with it is false.
    if (std::isnan(v)) v = low;
    v = std::clamp(v, low, high);
    if (wholeNumbers) {
        const float lowWhole = std::ceil(low);
        const float highWhole = std::floor(high);
        // Clamps again after rounding: in a range of 0.5 to 3.5, the value 3.5 rounds to 4 and
        // comes back to 3. The test is needed because std::clamp requires its lower bound not to
        // exceed the upper.
        v = lowWhole <= highWhole ? std::clamp(std::round(v), lowWhole, highWhole) : std::round(v);
    }
    return v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
}

void Slider::SetValue(float v) {
    const float constrained = Constrain(v);
    if (constrained == value_) return;
    // Stored before the listeners run, so one that reads value() sees the new number.
    value_ = constrained;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero. A range given backwards still works: from 10 to 0, the value 2.5
    // gives -7.5 / -10 = 0.75.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnCreate() {
    value_ = Constrain(value_);
}

const UiRect* Slider::Track() const {
    // The parent of the handle, or else of the fill, is the track, because their anchors are
    // fractions of that parent's rectangle.
    for (const Ref<UiRect>& part : {handleRect, fillRect})
        if (const UiRect* r = part.get())
            if (const Transform* parent = r->transform().parent())
                if (const UiRect* track = parent->object().GetComponent<UiRect>()) return track;
    return object().GetComponent<UiRect>();
}

void Slider::SetFromPointer(glm::vec2 windowPoint) {
    const UiRect* track = Track();
    if (!track || !IsInteractable()) return;
    const glm::vec2 p = track->NormalizedPoint(windowPoint);
    switch (direction) {
        case SliderDirection::LeftToRight:
            SetNormalizedValue(p.x);
            break;
        case SliderDirection::RightToLeft:
            SetNormalizedValue(1.0f - p.x);
            break;
        case SliderDirection::BottomToTop:
            SetNormalizedValue(p.y);
            break;
        case SliderDirection::TopToBottom:
            SetNormalizedValue(1.0f - p.y);
            break;
    }
}

void Slider::OnPointerDown(PointerEvent& event) {
    // The base sets the pressed flag, which this override would otherwise lose.
    Selectable::OnPointerDown(event);
    SetFromPointer(event.position);
}

void Slider::OnPointerDrag(PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::RefreshVisuals() {
    Selectable::RefreshVisuals();
    // Written straight to the field, so a value moved by a new range does not call the listeners.
    value_ = Constrain(value_);  // the range may have been changed directly
    const float t = normalizedValue();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (UiRect* fill = fillRect.get()) {
        // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the other axis is
        // stretched over the whole parent.
        fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : t;
        fill->anchorMin[1 - axis] = 0.0f;
        fill->anchorMax[1 - axis] = 1.0f;
    }
    if (UiRect* handle = handleRect.get()) {
        const float at = reversed ? 1.0f - t : t;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
        handle->anchorMin[1 - axis] = 0.0f;
        handle->anchorMax[1 - axis] = 1.0f;
    }
}

}  // namespace ng
