/*
 * Resets a rectangle to fill its parent, and tests and converts window points against the pixel
 * rectangle and clip left by the last layout.
 */
#include "engine/ui/UiRect.h"

namespace ng {

void UiRect::Stretch(float inset) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    pivot = glm::vec2(0.5f);
    anchoredPosition = glm::vec2(0.0f);
    // The inset comes off both sides: 10 gives -20.
    sizeDelta = glm::vec2(-2.0f * inset);
}

bool UiRect::Contains(glm::vec2 p) const {
    if (!laidOut_) return false;
    // Right and bottom edges are outside, so abutting rectangles never both claim a point.
    if (p.x < pixels_.x || p.y < pixels_.y || p.x >= pixels_.x + pixels_.z || p.y >= pixels_.y + pixels_.w)
        return false;
    if (clip_.z == 0 && clip_.w == 0) return true;
    return p.x >= float(clip_.x) && p.y >= float(clip_.y) && p.x < float(clip_.x + clip_.z) &&
           p.y < float(clip_.y + clip_.w);
}

glm::vec2 UiRect::NormalizedPoint(glm::vec2 p) const {
    const glm::vec2 size{pixels_.z > 0 ? pixels_.z : 1.0f, pixels_.w > 0 ? pixels_.w : 1.0f};
    // Window y grows downward, normalised y upward.
    return {(p.x - pixels_.x) / size.x, 1.0f - (p.y - pixels_.y) / size.y};
}

}  // namespace ng
