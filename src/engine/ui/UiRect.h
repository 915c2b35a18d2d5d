#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle:
// anchors pick a region of the parent (0..1 on each axis, x right, y up), the pivot is the
// rectangle's own reference point (0..1), anchoredPosition moves the pivot away from its anchor
// point and sizeDelta is the size beyond the anchored region. All in canvas units.
//
// With anchorMin == anchorMax the element has a fixed size sizeDelta at a point of the parent;
// with anchors 0 and 1 it stretches, and sizeDelta shrinks (negative) or grows it.
// Elements under a canvas without a UiRect fill their parent.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace ng {

class Canvas;

class UiRect : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Fill the parent, inset by `inset` canvas units on every side.
    void Stretch(float inset = 0.0f);

    // The latest layout pass's results (the interface lays out at the start of every frame and
    // again before drawing).
    glm::vec2 size() const { return max_ - min_; }  // canvas units
    glm::vec2 canvasMin() const { return min_; }    // bottom-left, canvas units from the canvas's bottom-left
    glm::vec2 canvasMax() const { return max_; }
    glm::vec4 pixelRect() const { return pixels_; }  // x, y (top-left), width, height in window pixels
    Canvas* canvas() const { return canvas_; }
    float alpha() const { return alpha_; }  // product of the panel groups above
    bool groupsInteractable() const { return interactable_; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    const glm::ivec4& clip() const { return clip_; }  // window pixels, zero size: none
    bool laidOut() const { return laidOut_; }

    // Inside the rectangle and its clip (window pixels).
    bool Contains(glm::vec2 windowPoint) const;
    // A window point in this rectangle's normalised coordinates (0,0 bottom-left, 1,1 top-right).
    glm::vec2 NormalizedPoint(glm::vec2 windowPoint) const;

  private:
    friend class InterfaceModule;
    glm::vec2 min_{0.0f};
    glm::vec2 max_{0.0f};
    glm::vec4 pixels_{0.0f};
    Canvas* canvas_ = nullptr;
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool laidOut_ = false;
    glm::ivec4 clip_{0};
};

}  // namespace ng
