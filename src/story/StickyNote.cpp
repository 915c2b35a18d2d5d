/*
 * Reading plays the sound, starts the dialog and then turns the view; each step is skipped on its
 * own when its target is missing.
 */
#include "story/StickyNote.h"

#include "audio/AudioObject.h"
#include "player/PlayerController.h"
#include "story/DialogController.h"

namespace ng {

void StickyNote::ReadNote() {
    if (AudioObject* sound = noteSound.get()) sound->PlayAudioOnThisObject();
    if (DialogController* dialog = DialogController::instance.get())
        dialog->StartDialog(dialogID, false, true);
    if (PlayerController* player = PlayerController::instance.get()) player->FocusViewOn(&transform());
}

}  // namespace ng
