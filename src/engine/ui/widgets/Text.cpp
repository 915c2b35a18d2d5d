/*
 * Caches a text layout in window pixels and redoes as little of it as possible. Drawing, measuring
 * height and finding the caret all go through Refresh, which compares the public fields with a
 * copy of what the layout was last made from. It then keeps the layout, recolours it or lays it
 * out anew. Sizes are multiplied by the canvas scale on the way in and divided by it on the way
 * out.
 */
#include "engine/ui/widgets/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiRect.h"

namespace ng {

namespace {

bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.pixelSize == b.pixelSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.verticalOverflow == b.verticalOverflow && a.lineSpacing == b.lineSpacing && a.box == b.box;
}

}  // namespace

Font& Text::font() const {
    return Font::Default();
}

float Text::CurrentScale() const {
    const UiRect* r = rect();
    return r && r->canvas() ? r->canvas()->scaleFactor() : 1.0f;
}

void Text::Refresh(glm::vec2 box, float scale) {
    TextLayoutSettings settings;
    // Rounds to whole pixels and never below 1: size 14 at scale 1.5 gives 21.
    settings.pixelSize = std::max(1, int(std::lround(fontSize * scale)));
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.verticalOverflow = verticalOverflow;
    settings.lineSpacing = lineSpacing;
    settings.box = box;
    // The tint is part of the comparison, so a widget's hover or pressed tint reaches the letters
    // through a recolour.
    const glm::vec4 baseColor = color * tint;
    if (valid_ && laidOutText_ == text && laidOutColor_ == baseColor && laidOutRich_ == richText &&
        SameSettings(laidOutSettings_, settings))
        return;
    // Must be worked out before the laidOut fields are overwritten below, or the settings would be
    // compared with themselves.
    const bool sameShape = valid_ && laidOutRich_ == richText && SameSettings(laidOutSettings_, settings);
    laidOutText_ = text;
    laidOutColor_ = baseColor;
    laidOutRich_ = richText;
    laidOutSettings_ = settings;
    const std::u32string codes = DecodeUtf8(text);
    std::vector<StyledChar> styled =
        richText ? ParseRichText(codes, baseColor) : PlainStyledText(codes, baseColor);
    // Compares the characters left after parsing, so markup that changes only a colour counts as
    // the same text. The four-iterator std::equal also returns false when the lengths differ. It
    // has to run before styled_ is replaced.
    const bool sameCharacters =
        sameShape && std::equal(styled.begin(), styled.end(), styled_.begin(), styled_.end(),
                                [](const StyledChar& a, const StyledChar& b) { return a.code == b.code; });
    styled_ = std::move(styled);
    if (sameCharacters)
        RecolorText(font(), styled_, settings.pixelSize, layout_);
    else
        LayOutText(font(), styled_, settings, layout_);
    valid_ = true;
}

const TextLayout& Text::layout() {
    const UiRect* r = rect();
    const glm::vec4 px = r ? r->pixelRect() : glm::vec4(0.0f);
    Refresh({px.z, px.w}, CurrentScale());
    return layout_;
}

void Text::Build(UiDrawBuilder& builder, float groupAlpha) {
    const UiRect* r = rect();
    if (!r) return;
    const glm::vec4 px = r->pixelRect();
    const float scale = CurrentScale();
    Refresh({px.z, px.w}, scale);
    if (shadowColor.a > 0.0f) {
        // Four diagonal copies make an outline about 1.5 canvas units wide at any resolution.
        const float d = std::max(1.0f, std::round(1.5f * scale));
        // Added before the main text so that the letters are drawn over their outline.
        for (const glm::vec2 offset :
             {glm::vec2(-d, -d), glm::vec2(d, -d), glm::vec2(-d, d), glm::vec2(d, d)})
            builder.AddTextIn(layout_, font().atlas(), glm::vec2(px.x, px.y) + offset, groupAlpha,
                              shadowColor);
    }
    builder.AddText(layout_, font().atlas(), {px.x, px.y}, groupAlpha);
}

float Text::preferredWidth() {
    const float scale = CurrentScale();
    TextLayoutSettings settings;
    settings.pixelSize = std::max(1, int(std::lround(fontSize * scale)));
    settings.wrap = false;
    const std::u32string codes = DecodeUtf8(text);
    // Measures into a local layout, leaving the cached one alone. The tint is left out because
    // only the extent is used.
    TextLayout measured;
    LayOutText(font(), richText ? ParseRichText(codes, color) : PlainStyledText(codes, color), settings,
               measured);
    return measured.extent.x / scale;
}

float Text::preferredHeight() {
    const float scale = CurrentScale();
    const UiRect* r = rect();
    return PreferredHeightAt(r ? r->size().x : 0.0f, scale);
}

float Text::PreferredHeightAt(float width, float scale) {
    const glm::vec4 px = rect() ? rect()->pixelRect() : glm::vec4(0.0f);
    // Goes through the cache, so layout_ afterwards holds the text wrapped at this width; a later
    // layout() or Build with another box lays it out again.
    Refresh({width * scale, px.w}, scale);
    return layout_.extent.y / scale;
}

// An index at or below 0 gives the first character's left edge, and one past the end gives the
// last character's right edge. Text without characters uses the left of its first line, if it has
// one.
float Text::CaretX(int index) {
    const TextLayout& l = layout();
    if (l.chars.empty()) return l.lines.empty() ? 0.0f : l.lines.front().left;
    if (index <= 0) return l.chars.front().x;
    if (index >= int(l.chars.size())) return l.chars.back().x + l.chars.back().advance;
    return l.chars[index].x;
}

}  // namespace ng
