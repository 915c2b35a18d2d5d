#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/InterfaceModule.h"

namespace ng {

float Canvas::ScaleFor(glm::ivec2 window, glm::vec2 reference, ScreenMatch match, float matchWidthOrHeight) {
    if (window.x <= 0 || window.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    // A window held the other way round from the reference (a portrait phone, a landscape
    // reference) is measured against the reference turned to match: its long side against the
    // long side. Otherwise a 400 x 700 window would draw 1280-unit-wide screens 6 pixels a letter.
    if ((window.x < window.y) != (reference.x < reference.y)) reference = {reference.y, reference.x};
    const float byWidth = float(window.x) / reference.x;
    const float byHeight = float(window.y) / reference.y;
    switch (match) {
        case ScreenMatch::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatch::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatch::MatchWidthOrHeight: {
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), t));
        }
    }
    return 1.0f;
}

void Canvas::OnActivate() {
    if (InterfaceModule* ui = InterfaceModule::Find()) ui->AddCanvas(this);
}

void Canvas::OnDeactivate() {
    if (InterfaceModule* ui = InterfaceModule::Find()) ui->RemoveCanvas(this);
}

}  // namespace ng
