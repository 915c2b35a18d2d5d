#pragma once
// A filled rectangle or ellipse in its element's rectangle, plain or showing a texture
// (the whole picture, stretched), multiplied by the colour.
#include <memory>

#include "engine/geometry/Image.h"
#include "engine/ui/Graphic.h"

namespace ng {

enum class ImageShape { Rectangle, Ellipse };

class ImageWidget : public Graphic {
  public:
    ImageShape shape = ImageShape::Rectangle;
    std::shared_ptr<const Image> texture;  // none: plain colour

    void Build(UiDrawBuilder& builder, float groupAlpha) override;
    bool Raycast(glm::vec2 windowPoint) const override;
};

}  // namespace ng
