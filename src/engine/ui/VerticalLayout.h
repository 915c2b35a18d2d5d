#pragma once
// Stacks the active children top to bottom across the full width (less padding): a child with
// a text widget is as tall as its text, any other keeps its own height. With fitHeight the
// element's own height follows its children (for scroll view content and lists).
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace ng {

class UiRect;

class VerticalLayout : public Component {
  public:
    glm::vec4 padding{0.0f};  // left, right, top, bottom, canvas units
    float spacing = 0.0f;
    bool fitHeight = false;

    // Sizes this element (when fitting) and places its children; `scale` is the canvas's.
    void Arrange(UiRect& self, float width, float scale);
};

}  // namespace ng
