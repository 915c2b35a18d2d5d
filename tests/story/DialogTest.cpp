// The dialog box: letter-by-letter typing with colour markup, advancing and skipping, the
// reports of lines and ends, replays of shown dialogs, and what the player and the screens see.
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "story/DialogFixture.h"
#include "story/TypedLine.h"

namespace ng::test {
namespace {

using Line = DialogController::DialogTextObject;

// Adds nothing but the suite's name. Each test gets a new fixture with no dialogs, so the first
// AddDialog returns 0.
class Dialog : public DialogFixture {};

TEST_F(Dialog, TypesOneLetterAFrameInTheSpeakersColourWithATickEach) {
    // Speaker 1 is the fixture's red "caller", hence FF0000 in the markup below; speaker 0 is
    // white.
    const int i = AddDialog({{true, "你好", 1}});
    // Switched on first, so that StartDialog hiding it can be seen.
    ui->SetCrosshair(true);
    dialog->StartDialog(i, false, false);
    EXPECT_TRUE(PlayerController::blockGlobal);
    EXPECT_FALSE(ui->crosshair->activeSelf());
    EXPECT_EQ(reports, (std::vector<Report>{{i, 0, false}})) << "the start is reported before any letter";
    EXPECT_FALSE(line->object().activeSelf());

    Step();
    EXPECT_TRUE(line->object().activeSelf());
    // The untyped letter is already in the text, fully transparent, so the line keeps its full
    // length while it is typed. Once all letters are out, the transparent pair stays behind empty.
    EXPECT_EQ(line->text, "<color=#FF0000>你</color><color=#00000000>好</color>");
    EXPECT_EQ(Ticks(), 1u);
    Step();
    EXPECT_EQ(line->text, "<color=#FF0000>你好</color><color=#00000000></color>");
    EXPECT_EQ(Ticks(), 2u);
    Step(5);
    EXPECT_EQ(Ticks(), 2u);
    EXPECT_FALSE(dialog->isTyping());
}

// Whatever the typing has reached, the widget shows exactly the typed letters, in their colours,
// and lays out the rest invisibly: the line's own tags never show, whole or half.
TEST(TypedLine, ShowsExactlyTheTypedLettersWithTheLinesOwnColours) {
    const TypedLine line("快<color=#00FF00>跑</color>,别<color=red>回头</color>!");
    const std::u32string letters = U"快跑,别回头!";
    ASSERT_EQ(line.letterCount(), letters.size());
    const glm::vec4 white(1.0f);
    // Runs from 0 to 7 inclusive, covering the line with nothing typed and with everything typed.
    for (std::size_t n = 0; n <= letters.size(); ++n) {
        SCOPED_TRACE(n);
        const auto styled = ParseRichText(DecodeUtf8(line.Markup(n, white)), white);
        ASSERT_EQ(styled.size(), letters.size()) << "laid out at full length";
        for (std::size_t k = 0; k < letters.size(); ++k) {
            EXPECT_EQ(styled[k].code, letters[k]);
            EXPECT_EQ(styled[k].color.a > 0.0f, k < n) << k;
        }
        // Letter 1 is the green one and counts as typed from n = 2. Letter 4, the first of the red
        // pair, follows from n = 5. Before that they are transparent, so their colour is not
        // checked.
        if (n >= 2) {
            EXPECT_EQ(styled[1].color, glm::vec4(0, 1, 0, 1));
        }
        if (n >= 5) {
            EXPECT_EQ(styled[4].color, glm::vec4(1, 0, 0, 1));
        }
    }
    // Markup that is not a colour tag is typed as letters, as the widget shows it.
    EXPECT_EQ(TypedLine("a<b>").letterCount(), 4u);
    // A closing tag with nothing open is not treated as a tag, so all 8 of its characters count.
    EXPECT_EQ(TypedLine("</color>").letterCount(), 8u);
}

TEST_F(Dialog, AdvanceReportsEachLineAndTheEndThenGivesControlBack) {
    const int i = AddDialog({{true, "一二三四五六七八", 0}, {true, "二", 0}, {true, "三", 0}});
    // The second run starts with the dialog already shown. All its lines are main lines, so the
    // reports must come out the same.
    for (int run = 0; run < 2; ++run) {
        reports.clear();
        dialog->StartDialog(i, false, false);
        Step(2);  // two letters of the first line typed
        EXPECT_TRUE(dialog->isTyping());
        // The tap leaves six of the eight letters untyped. The frame it runs also types the first
        // letter of the next line, which is why that line's only letter is visible straight after.
        Tap();  // mid-line: straight on to the next line
        EXPECT_EQ(dialog->GetChildTextCounter(), 1);
        EXPECT_EQ(line->text, "<color=#FFFFFF>二</color><color=#00000000></color>");
        Tap();
        Tap();
        EXPECT_FALSE(line->object().activeSelf());
        EXPECT_FALSE(PlayerController::blockGlobal) << "unblocked at the end of the closing frame";
        EXPECT_TRUE(ui->crosshair->activeSelf());
        // The end is a report of its own: it repeats the last line's index with the flag set to
        // true, so three lines give four reports.
        EXPECT_EQ(reports, (std::vector<Report>{{i, 0, false}, {i, 1, false}, {i, 2, false}, {i, 2, true}}))
            << "run " << run;
        Tap();
        EXPECT_EQ(reports.size(), 4u) << "a tap with no dialog does nothing";
    }
}

TEST_F(Dialog, ShownDialogsReplayOnlyTheirMainLines) {
    const int i = AddDialog({{false, "a", 0}, {true, "b", 0}, {false, "c", 0}, {true, "d", 0}});
    dialog->StartDialog(i, false, false);
    Step();
    // Four lines take four taps, the last of which closes the dialog, since no input is swallowed
    // when the third argument is false.
    for (int k = 0; k < 4; ++k) Tap();
    ASSERT_TRUE(dialog->allDialogs[i].GetDialogShown());

    reports.clear();
    dialog->StartDialog(i, false, false);
    Step();
    EXPECT_EQ(dialog->GetChildTextCounter(), 1);
    Tap();
    EXPECT_EQ(dialog->GetChildTextCounter(), 3) << "line 2 is skipped";
    Tap();
    EXPECT_EQ(reports, (std::vector<Report>{{i, 1, false}, {i, 3, false}, {i, 3, true}}));

    reports.clear();
    dialog->StartDialog(i, true, false);
    EXPECT_EQ(reports, (std::vector<Report>{{i, 3, false}}));
}

TEST_F(Dialog, SkipFirstTimeSwallowsOneInputAndThePaymentBlockSwallowsAll) {
    const int i = AddDialog({{true, "一", 0}, {true, "二", 0}});
    dialog->StartDialog(i, false, true);
    Step();
    // Escape advances a dialog as a click does, so it uses up the one swallowed input.
    sim.input().Tap(Key::Escape);
    Step(2);
    EXPECT_EQ(dialog->GetChildTextCounter(), 0) << "the first input is swallowed";
    DialogController::blockSkipDialog = true;
    Tap();
    sim.input().Tap(Key::Escape);
    Step(2);
    EXPECT_EQ(dialog->GetChildTextCounter(), 0);
    DialogController::blockSkipDialog = false;
    sim.input().Tap(Key::Escape);
    Step(2);
    EXPECT_EQ(dialog->GetChildTextCounter(), 1);
}

TEST_F(Dialog, RandomDialogsShowOneLineAndEndOnOneAdvance) {
    const int i = AddDialog({{true, "甲", 0}, {true, "乙", 0}, {true, "丙", 0}}, true);
    dialog->StartDialog(i, false, false);
    Step();
    Tap();
    // The test does not fix which of the three lines is picked, so the reports must carry child 0
    // whichever it is.
    EXPECT_EQ(reports, (std::vector<Report>{{i, 0, false}, {i, 0, true}}));
}

TEST_F(Dialog, AnEmptyLineTypesNothingAndKeepsTheWidget) {
    const int i = AddDialog({{true, "好", 0}, {true, "", 0}, {true, "完", 0}});
    dialog->StartDialog(i, false, false);
    Step(2);
    const std::string shown = line->text;
    Tap();
    Step(2);
    // The one tick belongs to the first line. The empty line adds none and leaves the old text in
    // the widget, yet it still takes a tap of its own to get past.
    EXPECT_EQ(Ticks(), 1u);
    EXPECT_EQ(line->text, shown);
    Tap();
    Step();
    EXPECT_EQ(dialog->GetChildTextCounter(), 2);
    EXPECT_EQ(line->text, "<color=#FFFFFF>完</color><color=#00000000></color>");
}

TEST_F(Dialog, AnUnknownIndexIsRefusedWithoutBlockingThePlayer) {
    PlayerController::blockGlobal = false;
    // No dialog has been added in this test, so 7 is out of range. The refusal has to come before
    // the player is blocked, as no dialog would ever end and unblock them.
    dialog->StartDialog(7, false, false);
    EXPECT_FALSE(PlayerController::blockGlobal);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(sim.errors().empty());
}

}  // namespace
}  // namespace ng::test
