// The story's contract with the code: one small night that keeps it, and one break of it per
// rule, each reported at the file and line of the use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contract/ContentContract.h"

namespace ng {
namespace {

// 48 dialogs of two lines each, by speakers 0 and 1 (line 0 of dialog 4 by `speaker4`).
std::string Story(int dialogs = 48, int speaker4 = 1) {
    std::string list;
    for (int i = 0; i < dialogs; ++i)
        list += std::string(i ? ",\n" : "") +
                "{ \"dialogsChildTexts\": [{ \"dialogText\": \"a\", \"characterID\": " +
                std::to_string(i == 4 ? speaker4 : 1) +
                " }, { \"dialogText\": \"b\", \"characterID\": 0 }] }";
    // The DialogController opens on the first line of the text, which is why errors about the
    // dialog list point at templates/Story.json:1.
    return "{ \"name\": \"Story\", \"components\": [{ \"type\": \"DialogController\",\n"
           "  \"charactersInfo\": [{ \"characterName\": \"me\" }, { \"characterName\": \"phone\" }],\n"
           "  \"allDialogs\": [\n" +
           list + "] }] }";
}

// Comes every night; on the second its closing dialog is 2, by which a story customer leaves.
constexpr char kTrucker[] = R"({ "name": "Trucker", "components": [{ "type": "Customer",
  "dayTextDialogID": [3, 1, 5],
  "dayOrders": [{ "orderItems": [{ "objectID": 3 }] }, {}, {}] }] })";

// Every answer here has something that raises it: the Door raises BackDoor, the phone's dialog
// raises dialog0, and the answer to dialog2 raises LightsOut in turn. Steps and days count from 0,
// so dialog4step1 is the second of two lines and TurnOnLights2 belongs to the third night. The
// cases below cut and replace exact fragments of this text, spacing and line breaks included, so a
// change of layout here can stop them from matching.
constexpr char kNight[] = R"({ "objects": [
  { "name": "Shift", "components": [{ "type": "CustomersController", "days": [
      { "customerTemplates": ["Trucker"] },
      { "customerTemplates": ["Trucker"] },
      { "customerTemplates": ["Trucker"] }] }] },
  { "name": "Phone", "components": [{ "type": "Phone", "dialogID": 0 }] },
  { "name": "Door", "components": [{ "type": "TriggerBox", "reactionName": "BackDoor" }] },
  { "name": "Recipes", "components": [{ "type": "Text",
      "text": "<color=#7A3B12>热狗</color>\n面包 → 香肠\n\n<color=#7A3B12>汉堡</color>\n面包 → 肉饼" }] },
  { "name": "Answers", "components": [{ "type": "ReactionObject", "allReactions": [
      { "reactionID": "PhoneCallStart", "reactionEvent": [] },
      { "reactionID": "dialog0", "reactionEvent": [
          { "object": "Story", "component": "ReactionObject", "operation": "StartDialog", "argument": 23 }] },
      { "reactionID": "Clock", "reactionEvent": [] },
      { "reactionID": "EndGame", "reactionEvent": [] },
      { "reactionID": "dialog2", "reactionEvent": [
          { "object": "Answers", "component": "ReactionObject", "operation": "ForceInvokeReactionWithID",
            "argument": "LightsOut" }] },
      { "reactionID": "LightsOut", "reactionEvent": [] },
      { "reactionID": "dialog4step1", "reactionEvent": [] },
      { "reactionID": "BackDoor", "reactionEvent": [] },
      { "reactionID": "TurnOnLights2", "reactionEvent": [] }] }] }
] })";

// The three files as plain text, so a case can break one of them by editing its own copy.
struct Content {
    std::string story = Story(), trucker = kTrucker, night = kNight;
};

// Parses the texts under the paths that the expected errors quote, then runs the checker over all
// three together, since most rules compare one file with another.
std::vector<std::string> Check(const Content& c) {
    std::vector<ContentDocument> documents;
    for (const auto& [path, text] :
         {std::pair{"templates/Story.json", &c.story}, std::pair{"templates/Trucker.json", &c.trucker},
          std::pair{"scenes/night.json", &c.night}}) {
        ContentDocument d{path, {}};
        std::string error;
        // A text that does not parse fails the test with its path, so a broken edit is not
        // mistaken for a contract error.
        EXPECT_TRUE(ParseContent(*text, d.root, error)) << path << ": " << error;
        documents.push_back(std::move(d));
    }
    return CheckContentContract(documents);
}

// Changes the first occurrence only, so a fragment must be long enough to hit the right place:
// "[\"Trucker\"] }]" matches just the last night, because the earlier ones end in "},". A fragment
// that is not found fails the test and leaves the text as it was.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

int LineOf(const std::string& text, const std::string& fragment) {
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(text.find(fragment)), '\n'));
}

// The baseline for the cases below: since the unbroken content gives no errors, whatever they find
// comes from their own edit.
TEST(ContentContract, AKeptContractHasNothingToSay) {
    EXPECT_EQ(Check(Content{}), std::vector<std::string>{});
}

