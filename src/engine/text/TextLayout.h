#pragma once
// Placing styled characters in a box: line breaking, alignment, line spacing, truncation.
// All figures are window pixels, measured from the box's top-left corner, y down.
//
// Breaking: a line may break after a space, and before or after any Chinese or Japanese
// character, so Chinese wraps anywhere while Latin words stay whole (a word longer than the
// line is cut where it must). Closing punctuation such as ，。！？）、 never starts a line and
// opening punctuation such as （“《 never ends one: the character before moves down with it.
// Spaces at the end of a line hang past the edge and do not count towards its width.
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace ng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextOverflow {
    Overflow,  // lines past the box bottom are drawn anyway
    Truncate,  // only lines that fit the box's height whole are drawn
};

struct TextLayoutSettings {
    int pixelSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the box width; otherwise only at line breaks in the text
    TextOverflow verticalOverflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;  // multiplies the font's line height
    glm::vec2 box{0.0f};       // width and height
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    glm::vec2 position{0.0f};  // top-left of the glyph's picture
    glm::vec4 color{1.0f};
    int charIndex = 0;
};

// Where each character ended up (line breaks included), for carets and hit tests.
struct PlacedChar {
    float x = 0.0f;
    float advance = 0.0f;
    int line = -1;  // -1: on a truncated line
};

struct TextLine {
    int firstChar = 0;
    int endChar = 0;  // one past the last character
    float width = 0.0f;
    float left = 0.0f;      // x of the line's start after alignment
    float baseline = 0.0f;  // y
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // only what has ink and is not fully transparent
    std::vector<PlacedChar> chars;
    std::vector<TextLine> lines;  // the shown lines
    glm::vec2 extent{0.0f};       // widest line, height of all lines (before truncation)
    float ascender = 0.0f;
    float lineHeight = 0.0f;
};

// Reuses the vectors in `out`, so laying out every frame allocates nothing once warm.
void LayOutText(Font& font, const std::vector<StyledChar>& text, const TextLayoutSettings& settings,
                TextLayout& out);
// The same characters in other colours: only the glyph list of `out` (laid out from `text`'s
// characters at `pixelSize`) is redone, since colour moves nothing. A line being typed into
// the dialog box changes only colours from letter to letter.
void RecolorText(Font& font, const std::vector<StyledChar>& text, int pixelSize, TextLayout& out);

bool IsWideScriptChar(char32_t c);

}  // namespace ng
