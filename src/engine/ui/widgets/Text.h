#pragma once
// The text widget: a string drawn in its element's rectangle with the interface font.
// Colour markup (<color=#RRGGBB>…</color>, see RichText.h) is read when richText is on. The
// layout is redone only when something that affects it changed since the last frame, so a
// text that stays the same costs nothing and one whose markup changes only colours is just
// recoloured; fields may be set directly.
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace ng {

class Font;

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 14.0f;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the rectangle's width
    TextOverflow verticalOverflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;
    bool richText = true;
    // An outline in this colour drawn under the letters, so the text reads on any background;
    // fully transparent (the default): none.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};

    // Text does not catch the pointer unless asked to: labels on buttons and log lines in a
    // scroll view let it through to what they sit on.
    Text() { raycastTarget = false; }

    void Build(UiDrawBuilder& builder, float groupAlpha) override;

    // Size the text wants, in canvas units: its widest line unwrapped, and its height when
    // wrapped at the rectangle's current width (or at `width`).
    float preferredWidth();
    float preferredHeight();
    float PreferredHeightAt(float width, float scale);

    // The layout of the last frame in window pixels, relative to the rectangle's top-left.
    const TextLayout& layout();
    int pixelSize() const { return laidOutSettings_.pixelSize; }
    // Caret x (relative to the rectangle's left, window pixels) before character `index`.
    float CaretX(int index);

    Font& font() const;

  private:
    void Refresh(glm::vec2 box, float scale);
    float CurrentScale() const;

    TextLayout layout_;
    std::vector<StyledChar> styled_;
    // What the layout was made from, to tell when it must be redone.
    std::string laidOutText_;
    glm::vec4 laidOutColor_{0.0f};
    bool laidOutRich_ = true;
    TextLayoutSettings laidOutSettings_;
    bool valid_ = false;
};

}  // namespace ng
