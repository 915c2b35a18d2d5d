/*
 * Turns text into one coloured character per visible character. ParseRichText keeps a stack of
 * colours whose top applies to the next character, and asks ParseMarkupColor to read each opening
 * tag's value. Markup it cannot understand comes out as ordinary text, so nothing is lost or
 * reported.
 */
#include "engine/text/RichText.h"

#include <array>

namespace ng {

namespace {

struct NamedColor {
    std::string_view name;
    glm::vec4 color;
};

constexpr float k255 = 1.0f / 255.0f;

const std::array kNamedColors{
    NamedColor{"red", {1, 0, 0, 1}},
    NamedColor{"green", {0, 128 * k255, 0, 1}},
    NamedColor{"lime", {0, 1, 0, 1}},
    NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"yellow", {1, 1, 0, 1}},
    NamedColor{"white", {1, 1, 1, 1}},
    NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"grey", {128 * k255, 128 * k255, 128 * k255, 1}},
    NamedColor{"gray", {128 * k255, 128 * k255, 128 * k255, 1}},
    NamedColor{"orange", {1, 165 * k255, 0, 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},
    NamedColor{"aqua", {0, 1, 1, 1}},
    NamedColor{"magenta", {1, 0, 1, 1}},
    NamedColor{"fuchsia", {1, 0, 1, 1}},
    NamedColor{"purple", {128 * k255, 0, 128 * k255, 1}},
    NamedColor{"brown", {165 * k255, 42 * k255, 42 * k255, 1}},
    NamedColor{"maroon", {128 * k255, 0, 0, 1}},
    NamedColor{"navy", {0, 0, 128 * k255, 1}},
    NamedColor{"olive", {128 * k255, 128 * k255, 0, 1}},
    NamedColor{"teal", {0, 128 * k255, 128 * k255, 1}},
    NamedColor{"silver", {192 * k255, 192 * k255, 192 * k255, 1}},
    NamedColor{"clear", {0, 0, 0, 0}},
};

// Folds ASCII letters only, which is enough for tag and colour names.
char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return int(c - U'0');
    c = Lower(c);
    if (c >= U'a' && c <= U'f') return int(c - U'a') + 10;
    return -1;
}

// Only `a` is folded, so `b` must already be lower case; a capital in kNamedColors would never
// match.
bool EqualsIgnoringCase(std::u32string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != char32_t(b[i])) return false;
    return true;
}

bool StartsWithIgnoringCase(std::u32string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

// `out` is changed only on success. "#80FF00" gives (128/255, 1, 0) with alpha 1.
bool ParseMarkupColor(std::u32string_view value, glm::vec4& out) {
    // The length check keeps a lone quote from matching itself as both ends.
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == U'#') {
        const std::u32string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return false;
        glm::vec4 color{0, 0, 0, 1};
        for (std::size_t channel = 0; channel < digits.size() / 2; ++channel) {
            const int high = HexDigit(digits[channel * 2]);
            const int low = HexDigit(digits[channel * 2 + 1]);
            if (high < 0 || low < 0) return false;
            color[int(channel)] = float(high * 16 + low) * k255;
        }
        out = color;
        return true;
    }
    for (const NamedColor& named : kNamedColors)
        if (EqualsIgnoringCase(value, named.name)) {
            out = named.color;
            return true;
        }
    return false;
}

std::vector<StyledChar> PlainStyledText(std::u32string_view text, const glm::vec4& baseColor) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    for (char32_t c : text) out.push_back({c, baseColor});
    return out;
}

std::vector<StyledChar> ParseRichText(std::u32string_view text, const glm::vec4& baseColor) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // The base colour stays at the bottom, so back() is always valid. A tag left open lasts until
    // the end of the text.
    std::vector<glm::vec4> stack{baseColor};
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'<') {
            const std::size_t close = text.find(U'>', i + 1);
            if (close != std::u32string_view::npos) {
                const std::u32string_view tag = text.substr(i + 1, close - i - 1);
                // With only the base left, a stray closing tag falls through and is shown as text.
                if (EqualsIgnoringCase(tag, "/color") && stack.size() > 1) {
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
                glm::vec4 color;
                if (StartsWithIgnoringCase(tag, "color=") && ParseMarkupColor(tag.substr(6), color)) {
                    // Alpha is scaled by the base, not by the enclosing tag, so fading the base
                    // fades coloured text too: alpha 0.5 under a base of 0.5 gives 0.25.
                    stack.push_back({color.r, color.g, color.b, color.a * baseColor.a});
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' of a failed tag is emitted and scanning resumes just after it, so in
        // "<a<color=red>" the inner tag still works.
        out.push_back({text[i], stack.back()});
        ++i;
    }
    return out;
}

}  // namespace ng
