/*
 * Turns styled characters into lines, pen positions and glyph pictures inside a box. LayOutText
 * first measures advances and cuts the lines, then measures each line without its trailing spaces,
 * drops lines that do not fit if asked to, and shifts the rest by the alignment. Each step reads
 * the line ranges and advances stored before it, so their order is fixed. It finishes through
 * RecolorText, which builds the glyph list and can also run alone on a finished layout.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ng {

namespace {

constexpr std::u32string_view kNoLineStart = U"，。！？）、：；」』”’》〉】〕…‥·～％,.!?);:]}%";
constexpr std::u32string_view kNoLineEnd = U"（「『“‘《〈【〔([{";

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
bool IsLineBreak(char32_t c) {
    return c == U'\n';
}
bool NoLineStart(char32_t c) {
    return kNoLineStart.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
    return kNoLineEnd.find(c) != std::u32string_view::npos;
}

// May a line start at `i` (between i-1 and i)?
bool CanBreakBefore(const std::vector<StyledChar>& text, std::size_t i) {
    // Needs i to be at least 1; the callers ask only about places past the start of a line. No
    // line starts at a space, so a run of spaces stays on the line it follows. The punctuation
    // tests come before the wide-script test: 中a may split in the middle, 中， may not.
    const char32_t previous = text[i - 1].code;
    const char32_t current = text[i].code;
    if (IsSpace(current)) return false;
    if (IsSpace(previous)) return true;
    if (NoLineStart(current) || NoLineEnd(previous)) return false;
    return IsWideScriptChar(previous) || IsWideScriptChar(current);
}

// The share of the free width that goes left of a line: with 80 pixels free, 0.5 starts it at 40
// and 1 at 80.
float HorizontalFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float VerticalFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

// Hangul counts as well, so Korean text may break between any two syllables, not just at spaces.
bool IsWideScriptChar(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)     // radicals, CJK punctuation, kana, unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)  // Hangul
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)  // vertical forms
           || (c >= 0xFF00 && c <= 0xFFEF)  // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);
}

void LayOutText(Font& font, const std::vector<StyledChar>& text, const TextLayoutSettings& settings,
                TextLayout& out) {
    out.glyphs.clear();
    out.lines.clear();
    out.chars.assign(text.size(), PlacedChar{});
    const FontMetrics metrics = font.Metrics(settings.pixelSize);
    out.ascender = metrics.ascender;
    out.lineHeight = std::round(metrics.lineHeight * settings.lineSpacing);

    const bool wrap = settings.wrap && settings.box.x > 0.0f;
    const float maxWidth = settings.box.x;

    // Pass 1: advances and line breaks.
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // latest place a line may start, 0: none on this line
    float x = 0.0f;
    float inkWidth = 0.0f;  // x at the end of the last character that is not a space
    auto endLine = [&](std::size_t end, std::size_t next) {
        out.lines.push_back({int(lineStart), int(end), 0.0f, 0.0f, 0.0f});
        lineStart = next;
        lastBreak = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i].code;
        if (IsLineBreak(code)) {
            out.chars[i].advance = 0.0f;
            // The line break character belongs to the line it ends, so it gets a line number and a
            // position like any other.
            endLine(i + 1, i + 1);
            x = 0.0f;
            continue;
        }
        const float advance = font.GetGlyph(code, settings.pixelSize).advance;
        out.chars[i].advance = advance;
        if (i > lineStart && CanBreakBefore(text, i)) lastBreak = i;
        // Spaces never trigger a wrap, and i > lineStart leaves at least one character on each
        // line, however narrow the box. With a width of 50 and advances of 10, "aaa bbbb"
        // overflows at the second b (50 + 10 > 50). lastBreak is 4, the first b, so the line takes
        // characters 0 to 3 and the next one starts with x at 10.
        if (wrap && !IsSpace(code) && i > lineStart && x + advance > maxWidth) {
            std::size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            // A forced cut still keeps closing punctuation off the start of the next line.
            if (breakAt == i && NoLineStart(code) && i - 1 > lineStart) breakAt = i - 1;
            endLine(breakAt, breakAt);
            x = 0.0f;
            // The characters that moved down are measured again from the new line's start. endLine
            // has cleared lastBreak, so the break places among them must be found again too.
            for (std::size_t k = breakAt; k < i; ++k) {
                x += out.chars[k].advance;
                if (k > breakAt && CanBreakBefore(text, k)) lastBreak = k;
            }
        }
        x += advance;
    }
    // Empty text still gets one empty line, and the empty() test keeps back() from being called on
    // it. Text ending in a line break gets an empty last line, where a caret can stand.
    if (lineStart < text.size() || out.lines.empty() || IsLineBreak(text.back().code))
        out.lines.push_back({int(lineStart), int(text.size()), 0.0f, 0.0f, 0.0f});

    // Pass 2: line widths, pen positions, extent.
    float widest = 0.0f;
    for (std::size_t l = 0; l < out.lines.size(); ++l) {
        TextLine& line = out.lines[l];
        float pen = 0.0f;
        inkWidth = 0.0f;
        for (int c = line.firstChar; c < line.endChar; ++c) {
            out.chars[c].x = pen;
            out.chars[c].line = int(l);
            pen += out.chars[c].advance;
            if (!IsSpace(text[c].code) && !IsLineBreak(text[c].code)) inkWidth = pen;
        }
        line.width = inkWidth;
        widest = std::max(widest, inkWidth);
    }
    const float blockHeight =
        metrics.ascender + metrics.descender + float(out.lines.size() - 1) * out.lineHeight;
    out.extent = {widest, blockHeight};

    std::size_t shown = out.lines.size();
    // With ascender 12, descender 4 and line height 20, three lines need 16, 36 and 56 pixels; a
    // box 40 high shows two. Characters of dropped lines get line -1 and are never shifted by the
    // alignment.
    if (settings.verticalOverflow == TextOverflow::Truncate) {
        shown = 0;
        while (shown < out.lines.size() &&
               metrics.ascender + metrics.descender + float(shown) * out.lineHeight <= settings.box.y + 0.5f)
            ++shown;
        for (std::size_t l = shown; l < out.lines.size(); ++l)
            for (int c = out.lines[l].firstChar; c < out.lines[l].endChar; ++c) out.chars[c].line = -1;
        out.lines.resize(shown);
    }
    const float shownHeight =
        shown == 0 ? 0.0f : metrics.ascender + metrics.descender + float(shown - 1) * out.lineHeight;
    // Uses the height of the shown lines only. Text taller than the box gives a negative top when
    // centred or bottom-aligned, so it sticks out above.
    const float top = std::round((settings.box.y - shownHeight) * VerticalFactor(settings.alignment));
    const float horizontal = HorizontalFactor(settings.alignment);

    // Pass 3: line placement, then the glyph pictures.
    for (std::size_t l = 0; l < out.lines.size(); ++l) {
        TextLine& line = out.lines[l];
        line.left = std::round((settings.box.x - line.width) * horizontal);
        line.baseline = top + metrics.ascender + float(l) * out.lineHeight;
        for (int c = line.firstChar; c < line.endChar; ++c) out.chars[c].x += line.left;
    }
    RecolorText(font, text, settings.pixelSize, out);
}

void RecolorText(Font& font, const std::vector<StyledChar>& text, int pixelSize, TextLayout& out) {
    out.glyphs.clear();
    for (const TextLine& line : out.lines)
        for (int c = line.firstChar; c < line.endChar; ++c) {
            // Indexes `text` by the line ranges in `out`, so it must have the same characters in
            // the same order as when it was laid out.
            const StyledChar& styled = text[c];
            if (styled.color.a <= 0.0f || IsLineBreak(styled.code)) continue;
            const Glyph& glyph = font.GetGlyph(styled.code, pixelSize);
            if (glyph.region.size.x == 0) continue;
            out.glyphs.push_back(
                {&glyph,
                 {std::round(out.chars[c].x) + glyph.bearing.x, line.baseline - glyph.bearing.y},
                 styled.color,
                 c});
        }
}

}  // namespace ng
