/*
 * Checks that the asset cache asks a type's loader once per path and remembers the outcome, a
 * failure included, and that text assets are found by a name without its extension. A small
 * counting type stands in for a real asset, with files written to a scratch content folder. The
 * cache is a process-wide object, so the paths used here stay known to it after the test.
 */
#include <gtest/gtest.h>

#include "engine/content/TextAsset.h"
#include "publisher/AssetsManager.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// Counts every load, whether it found the file or not.
struct Sign {
    std::string text;
    // Shared by the whole process and compared with absolute numbers, so another test loading a
    // Sign would upset the counts.
    static inline int loads = 0;
    static std::shared_ptr<Sign> FromContent(const std::string& path, std::string& error) {
        ++loads;
        auto sign = std::make_shared<Sign>();
        if (!Resources::ReadText(path, sign->text, error)) return nullptr;
        return sign;
    }
};

TEST(PublisherAssets, EachPathLoadsOnceFailuresIncluded) {
    ScratchContent content;
    content.Write("signs/open.txt", "OPEN");
    AssetsManager& assets = AssetsManager::Instance();

    auto open = assets.GetAsset<Sign>("signs/open.txt");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text, "OPEN");
    Resources::ClearCache();  // the platform forgets; the asset cache must not
    EXPECT_EQ(assets.GetAsset<Sign>("signs/open.txt"), open);
    EXPECT_EQ(Sign::loads, 1);

    EXPECT_EQ(assets.GetAsset<Sign>("signs/closed.txt"), nullptr);
    Resources::ClearCache();
    // The file now exists, so a second try would succeed; null with the count still at 2 shows
    // that the remembered failure answered.
    content.Write("signs/closed.txt", "CLOSED");
    EXPECT_EQ(assets.GetAsset<Sign>("signs/closed.txt"), nullptr) << "a failed path is not tried again";
    EXPECT_EQ(Sign::loads, 2);

    // The file is readable as text, but the path is already held as a Sign, so asking for another
    // type gives null.
    EXPECT_EQ(assets.GetAsset<TextAsset>("signs/open.txt"), nullptr) << "a path holds one type";
}

TEST(PublisherAssets, TextAssetsFindTheirFileWithoutAnExtension) {
    ScratchContent content;
    content.Write("menu.json", "{}");
    content.Write("credits.txt", "thanks");
    std::string error;
    ASSERT_TRUE(TextAsset::FromContent("menu", error)) << error;
    EXPECT_EQ(TextAsset::FromContent("credits", error)->text, "thanks");
    EXPECT_FALSE(TextAsset::FromContent("missing", error));
    EXPECT_EQ(error, "missing: no such .json or .txt file in the content folder");
}

}  // namespace
}  // namespace ng
