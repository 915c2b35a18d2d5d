/*
 * Checks how the localization table is built from JSON: blocks are numbered from 0 in document
 * order, and each maps a text name to its list of languages. A broken document logs one error and
 * leaves the table empty. The small documents go through a helper that gathers the errors of one
 * construction, and the last test reads the game's own table.
 */
#include <gtest/gtest.h>

#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "publisher/JsonDataManager.h"

namespace ng {
namespace {

using Texts = std::vector<std::string>;

// Builds a table from JSON text and collects the error lines it logged.
struct Table {
    std::vector<std::string> errors;
    std::unique_ptr<JsonDataManager> manager;
    explicit Table(const std::string& json) {
        // Listens only while the manager is being built and unsubscribes before the constructor
        // ends, so the callback holding this cannot outlive the object.
        const int id = Log::Subscribe([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(m.text);
        });
        // Gone when this constructor returns, so the manager can use the asset only while it is
        // being built.
        const TextAsset asset(json);
        manager = std::make_unique<JsonDataManager>(&asset);
        Log::Unsubscribe(id);
    }
};

TEST(PublisherLocalization, BlocksAreNumberedInOrderAndTheFirstEntryOfANameWins) {
    Table table(R"({ "AllData": [
        { "ScenceName": "Menu", "Data": [
            { "TextName": "Start", "TextLanguage": ["开始", "Start"] },
            { "TextName": "Start", "TextLanguage": ["重复", "Again"] } ] },
        { "ScenceName": "Shop", "Data": [ { "TextName": "Start", "TextLanguage": ["开门"] } ] } ] })");
    ASSERT_TRUE(table.errors.empty()) << table.errors[0];
    const JsonDataManager& m = *table.manager;
    ASSERT_TRUE(m.FindLocalizationText("Start", 0));
    EXPECT_EQ(*m.FindLocalizationText("Start", 0), (Texts{"开始", "Start"}));
    // The same name in two blocks does not clash: block 1 answers with its own text, and block 2
    // does not exist, so it gives null.
    EXPECT_EQ(*m.FindLocalizationText("Start", 1), Texts{"开门"});
    EXPECT_EQ(m.FindLocalizationText("Start", 2), nullptr);
    EXPECT_EQ(m.FindLocalizationText("Quit", 0), nullptr);
    // The document spells the key ScenceName, while the field it fills is SceneName.
    EXPECT_EQ(m.LocalizationData.AllData[1].SceneName, "Shop");
}

TEST(PublisherLocalization, ABrokenDocumentIsReportedAndBuildsNoTable) {
    // Each expected text is compared as a prefix, so the last case leaves the parser's own wording
    // open. Blocks count from 0, so "block 1" is the second one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "Blocks": [] })", "localization: UILanguageTextConfig: the document has no AllData list"},
        {R"({ "AllData": [ { "Data": [] }, { "ScenceName": "Shop" } ] })",
         "localization: UILanguageTextConfig: block 1 has no Data list"},
        {R"({ "AllData": [ { "Data": [ { "TextName": 5 } ] } ] })",
         "localization: UILanguageTextConfig: UILanguageTextConfig:1: AllData[0].Data[0].TextName: expected "
         "a "
         "string, found a number"},
        {R"({ "AllData": [ )", "localization: UILanguageTextConfig: UILanguageTextConfig:1: "},
    };
    for (const auto& [json, expected] : cases) {
        Table table(json);
        ASSERT_EQ(table.errors.size(), 1u) << json;
        EXPECT_TRUE(table.errors[0].starts_with(expected)) << table.errors[0];
        // One bad block discards the whole table: in the second case block 0 is valid and is still
        // not kept.
        EXPECT_TRUE(table.manager->LocalizationDic.empty());
    }
    // A null asset is allowed and gives an empty table.
    const JsonDataManager none(nullptr);
    EXPECT_TRUE(none.LocalizationDic.empty());
}

TEST(PublisherLocalization, TheGamesTableLoadsThroughTheAssetCache) {
    const JsonDataManager& table = JsonDataManager::Instance();
    EXPECT_EQ(&table, &JsonDataManager::Instance());
    const Texts* newGame = table.FindLocalizationText("NewGameText", 0);
    ASSERT_TRUE(newGame);
    EXPECT_EQ(newGame->at(0), "新游戏");
    // Walks all entries of block 0, so a new text added there with only one language fails here
    // under its name.
    for (const auto& [name, languages] : table.LocalizationDic.at(0))
        EXPECT_EQ(languages.size(), 2u) << name << " needs a Chinese and an English text";
}

}  // namespace
}  // namespace ng
