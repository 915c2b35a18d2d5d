// Story content out of bounds stops the load with file, line and field.
#include <gtest/gtest.h>

#include "support/SimHarness.h"

namespace ng {
namespace {

// One refused component as JSON text, and a fragment that the first error line has to contain.
struct BadStory {
    const char* component;
    const char* expected;
};

class StoryContent : public ::testing::TestWithParam<BadStory> {};

TEST_P(StoryContent, IsRefusedWithWhereAndWhy) {
    SimHarness sim;
    // The line breaks matter: the component starts on the third line of the text, which is the 3
    // in "story.json:3".
    const std::string text = std::string(R"({ "objects": [
      { "name": "Story",
        "components": [)") + GetParam().component +
                             "] } ] }";
    EXPECT_FALSE(sim.LoadSceneText(text, "story.json"));
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(sim.errors().empty());
    EXPECT_NE(sim.errors().front().find(GetParam().expected), std::string::npos) << sim.errors().front();
}

// Each case steps just outside a range: no lines where 1 is the least, a delay of -1 below 0, a
// speaker of -2 below -1. The last one gives no line number, as its bad value stands a line
// further down.
INSTANTIATE_TEST_SUITE_P(
    Story, StoryContent,
    ::testing::Values(
        BadStory{
            R"({ "type": "DialogController", "allDialogs": [{ "dialogsChildTexts": [] }] })",
            "story.json:3: Story: DialogController.allDialogs[0].dialogsChildTexts: must lie in 1..64 lines"},
        BadStory{R"({ "type": "ReactionObject", "allReactions": [{ "reactionID": "x", "delay": -1 }] })",
                 "ReactionObject.allReactions[0].delay: must lie in 0..3600 seconds"},
        BadStory{R"({ "type": "DialogController", "charactersInfo": [],
                      "allDialogs": [{ "dialogsChildTexts": [{ "dialogText": "a", "characterID": -2 }] }] })",
                 "characterID: must lie in -1..63 speaker"}));

}  // namespace
}  // namespace ng
