/*
 * Turns drags and wheel steps into a normalized scroll position, and that position into the
 * content's vertical offset. The pointer handlers change only the number; nothing moves until
 * PositionContent runs, which has to come after sizing because scrollRange reads the current
 * heights.
 */
#include "engine/ui/widgets/ScrollView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace ng {

const UiRect* ScrollView::ViewportRect() const {
    if (const UiRect* v = viewport.get()) return v;
    return object().GetComponent<UiRect>();
}

float ScrollView::scrollRange() const {
    const UiRect* c = content.get();
    const UiRect* v = ViewportRect();
    if (!c || !v) return 0.0f;
    return std::max(0.0f, c->size().y - v->size().y);
}

float ScrollView::Scale() const {
    const UiRect* v = ViewportRect();
    return v && v->canvas() ? v->canvas()->scaleFactor() : 1.0f;
}

// Clamps first, since the field is public and may hold anything. With content 500 high in a
// viewport of 200 the range is 300, so position 0.25 puts y at 225 and position 1 at 0.
void ScrollView::PositionContent() {
    UiRect* c = content.get();
    if (!c) return;
    verticalNormalizedPosition = std::clamp(verticalNormalizedPosition, 0.0f, 1.0f);
    // Content hangs from the viewport's top; scrolling down lifts it.
    c->anchoredPosition.y = (1.0f - verticalNormalizedPosition) * scrollRange();
}

void ScrollView::OnPointerDrag(PointerEvent& event) {
    const float range = scrollRange();
    // Leaves before the division by range below when the content fits or a rectangle is missing.
    if (range <= 0.0f) return;
    // Window y grows downwards: pulling the pointer down shows what lies above.
    verticalNormalizedPosition =
        std::clamp(verticalNormalizedPosition + event.delta.y / Scale() / range, 0.0f, 1.0f);
}

void ScrollView::OnPointerScroll(PointerEvent& event) {
    const float range = scrollRange();
    if (range <= 0.0f) return;
    verticalNormalizedPosition =
        std::clamp(verticalNormalizedPosition + event.scroll * scrollSensitivity / range, 0.0f, 1.0f);
}

}  // namespace ng
