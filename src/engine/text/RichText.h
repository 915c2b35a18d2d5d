#pragma once
// Inline colour markup of text widgets:
//   <color=#RRGGBB>…</color>, <color=#RRGGBBAA>…</color>, <color=red>…</color>
// Tags nest; a closing tag returns to the colour outside it. Anything that is not a well-formed
// colour tag (unknown tags, bad values, a closing tag with nothing open) stays in the text as typed.
// A tag's red, green and blue replace the widget colour's; its alpha multiplies the widget's, so a
// fading widget fades its coloured runs too and #00000000 is invisible whatever the widget colour.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace ng {

struct StyledChar {
    char32_t code = 0;
    glm::vec4 color{1.0f};
};

std::vector<StyledChar> ParseRichText(std::u32string_view text, const glm::vec4& baseColor);
// Every character in the base colour, markup included (for widgets with markup switched off).
std::vector<StyledChar> PlainStyledText(std::u32string_view text, const glm::vec4& baseColor);

// "#RGB"-style values are not accepted: "#RRGGBB", "#RRGGBBAA" or a colour name, any case.
bool ParseMarkupColor(std::u32string_view value, glm::vec4& out);

}  // namespace ng