TEST(ContentContract, EachBreakIsReportedWhereItIsMade) {
    struct Case {
        const char* name;
        Content content;
        std::string error;
    };
    // Applies one change to a fresh Content, so no case sees the edit of another.
    auto with = [](auto change) {
        Content c;
        change(c);
        return c;
    };
    // Unedited copies, used to work out the expected line numbers. They hold for the edited text
    // too, because no edit measured this way adds or removes a line break.
    const std::string night = kNight;
    const std::string trucker = kTrucker;
    // Many edits go just one past a limit. With 48 dialogs the last is 47, so 48 is refused;
    // dropping one {} leaves orders for days 0 and 1 only, so day 2 is reported. Renaming the 热狗
    // recipe to 汉堡 keeps two valid recipes but leaves the trucker's item 3 without one.
    const Case cases[] = {
        {"a listener starts a dialog that is not there",
         with([](Content& c) { c.night = Replaced(c.night, "\"argument\": 23", "\"argument\": 48"); }),
         "scenes/night.json:" + std::to_string(LineOf(night, "\"argument\": 23")) +
             ": dialog 48 is used here, but the dialog list (templates/Story.json:1) holds 48 dialogs"},
        {"the knife's dialog is missing", with([](Content& c) { c.story = Story(47); }),
         "templates/Trucker.json:1: dialog 47 is used here"},
        {"a customer comes on a night it has no order for",
         with([](Content& c) { c.trucker = Replaced(c.trucker, ", {}, {}]", ", {}]"); }),
         "scenes/night.json:" + std::to_string(LineOf(night, "{ \"customerTemplates\": [\"Trucker\"] }] }")) +
             ": Trucker comes on day 2, but templates/Trucker.json gives no order for that day (dayOrders)"},
        {"a customer comes on a night it has nothing to say on",
         with([](Content& c) { c.trucker = Replaced(c.trucker, "[3, 1, 5]", "[3, 1]"); }),
         "Trucker comes on day 2, but templates/Trucker.json gives no talk dialog for that day"},
        {"a customer with no template",
         with([](Content& c) { c.night = Replaced(c.night, "[\"Trucker\"] }]", "[\"Ghost\"] }]"); }),
         "the customer Ghost has no template with a Customer"},
        {"a story customer leaves and nothing takes over",
         with([](Content& c) { c.night = Replaced(c.night, "\"dialog2\"", "\"dialog3\""); }),
         "templates/Trucker.json:" + std::to_string(LineOf(trucker, "[3, 1, 5]")) +
             ": the story waits for an answer to \"dialog2\", and no reaction object gives one"},
        {"the phone is never rung",
         with([](Content& c) { c.night = Replaced(c.night, "\"PhoneCallStart\"", "\"PhoneCallStarts\""); }),
         "the story waits for an answer to \"PhoneCallStart\""},
        {"a misspelt answer", with([](Content& c) {
             // The name alone would match the Door's reactionName first; with "reactionEvent"
             // after it, the fragment picks out the answer, and the door still raises the right
             // name.
             c.night =
                 Replaced(c.night, "\"BackDoor\", \"reactionEvent\"", "\"Backdoor\", \"reactionEvent\"");
         }),
         "the answer to \"Backdoor\" never runs: nothing raises it (a misspelt ID?)"},
        {"a chained reaction nobody answers", with([](Content& c) {
             // Misspells the name where it is raised, not where it is answered, so the error must
             // point at the argument's line.
             c.night = Replaced(c.night, "\"argument\": \"LightsOut\"", "\"argument\": \"LightOut\"");
         }),
         "scenes/night.json:" + std::to_string(LineOf(night, "\"argument\": \"LightsOut\"")) +
             ": \"LightOut\" is raised here, and no reaction object answers it"},
        {"an answer to a line past the dialog's end",
         with([](Content& c) { c.night = Replaced(c.night, "dialog4step1", "dialog4step2"); }),
         "the answer to \"dialog4step2\" never runs: dialog 4 has 2 lines"},
        {"the lights of a fourth night",
         with([](Content& c) { c.night = Replaced(c.night, "TurnOnLights2", "TurnOnLights3"); }),
         "never runs: there are days 0 to 2 only"},
        {"a speaker nobody is", with([](Content& c) { c.story = Story(48, 2); }),
         "dialog 4 line 0 names speaker 2, but there are 2 speakers"},
        {"a recipe for a dish nobody makes",
         with([](Content& c) { c.night = Replaced(c.night, ">汉堡<", ">披萨<"); }),
         "scenes/night.json:" + std::to_string(LineOf(night, "\"text\": \"<color")) +
             ": the cookbook has a recipe for \"披萨\", which the kitchen does not make"},
        {"an order with no recipe", with([](Content& c) { c.night = Replaced(c.night, ">热狗<", ">汉堡<"); }),
         "templates/Trucker.json:" + std::to_string(LineOf(trucker, "\"objectID\": 3")) +
             ": customers order 热狗 (item 3), and the cookbook (scenes/night.json:"},
        {"customers with no shift to bring them",
         with([](Content& c) { c.night = Replaced(c.night, "\"CustomersController\"", "\"Shelf\""); }),
         "templates/Trucker.json:1: customers are written, but no CustomersController brings them on any "
         "night"},
        {"two nights", with([](Content& c) {
             c.night = Replaced(c.night, ",\n      { \"customerTemplates\": [\"Trucker\"] }]", "]");
         }),
         "scenes/night.json:2: the shift has 2 days; the game plays 3"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> errors = Check(c.content);
        // One error containing the wanted text is enough. A single edit may break several rules at
        // once, and many cases give only part of the message.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.error) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.name << "\n  wanted: " << c.error
                           << "\n  got: " << ::testing::PrintToString(errors);
    }
}

}  // namespace
}  // namespace ng
