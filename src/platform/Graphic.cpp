/*
 * Mixes a graphic's colour with its tint and group alpha, and tests points against its object's
 * UiRect; without one nothing is hit.
 */
#include "platform/Graphic.h"

#include "platform/SceneObject.h"
#include "platform/UiRect.h"

namespace ng {

UiRect* Graphic::rect() const {
    return object().GetComponent<UiRect>();
}

glm::vec4 Graphic::DrawColor(float groupAlpha) const {
    glm::vec4 c = color * tint;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::Raycast(glm::vec2 windowPoint) const {
    const UiRect* r = rect();
    return r && r->Contains(windowPoint);
}

}  // namespace ng
