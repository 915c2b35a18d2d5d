#pragma once
// Appends shapes to a UiDrawList, starting a new draw command only when the texture or the clip
// rectangle changes, so a screen of widgets and text stays a handful of draw calls.
#include <glm/glm.hpp>

#include "engine/ui/UiDraw.h"

namespace ng {

struct TextLayout;

class UiDrawBuilder {
  public:
    explicit UiDrawBuilder(UiDrawList& list) : list_(list) {}

    // x, y, width, height in window pixels; zero size: no clipping.
    void SetClip(const glm::ivec4& clip) { clip_ = clip; }
    const glm::ivec4& clip() const { return clip_; }

    void AddQuad(glm::vec2 topLeft, glm::vec2 size, const glm::vec4& color, const Image* texture = nullptr,
                 glm::vec2 uvTopLeft = {0, 0}, glm::vec2 uvBottomRight = {1, 1});
    void AddEllipse(glm::vec2 center, glm::vec2 radii, const glm::vec4& color, int segments = 40);
    // The glyphs of a laid-out text, its box's top-left at `origin`; colours times `alpha`.
    void AddText(const TextLayout& layout, const class GlyphAtlas& atlas, glm::vec2 origin, float alpha);
    // The same glyphs all in `color`, each keeping its own transparency (a shadow or an outline).
    void AddTextIn(const TextLayout& layout, const class GlyphAtlas& atlas, glm::vec2 origin, float alpha,
                   const glm::vec4& color);

  private:
    void Reserve(const Image* texture, std::uint32_t indexCount);

    UiDrawList& list_;
    glm::ivec4 clip_{0};
};

// Intersection of two clip rectangles (zero size means none).
glm::ivec4 IntersectClip(const glm::ivec4& a, const glm::ivec4& b);

}  // namespace ng
