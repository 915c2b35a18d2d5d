#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace ng {
namespace {

constexpr int kSize = 20;

class TextLayoutTest : public testing::Test {
  protected:
    Font& font = Font::Default();

    float Advance(char32_t c) { return font.GetGlyph(c, kSize).advance; }

    TextLayout Lay(const char* text, TextLayoutSettings settings) {
        settings.pixelSize = kSize;
        TextLayout layout;
        LayOutText(font, ParseRichText(DecodeUtf8(text), glm::vec4(1)), settings, layout);
        return layout;
    }

    // The lines as text, joined with '|'.
    std::string Lines(const char* text, float width) {
        const std::u32string chars = DecodeUtf8(text);
        const TextLayout layout = Lay(text, {.box = {width, 1000}});
        std::u32string joined;
        for (const TextLine& line : layout.lines) {
            if (!joined.empty()) joined.push_back(U'|');
            for (int c = line.firstChar; c < line.endChar; ++c)
                if (chars[c] != U'\n') joined.push_back(chars[c]);
        }
        return EncodeUtf8(joined);
    }
};

TEST_F(TextLayoutTest, BreaksLines) {
    const float han = Advance(U'一');
    const float latin = Advance(U'o');
    ASSERT_GT(han, 0.0f);
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        {"一二三四五六七八九十", 4.5f * han, "一二三四|五六七八|九十"},  // Chinese breaks anywhere
        {"一二三四，五", 4.2f * han, "一二三|四，五"},                   // comma never starts a line
        {"一二三（四五", 4.2f * han, "一二三|（四五"},                   // bracket never ends one
        {"一二三。！？", 4.5f * han, "一二|三。！？"},                   // nor several closers
        {"一二\n三", 100 * han, "一二|三"},
        {"一二\n", 100 * han, "一二|"},
        {"", 100 * han, ""},
        {"oooo oooo oo", 10.5f * latin, "oooo oooo |oo"},  // at spaces; the space hangs
        {"oooooooooooo", 5.5f * latin, "ooooo|ooooo|oo"},  // a word longer than the line is cut
        {"ooo一二", 4.5f * latin + han, "ooo一|二"},       // Latin next to Chinese may break
        {"一二三四五", 0.0f, "一二三四五"},                // no width: nothing to wrap at
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST_F(TextLayoutTest, WithoutWrapOnlyLineBreaksEndLines) {
    const TextLayout layout = Lay("一二三四五六\n七", {.wrap = false, .box = {10, 100}});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 6 * Advance(U'一'));
    EXPECT_FLOAT_EQ(layout.extent.x, 6 * Advance(U'一'));
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const glm::vec2 box{400, 200};
    const float width = 2 * Advance(U'中');
    const TextLayout upperLeft = Lay("中文", {.alignment = TextAnchor::UpperLeft, .box = box});
    const TextLayout middle = Lay("中文", {.alignment = TextAnchor::MiddleCenter, .box = box});
    const TextLayout lowerRight = Lay("中文", {.alignment = TextAnchor::LowerRight, .box = box});
    EXPECT_FLOAT_EQ(upperLeft.lines[0].left, 0);
    EXPECT_FLOAT_EQ(middle.lines[0].left, std::round((box.x - width) / 2));
    EXPECT_FLOAT_EQ(lowerRight.lines[0].left, box.x - width);
    const float height = upperLeft.extent.y;
    EXPECT_FLOAT_EQ(upperLeft.lines[0].baseline, upperLeft.ascender);
    EXPECT_FLOAT_EQ(middle.lines[0].baseline, std::round((box.y - height) / 2) + middle.ascender);
    EXPECT_FLOAT_EQ(lowerRight.lines[0].baseline, std::round(box.y - height) + lowerRight.ascender);
}

TEST_F(TextLayoutTest, LineSpacingAndTruncation) {
    const TextLayout single = Lay("一\n二\n三", {.box = {100, 1000}});
    const TextLayout doubled = Lay("一\n二\n三", {.lineSpacing = 2.0f, .box = {100, 1000}});
    const float step = single.lines[1].baseline - single.lines[0].baseline;
    EXPECT_NEAR(doubled.lines[1].baseline - doubled.lines[0].baseline, 2 * step, 1.0f);

    // Room for two whole lines: the third is neither placed nor drawn, but still measured.
    const float twoLines = single.lines[1].baseline + (single.extent.y - single.lines[2].baseline) + 1;
    const TextLayout cut =
        Lay("一\n二\n三", {.verticalOverflow = TextOverflow::Truncate, .box = {100, twoLines}});
    EXPECT_EQ(cut.lines.size(), 2u);
    EXPECT_EQ(cut.glyphs.size(), 2u);
    EXPECT_EQ(cut.chars[4].line, -1);
    EXPECT_FLOAT_EQ(cut.extent.y, single.extent.y);
    EXPECT_EQ(Lay("一\n二\n三", {.box = {100, twoLines}}).glyphs.size(), 3u);  // overflow draws all
}

// The dialog box types a line by moving characters from a transparent tail into the coloured
// part: the line must be laid out at its final size from the first letter, so nothing moves.
TEST_F(TextLayoutTest, TransparentTailKeepsEveryLetterInPlace) {
    const std::u32string line = U"你好，欢迎光临本店。今天想吃点什么？我们有热狗、汉堡和咖啡。";
    const TextLayoutSettings settings{.box = {8.5f * Advance(U'你'), 400}};
    TextLayout full;
    LayOutText(font, ParseRichText(line, glm::vec4(1)), settings, full);
    ASSERT_GT(full.lines.size(), 2u);
    for (std::size_t typed = 1; typed <= line.size(); typed += 7) {
        const std::u32string markup = U"<color=#FF0000>" + line.substr(0, typed) +
                                      U"</color><color=#00000000>" + line.substr(typed) + U"</color>";
        TextLayout step;
        LayOutText(font, ParseRichText(markup, glm::vec4(1)), settings, step);
        ASSERT_EQ(step.lines.size(), full.lines.size());
        std::size_t drawn = 0;
        for (const PlacedGlyph& g : step.glyphs) {
            EXPECT_LT(std::size_t(g.charIndex), typed) << "untyped letters draw nothing";
            EXPECT_EQ(g.position, full.glyphs[drawn].position);
            EXPECT_EQ(g.color, glm::vec4(1, 0, 0, 1));
            ++drawn;
        }
        EXPECT_EQ(drawn, typed);  // every letter of this line has ink
    }
}

// A line being typed: each step shows one more letter and hides the rest. Recolouring the
// first layout must give what laying each step out afresh gives, on wrapped, centred lines.
TEST_F(TextLayoutTest, RecolouringMatchesAFreshLayout) {
    const char* steps[] = {
        "<color=#FF0000>今</color><color=#00000000>晚雾很大， 别开后门ok</color>",
        "<color=#FF0000>今晚雾很</color><color=#00000000>大， 别开后门ok</color>",
        "<color=#FF0000>今晚雾很大， 别开后门ok</color>",
    };
    const TextLayoutSettings settings{
        .pixelSize = kSize, .alignment = TextAnchor::MiddleCenter, .box = {5.5f * Advance(U'一'), 200}};
    TextLayout recoloured = Lay(steps[0], settings);
    ASSERT_GT(recoloured.lines.size(), 1u);
    for (const char* step : steps) {
        RecolorText(font, ParseRichText(DecodeUtf8(step), glm::vec4(1)), kSize, recoloured);
        const TextLayout fresh = Lay(step, settings);
        ASSERT_EQ(recoloured.glyphs.size(), fresh.glyphs.size()) << step;
        for (std::size_t g = 0; g < fresh.glyphs.size(); ++g) {
            EXPECT_EQ(recoloured.glyphs[g].glyph, fresh.glyphs[g].glyph) << step;
            EXPECT_EQ(recoloured.glyphs[g].position, fresh.glyphs[g].position) << step;
            EXPECT_EQ(recoloured.glyphs[g].color, fresh.glyphs[g].color) << step;
            EXPECT_EQ(recoloured.glyphs[g].charIndex, fresh.glyphs[g].charIndex) << step;
        }
    }
}

}  // namespace
}  // namespace ng
