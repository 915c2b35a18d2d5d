/*
 * Works out a graphic's rectangle, draw colour and default hit test on demand; without a UiRect on
 * its object, nothing is hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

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
