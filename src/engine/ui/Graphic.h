#pragma once
// Base of everything an interface element draws: a colour, whether it catches pointer input,
// and a tint the element's selectable sets for hover, press and disabled states.
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace ng {

class UiRect;
class UiDrawBuilder;

class Graphic : public Component {
  public:
    Color color{1.0f};
    bool raycastTarget = true;
    glm::vec4 tint{1.0f};  // not authored: set by the selectable that targets this graphic

    // The rectangle this graphic fills (the interface gives every element under a canvas one).
    UiRect* rect() const;
    // colour × tint, with the alpha of the panel groups above applied.
    glm::vec4 DrawColor(float groupAlpha) const;

    // Appends this graphic's shapes; called in draw order with the layout of this frame.
    virtual void Build(UiDrawBuilder& builder, float groupAlpha) = 0;
    // Whether a window point hits this graphic; by default anywhere in its rectangle and clip.
    virtual bool Raycast(glm::vec2 windowPoint) const;
};

}  // namespace ng
