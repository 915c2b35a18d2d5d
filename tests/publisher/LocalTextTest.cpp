/*
 * Checks the two label translators against the game's real text table. LocalText looks up the name
 * of its object and fills the text widgets beside it, while LocalText2 uses the text its widget
 * currently holds as the key. Both do their work while the scene loads, and a key missing from the
 * table leaves the text as it was.
 */
#include <gtest/gtest.h>

#include "engine/ui/WorldText.h"
#include "engine/ui/widgets/Text.h"
#include "publisher/LocalText.h"
#include "publisher/LocalText2.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

// Labels against the game's own table (content/UILanguageTextConfig.json).
struct PublisherLabels : ::testing::Test {
    SimHarness sim;

    // Wraps the objects in a canvas, which is why lookups start with "Canvas/". It uses EXPECT
    // because a fatal assertion cannot stand in a function that returns a value.
    SceneObject* Load(const std::string& objects) {
        EXPECT_TRUE(
            sim.LoadSceneText(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
                                                          "children": [ )" +
                              objects + " ] } ] }"))
            << testing::PrintToString(sim.errors());
        return sim.scene().Find("Canvas");
    }
    // The object and its Text must exist, as neither lookup is checked.
    std::string TextOf(const char* object) {
        return sim.scene().Find(std::string("Canvas/") + object)->GetComponent<Text>()->text;
    }
};

TEST_F(PublisherLabels, LocalTextTranslatesEveryWidgetByItsObjectsName) {
    Load(R"({ "name": "NewGameText", "components": [
               { "type": "Text", "text": "new game", "richText": false },
               { "type": "Text", "text": "<color=red>new</color>" },
               { "type": "WorldText", "text": "NEW" },
               { "type": "LocalText" } ] },
             { "name": "NotInTheTable", "components": [ { "type": "Text", "text": "as authored" }, { "type": "LocalText" } ] })");
    SceneObject* label = sim.scene().Find("Canvas/NewGameText");
    // Kept in authored order: the plain widget is element 0 and the rich one element 1, and
    // LocalText tells them apart by that setting.
    const auto texts = label->GetComponents<Text>();
    EXPECT_EQ(texts[0]->text, "新游戏");
    EXPECT_EQ(texts[1]->text, "新游戏");
    EXPECT_EQ(label->GetComponent<WorldText>()->text, "新游戏");
    const LocalText* local = label->GetComponent<LocalText>();
    EXPECT_EQ(local->localText.get(), texts[0]);
    EXPECT_EQ(local->localRichTextUI.get(), texts[1]);
    EXPECT_EQ(local->textName, "NewGameText");
    EXPECT_EQ(TextOf("NotInTheTable"), "as authored");
    EXPECT_TRUE(sim.errors().empty());
}

TEST_F(PublisherLabels, LocalText2LooksUpTheTextItHoldsAndNotesTheKeys) {
    // Static and appended to by each plain label, so keys left by earlier labels have to go first.
    LocalText2::xx.clear();
    Load(
        R"({ "name": "A", "components": [ { "type": "Text", "text": "QuitText", "richText": false }, { "type": "LocalText2" } ] },
             { "name": "B", "components": [ { "type": "Text", "text": "Unknown", "richText": false }, { "type": "LocalText2" } ] },
             { "name": "C", "components": [ { "type": "Text", "text": "BackText" }, { "type": "LocalText2" } ] })");
    EXPECT_EQ(TextOf("A"), "退出");
    EXPECT_EQ(TextOf("B"), "Unknown");
    EXPECT_EQ(TextOf("C"), "返回");
    // B is noted although the table lacks it, and C is left out although it was translated.
    EXPECT_EQ(LocalText2::xx, "QuitText\nUnknown\n") << "only plain text widgets note their keys";

    LocalText2* a = sim.scene().Find("Canvas/A")->GetComponent<LocalText2>();
    a->isChinesization = false;
    // The label now reads 退出, which is no key, so the key is put back before the lookup is
    // repeated.
    a->localText->text = "QuitText";
    a->UpdateLocalText();
    EXPECT_EQ(TextOf("A"), "Quit") << "the second language is element 1";
}

}  // namespace
}  // namespace ng
