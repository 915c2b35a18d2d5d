#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace ng {
namespace {

const glm::vec4 kBase{0.2f, 0.4f, 0.6f, 0.5f};
const glm::vec4 kRed{1, 0, 0, 0.5f};  // the tag's colour, the widget's alpha

std::string Shown(const std::vector<StyledChar>& chars) {
    std::u32string text;
    for (const StyledChar& c : chars) text.push_back(c.code);
    return EncodeUtf8(text);
}

struct MarkupCase {
    const char* markup;
    const char* shown;
    std::vector<glm::vec4> colors;  // one per shown character
};

class TextRichText : public testing::TestWithParam<MarkupCase> {};

TEST_P(TextRichText, ShowsTextWithColours) {
    const MarkupCase& c = GetParam();
    const auto chars = ParseRichText(DecodeUtf8(c.markup), kBase);
    EXPECT_EQ(Shown(chars), c.shown);
    ASSERT_EQ(chars.size(), c.colors.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(chars[i].color[k], c.colors[i][k], 1e-3f) << "char " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRichText,
    testing::Values(
        MarkupCase{"<color=#FF0000>红</color>字", "红字", {kRed, kBase}},
        MarkupCase{"<COLOR=Red>a</Color>", "a", {kRed}},
        // Nesting returns to the outer colour; an eight-digit value's alpha multiplies the widget's.
        MarkupCase{"<color=red>a<color=#00FF0080>b</color>c</color>d",
                   "abcd",
                   {kRed, {0, 1, 0, 0.5f * 128 / 255.0f}, kRed, kBase}},
        MarkupCase{"<color=#ff8000>x", "x", {{1, 128 / 255.0f, 0, 0.5f}}},  // never closed: to the end
        // Not colour tags: shown as typed, characters of the tag in the surrounding colour.
        MarkupCase{"<b>x</b>", "<b>x</b>", std::vector<glm::vec4>(8, kBase)},
        MarkupCase{"<color=#GG0000>x", "<color=#GG0000>x", std::vector<glm::vec4>(16, kBase)},
        MarkupCase{"<color=#F00>x", "<color=#F00>x", std::vector<glm::vec4>(13, kBase)},
        MarkupCase{"a</color>", "a</color>", std::vector<glm::vec4>(9, kBase)},
        MarkupCase{"1 < 2 <color=blue", "1 < 2 <color=blue", std::vector<glm::vec4>(17, kBase)},
        // What the dialog box shows while typing: the typed part in the speaker's colour, the rest
        // laid out but invisible.
        MarkupCase{"<color=#FF0000>你</color><color=#00000000>好</color>", "你好", {kRed, {0, 0, 0, 0}}}));

TEST(TextRichTextColors, NamesAndQuotedValues) {
    glm::vec4 c;
    ASSERT_TRUE(ParseMarkupColor(U"grey", c));
    EXPECT_NEAR(c.r, 128 / 255.0f, 1e-4f);
    ASSERT_TRUE(ParseMarkupColor(U"GRAY", c));
    ASSERT_TRUE(ParseMarkupColor(U"\"orange\"", c));
    EXPECT_NEAR(c.g, 165 / 255.0f, 1e-4f);
    for (const char32_t* name : {U"yellow", U"white", U"black", U"cyan", U"magenta", U"green", U"blue"})
        EXPECT_TRUE(ParseMarkupColor(name, c)) << EncodeUtf8(name);
    EXPECT_FALSE(ParseMarkupColor(U"banana", c));
    EXPECT_FALSE(ParseMarkupColor(U"#1234567", c));
}

TEST(TextUtf8, RoundTripsAndReplacesMalformedBytes) {
    const std::string text = "第 1 天 – ok";
    EXPECT_EQ(DecodeUtf8(text).size(), 10u);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(DecodeUtf8("a\xE4\xBD"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));  // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));         // overlong '/'
    EXPECT_EQ(EncodeUtf8(U"\U0001F600"), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace ng
