/*
 * Joins the phone to the shared dialog box: a press starts a dialog there, and the box's events
 * come back through the listener added in SecondStart and go out again as reactions.
 */
#include "story/Phone.h"

#include "core/DialogIndex.h"
#include "core/ReactionId.h"
#include "player/PlayerController.h"
#include "story/DialogController.h"
#include "story/ReactionController.h"

namespace ng {

void Phone::SecondStart() {
    if (DialogController* dialog = DialogController::instance.get())
        dialog->dialogDoneEvent.Add(
            this, [this](int index, int child, bool last) { DialogEventDone(index, child, last); });
}

void Phone::DialogEventDone(int doneDialogIndex, int doneChildDialogIndex, bool lastText) {
    // The box reports whichever dialog is running, so other dialogs' lines are dropped here.
    if (doneDialogIndex != DialogIndex::PhoneCall) return;
    // For example, child 2 raises DialogStep with index 2, unless it is the last text, which
    // raises DialogDone instead.
    ReactionController::Invoke(lastText ? ReactionId::DialogDone(doneDialogIndex)
                                        : ReactionId::DialogStep(doneDialogIndex, doneChildDialogIndex));
}

void Phone::PressVirtual() {
    if (DialogController* dialog = DialogController::instance.get())
        dialog->StartDialog(dialogID, false, true);
    if (PlayerController* player = PlayerController::instance.get()) player->FocusViewOn(&transform());
    ReactionController::Invoke(ReactionId::PhoneAnswer);
}

void Phone::PhoneCall() {
    ReactionController::Invoke(ReactionId::PhoneCallReceived);
}

}  // namespace ng
