// The developer console: the command grammar as a table, and the panel on the kiosk's real
// console: the log, its limit, suggestions with the arrow keys, dragging.
#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/ConsoleCommand.h"
#include "console/ConsoleUIButtonHelper.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "player/PlayerController.h"
#include "support/SimHarness.h"

namespace ng::test {
namespace {

using Action = ConsoleCommand::Action;

// Each row goes straight to Interpret, with no scene or panel, so it pins only the grammar. A
// reply of nullopt means the command answers nothing, which is not the same as the "] " that an
// empty or blank line gets.
TEST(ConsoleCommandLine, RepliesAndActionsWordForWord) {
    struct Case {
        const char* typed;
        std::optional<std::string> reply;
        Action action;
    };
    // Numbers are reprinted in short form (5.50 comes back as 5.5), while an unknown command is
    // echoed exactly as typed, extra spaces included. Spaces around a lone word are tolerated, as
    // in "  clear  ", but not around a command with a value. Names are case-sensitive, and a value
    // must be a finite number.
    const Case cases[] = {
        {"gravity 9.81", "Gravity set to = 9.81", Action::SetValue},
        {"walkSpeed 5.50", "Walk speed set to = 5.5", Action::SetValue},
        {"runSpeed -2", "Run speed set to = -2", Action::SetValue},
        {"crouchSpeed 1", "Crouch speed set to = 1", Action::SetValue},
        {"jumpSpeed 7.5", "Jump speed set to = 7.5", Action::SetValue},
        {"sensitivity 2", "Sensitivity set to = 2", Action::SetValue},
        {" walkSpeed 5", "Unknown command: walkSpeed 5", Action::None},   // a leading space splits in three
        {"walkSpeed  5", "Unknown command: walkSpeed  5", Action::None},  // so do two spaces
        {"walkSpeed fast", "Unknown command: walkSpeed fast", Action::None},
        {"walkSpeed inf", "Unknown command: walkSpeed inf", Action::None},
        {"speed 5", "Unknown command: speed 5", Action::None},
        {"add 1 2", std::nullopt, Action::None},
        {"add 1 x", "Unknown command: add 1 x", Action::None},
        {"  clear  ", std::nullopt, Action::Clear},
        {"Clear", "Unknown command: Clear", Action::None},
        {"close", std::nullopt, Action::Close},
        {"quit", std::nullopt, Action::Quit},
        {"restart", "] restart", Action::Restart},
        {"endWave", "Wave ended", Action::None},
        {"killAll", "All enemies killed", Action::None},
        {"pause", std::nullopt, Action::None},
        {"fullscreen", std::nullopt, Action::FullScreen},
        {"", "] ", Action::None},
        {"   ", "] ", Action::None},
        {"你好", "Unknown command: 你好", Action::None},
    };
    for (const Case& c : cases) {
        // The typed text is quoted in the failure messages because some rows differ only in their
        // spaces.
        const ConsoleCommand command = ConsoleCommand::Interpret(c.typed);
        EXPECT_EQ(command.reply, c.reply) << '"' << c.typed << '"';
        EXPECT_EQ(command.action, c.action) << '"' << c.typed << '"';
    }
}

// Each test gets its own kiosk. The two raw pointers refer to objects of that scene, so they are
// good only as long as sim is.
class ConsolePanel : public ::testing::Test {
  protected:
    SimHarness sim;
    Console* console = nullptr;
    InputField* field = nullptr;

    void SetUp() override {
        ASSERT_TRUE(sim.LoadScene("kiosk")) << ::testing::PrintToString(sim.errors());
        sim.Step(2);
        console = Console::instance.get();
        ASSERT_NE(console, nullptr);
        field = console->inputField.get();
        // The panel must be showing before Run is used, because Return is ignored while it is
        // hidden and the "clear" below would leave the start-up lines in the log.
        console->ToggleConsole();
        sim.Step(2);
        console->Submit();  // starts from a log holding only what the tests write
        Run("clear");
    }
    // blockGlobal is static and outlives the harness, so it is put back to true for whichever test
    // comes next in the process. This runs even when SetUp has failed.
    void TearDown() override { PlayerController::blockGlobal = true; }

