#pragma once
// The root of a screen-space interface: its subtree is laid out over the whole window and drawn
// over the 3D scene in hierarchy order (later siblings on top). Canvas units follow a reference
// resolution of 1280×720: by default the scale keeps that whole reference area on screen
// (Expand), so nothing designed for it is ever cut off on a tall phone, a wide phone or a 4:3
// tablet; the canvas simply gets extra room along one axis. A window held the other way round
// (portrait) is scaled against the reference turned upright (720 x 1280), so its letters stay as
// large as on a landscape screen of the same width; screens meant for both keep their content in
// the middle 720 units.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace ng {

enum class ScreenMatch {
    Expand,              // the reference area fits inside the window
    Shrink,              // the window fits inside the reference area
    MatchWidthOrHeight,  // blend (in log space) between matching width (0) and height (1)
};

class Canvas : public Component {
  public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    ScreenMatch screenMatch = ScreenMatch::Expand;
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;  // canvases draw in ascending order; ties in the order they became active

    // Window pixels per canvas unit, and the canvas's size in its units, for the current window.
    float scaleFactor() const { return scale_; }
    glm::vec2 size() const { return size_; }

    static float ScaleFor(glm::ivec2 window, glm::vec2 reference, ScreenMatch match,
                          float matchWidthOrHeight);

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    friend class InterfaceModule;
    float scale_ = 1.0f;
    glm::vec2 size_{1280.0f, 720.0f};
};

}  // namespace ng
