/*
 * Checks how the interface controller handles hover text, the crosshair and the button hints. The
 * tests call ui and then read the fixture's objects, or the events recorded by a journal. Steps
 * within a test build on each other, since the outcome of a call depends on whether the text is
 * already shown.
 */
#include <gtest/gtest.h>

#include "core/EventName.h"
#include "player/KioskFixture.h"

namespace ng::test {
namespace {

using UiHoverText = KioskFixture;

TEST_F(UiHoverText, ShowingOrHidingAgainChangesNothingAndForcingAlwaysClears) {
    ui->SetInteractableInfoText("杯子");
    ui->SetInteractableInfoTextActive(true);
    EXPECT_TRUE(hoverText->object().activeSelf());
    EXPECT_TRUE(crosshairFill->activeSelf());

    ui->SetInteractableInfoText("面包");
    ui->SetInteractableInfoTextActive(true);  // already shown: keeps the text
    EXPECT_EQ(hoverText->text, "面包");

    ui->SetInteractableInfoTextActive(false);
    EXPECT_FALSE(hoverText->object().activeSelf());
    EXPECT_FALSE(crosshairFill->activeSelf());
    EXPECT_EQ(hoverText->text, "");

    // Setting the text while hidden does not show it, so the next hide has nothing to change.
    ui->SetInteractableInfoText("刀");
    ui->SetInteractableInfoTextActive(false);  // already hidden: the text stays
    EXPECT_EQ(hoverText->text, "刀");

    // Lights the fill beside the leftover text, so the forced call has both to clear although the
    // text is already hidden.
    ui->SetCrosshairFill(true);
    ui->ForceDisableInteractText();
    EXPECT_EQ(hoverText->text, "");
    EXPECT_FALSE(crosshairFill->activeSelf());
}

TEST_F(UiHoverText, CrosshairAndHintsRaiseTheTouchControlEvents) {
    // Must exist before the calls below for their events to be recorded.
    EventJournal events({EventName::ShowJoystick, EventName::HideJoystick, EventName::ShowDropButton,
                         EventName::HideDropButton, EventName::ShowUseButton, EventName::HideUseButton});
    ui->SetCrosshair(false);
    EXPECT_FALSE(ui->crosshair->activeSelf());
    ui->SetCrosshair(true);
    EXPECT_TRUE(ui->crosshair->activeSelf());
    ui->SetButtonsHint(true, false);
    // The comparison is exact, so order and extra events count too.
    EXPECT_EQ(events.raised, (std::vector<std::string>{EventName::HideJoystick, EventName::ShowJoystick,
                                                       EventName::ShowDropButton, EventName::HideUseButton}));
    EXPECT_TRUE(dropHint->activeSelf());
    EXPECT_FALSE(useHint->activeSelf());
}

}  // namespace
}  // namespace ng::test