    // Types over whatever the field held and presses Return. Pass whole commands: a partial word
    // such as "cle" brings up a suggestion, and Return then takes that instead of the text.
    void Run(const std::string& typed) {
        field->SetText(typed);
        sim.input().Tap(Key::Return);
        sim.Step(2);
    }
    // Reads the log from the scene itself, one child of contentObj per line in child order. Each
    // child must carry a Text.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (Transform* line : console->contentObj->transform().children())
            lines.push_back(line->object().GetComponent<Text>()->text);
        return lines;
    }
    // A slot counts only while its own object is active, so text left in a hidden slot is not
    // reported.
    std::vector<std::string> ShownSuggestions() {
        std::vector<std::string> shown;
        for (const Ref<Text>& slot : console->suggestionsTextObjects)
            if (slot->object().activeSelf()) shown.push_back(slot->text);
        return shown;
    }
};

TEST_F(ConsolePanel, TypedCommandsAreAnsweredInTheLogAndActOnThePlayer) {
    Run("gravity 9.81");
    Run("walkSpeed 4");
    Run("bogus");
    Run("");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Gravity set to = 9.81", "Walk speed set to = 4",
                                                 "Unknown command: bogus", "] "}));
    // The console's "walkSpeed" is the player's movementSpeed; this shows that the command took
    // effect and was not merely answered.
    EXPECT_FLOAT_EQ(PlayerController::instance->movementSpeed, 4.0f);
    EXPECT_EQ(field->text(), "") << "the line is cleared after each command";
    Run("close");
    EXPECT_FALSE(console->consoleHolder->activeSelf());
    Run("clear");  // Return does nothing while the panel is hidden
    // "close" adds no line, so the four answers from before remain; had "clear" run, the log would
    // be empty.
    EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(ConsolePanel, EveryLoggedLineShowsAndTheLogClearsWhenItPassesSeventyLines) {
    Log::Info("<color=green>Reaction with id = Clock invoked!</color>");
    EXPECT_EQ(Lines(), std::vector<std::string>{"<color=green>Reaction with id = Clock invoked!</color>"});
    for (int i = 2; i <= 71; ++i) Log::Error("line " + std::to_string(i));
    EXPECT_EQ(Lines().size(), 71u);
    Log::Info("line 72");
    EXPECT_EQ(Lines(), std::vector<std::string>{"line 72"});
    sim.Step(2);
    EXPECT_EQ(Lines(), std::vector<std::string>{"line 72"}) << "the cleared lines are gone for good";
}

TEST_F(ConsolePanel, SuggestionsFollowTheTypedTextAndTheArrowKeysWrap) {
    field->SetText("r");  // the value-changed handler searches and highlights the first
    sim.Step();
    // A match may be anywhere in the name, as in "gravity ". "clear" has an r too, but the four
    // slots are already full.
    EXPECT_EQ(ShownSuggestions(),
              (std::vector<std::string>{"runSpeed ", "crouchSpeed ", "gravity ", "restart"}))
        << "in list order, as many as there are slots";
    EXPECT_EQ(console->suggestTextSelectID, 0);
    sim.input().Tap(Key::Up);
    sim.Step(2);
    EXPECT_EQ(console->suggestTextSelectID, 3) << "up from the first wraps to the last shown";
    // Child 0 of a slot is its highlight, which must follow the selection from slot 0 to slot 3.
    EXPECT_TRUE(console->suggestionsTextObjects[3]->transform().child(0)->object().activeSelf());
    EXPECT_FALSE(console->suggestionsTextObjects[0]->transform().child(0)->object().activeSelf());

    field->SetText("restart");
    sim.Step();
    EXPECT_TRUE(ShownSuggestions().empty()) << "a suggestion equal to the text is not shown";

    field->SetText("grav");
    sim.Step();
    sim.input().Tap(Key::Return);  // "gravity " has a space: it waits for its value
    sim.Step(2);
    EXPECT_EQ(field->text(), "gravity ");
    EXPECT_TRUE(Lines().empty());
    field->SetText("cle");
    sim.Step();
    sim.input().Tap(Key::Down);
    sim.input().Tap(Key::Up);  // back to the first: "clear"
    sim.Step(2);
    // Gives "clear" something to remove; the log is already empty here, so the check below would
    // otherwise pass even if nothing ran.
    Log::Info("kept until cleared");
    sim.input().Tap(Key::Return);
    sim.Step(2);
    EXPECT_TRUE(Lines().empty()) << "a chosen suggestion without a space runs at once";
}

TEST_F(ConsolePanel, DraggingTheTitleBarMovesThePanelButNotOffTheTop) {
    auto* bar = sim.scene().Find("Console/Holder/TitleBar")->GetComponent<ConsoleUIButtonHelper>();
    UiRect* panel = console->consoleHolder->GetComponent<UiRect>();
    const glm::vec2 start = panel->anchoredPosition;
    PointerEvent drag;
    drag.delta = {30.0f, 10.0f};  // right and down, window pixels
    bar->OnPointerDrag(drag);
    EXPECT_NEAR(panel->anchoredPosition.x, start.x + 30.0f, 1e-3f);
    // Window y grows downwards and anchoredPosition.y upwards, so dragging down by 10 lowers y by
    // 10.
    EXPECT_NEAR(panel->anchoredPosition.y, start.y - 10.0f, 1e-3f);
    drag.delta = {0.0f, -5000.0f};
    bar->OnPointerDrag(drag);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, ConsoleUIButtonHelper::kMaxY);
}

// The console that came first keeps Console::instance; the later one is gone after a single frame.
TEST(ConsoleInstance, ASecondConsoleInTheSceneRemovesItself) {
    SimHarness sim;
    ASSERT_TRUE(sim.LoadSceneText(R"({ "objects": [ { "template": "Console", "name": "First" },
                                                    { "template": "Console", "name": "Second" } ] })"));
    sim.Step();
    EXPECT_NE(sim.scene().Find("First"), nullptr);
    EXPECT_EQ(sim.scene().Find("Second"), nullptr);
    EXPECT_EQ(&Console::instance->object(), sim.scene().Find("First"));
}

}  // namespace
}  // namespace ng::test
