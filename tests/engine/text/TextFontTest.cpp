/*
 * Checks the path from a character to its picture: a font turns a character and a pixel size into
 * a glyph, whose region lies on a page of a glyph atlas. The atlas is first tested alone, for
 * packing and for copying pixels. The font tests then look at coverage, reuse of glyphs, the box
 * drawn for missing characters, and the failures of opening and searching. Glyphs are compared by
 * address, since a repeated request must return the same object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace ng {
namespace {

// Edges are half-open, so regions that only touch do not overlap: one from 0 with width 7 and one
// from 7 are neighbours. Regions on different pages never collide.
bool Overlap(const AtlasRegion& a, const AtlasRegion& b) {
    return a.page == b.page && a.origin.x < b.origin.x + b.size.x && b.origin.x < a.origin.x + a.size.x &&
           a.origin.y < b.origin.y + b.size.y && b.origin.y < a.origin.y + a.size.y;
}

TEST(TextGlyphAtlas, PacksWithoutOverlapThenStartsPages) {
    GlyphAtlas atlas(64);
    std::vector<AtlasRegion> regions;
    for (int i = 0; i < 40; ++i) {
        // Widths run from 7 to 11 and heights from 9 to 11. Forty of these cover about 3600 of a
        // page's 4096 pixels, so the gaps and uneven rows push the last ones onto a second page.
        const glm::ivec2 size{7 + i % 5, 9 + i % 3};
        auto region = atlas.Allocate(size);
        ASSERT_TRUE(region);
        EXPECT_EQ(region->size, size);
        // Looked up after the allocation, because the page may just have grown.
        const Image& page = atlas.page(region->page);
        EXPECT_LE(region->origin.x + size.x, page.width);
        EXPECT_LE(region->origin.y + size.y, page.height);
        for (const AtlasRegion& other : regions) EXPECT_FALSE(Overlap(*region, other));
        regions.push_back(*region);
    }
    EXPECT_GT(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.page(0).height, 64);    // grew from 16 to its maximum before a new page began
    EXPECT_FALSE(atlas.Allocate({64, 8}));  // wider than a page (with its gap)
}

TEST(TextGlyphAtlas, WriteCopiesRowsAndBumpsRevision) {
    GlyphAtlas atlas(32);
    const auto region = atlas.Allocate({2, 2});
    ASSERT_TRUE(region);
    const std::uint64_t before = atlas.page(0).revision;
    // Each row holds two pixels and one byte of padding. A copy that ignored the pitch would put
    // 99 into the second row.
    const unsigned char pixels[] = {1, 2, 99, 3, 4, 99};  // pitch 3
    atlas.Write(*region, pixels, 3);
    const Image& page = atlas.page(0);
    EXPECT_GT(page.revision, before);
    auto at = [&](int x, int y) {
        return page.pixels[(region->origin.y + y) * page.width + region->origin.x + x];
    };
    EXPECT_EQ(at(0, 0), 1);
    EXPECT_EQ(at(1, 1), 4);
    // The pixel just right of the region stays 0, so the padding was not copied.
    EXPECT_EQ(at(2, 0), 0);
}

// Every character the game shows must come from a real font, never the box: item and hover
// names, the day caption and the credits.
TEST(TextFont, DefaultFontCoversTheGamesTexts) {
    Font& font = Font::Default();
    const std::u32string texts = DecodeUtf8(
        "啤酒咖啡胶囊生菜抓取阅读笔记番茄酱刀汉堡肉包装打开打开烹饪书杯子苏打水生的汉堡肉奶酪包装响铃收取盖子"
        "交谈生的热狗关闭热狗包装结束班次面包芥末酱奶酪回答第 1 天游戏结束感谢你的游玩!0123456789");
    for (char32_t c : texts) {
        const Glyph& glyph = font.GetGlyph(c, 24);
        EXPECT_FALSE(glyph.missing) << EncodeUtf8(std::u32string(1, c)) << " in " << font.familyName();
        EXPECT_GT(glyph.advance, 0.0f);
        // A space moves the pen but has no ink, so only its advance is checked.
        if (c != U' ') {
            EXPECT_GT(glyph.region.size.x, 0);
        }
    }
}

// Whatever the content shows (localization table, dialog lines, names) must be in the font too.
TEST(TextFont, DefaultFontCoversEveryCharacterOfTheContent) {
    Font& font = Font::Default();
    std::map<std::string, std::string> missing;  // file: characters
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NG_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // ASCII is skipped, which also leaves out the JSON punctuation and line breaks.
        for (char32_t c : DecodeUtf8(text.str()))
            if (c >= 0x80 && !font.Covers(c))
                missing[entry.path().filename().string()] += EncodeUtf8(std::u32string(1, c));
    }
    for (const auto& [file, chars] : missing) ADD_FAILURE() << file << ": " << chars;
}

TEST(TextFont, RendersEachGlyphOnceAndBoxesWhatIsMissing) {
    Font& font = Font::Default();
    const Glyph& first = font.GetGlyph(U'汉', 31);
    const std::size_t count = font.glyphCount();
    EXPECT_EQ(&font.GetGlyph(U'汉', 31), &first);
    EXPECT_EQ(font.glyphCount(), count);
    EXPECT_NE(&font.GetGlyph(U'汉', 32), &first);  // another size is another picture

    // A private-use code point stands for a character the font lacks. Its box still needs a size
    // and an advance, so that it is visible and takes up room.
    const Glyph& privateUse = font.GetGlyph(0xE123, 24);
    EXPECT_TRUE(privateUse.missing);
    EXPECT_GT(privateUse.region.size.x, 0);
    EXPECT_GT(privateUse.advance, 0.0f);

    auto boxes = Font::BoxesOnly();
    EXPECT_TRUE(boxes->GetGlyph(U'A', 16).missing);
    EXPECT_GT(boxes->Metrics(16).lineHeight, 0.0f);
}

TEST(TextFont, OpeningABadFileFailsWithAnError) {
    // Keeps the expected error out of the test output. Echo is restored before the ASSERT below,
    // which could leave the test early.
    Log::SetEcho(false);
    std::vector<std::string> errors;
    // The callback writes to a local vector, so it must be unsubscribed before the test returns.
    const int id = Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) errors.push_back(m.text);
    });
    EXPECT_EQ(Font::Open("/nonexistent/font.ttf"), nullptr);
    Log::Unsubscribe(id);
    Log::SetEcho(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/font.ttf"), std::string::npos);
}

TEST(TextFont, SystemSearchRejectsFontsMissingCharacters) {
    std::string path;
    int index = 0;
    // An empty search result is an ordinary answer here: no installed font is expected to hold
    // both code points.
    EXPECT_FALSE(FindSystemFont("sans-serif", U"\U000E0100\uE123", path, index));
    ASSERT_TRUE(FindSystemFont("sans-serif:lang=zh-cn", U"汉堡", path, index));
    // One font file can hold several faces, so the index found must go along with the path.
    auto font = Font::Open(path, index);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->CoversAll(U"汉堡"));
}

}  // namespace
}  // namespace ng
