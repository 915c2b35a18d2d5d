/*
 * Draws the element's pixel rectangle as a quad or an ellipse and matches pointer hits to the same
 * shape.
 */
#include "engine/ui/widgets/ImageWidget.h"

#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiRect.h"

namespace ng {

void ImageWidget::Build(UiDrawBuilder& builder, float groupAlpha) {
    const UiRect* r = rect();
    if (!r) return;
    const glm::vec4 px = r->pixelRect();
    const glm::vec4 c = DrawColor(groupAlpha);
    if (shape == ImageShape::Ellipse)
        builder.AddEllipse({px.x + px.z / 2, px.y + px.w / 2}, {px.z / 2, px.w / 2}, c);
    else
        builder.AddQuad({px.x, px.y}, {px.z, px.w}, c, texture.get());
}

bool ImageWidget::Raycast(glm::vec2 p) const {
    if (!Graphic::Raycast(p)) return false;
    if (shape == ImageShape::Rectangle) return true;
    // The offset from the centre is divided by the radii, turning the ellipse into a unit circle:
    // with radii 50 and 20, a point 30 right and 16 down gives 0.36 + 0.64 = 1, just inside.
    const glm::vec4 px = rect()->pixelRect();
    const glm::vec2 radii{px.z / 2, px.w / 2};
    const glm::vec2 d = (p - glm::vec2(px.x, px.y) - radii) / radii;
    return glm::dot(d, d) <= 1.0f;
}

}  // namespace ng
