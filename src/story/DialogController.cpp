/*
 * Plays dialogs line by line, typing each out letter by letter and moving on when the player
 * presses. StartDialog picks the first line and blocks the player, ShowDialog starts the typing
 * sequence, and OnFrame passes later presses to StopDialog, which advances or closes. The current
 * dialog, the line counter and the typing handle are shared by all of these. Listeners of
 * dialogDoneEvent hear of each line that starts, with false, and of the close, with true.
 */
#include "story/DialogController.h"

#include "audio/AudioController.h"
#include "core/ScreenRequests.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Text.h"
#include "player/PlayerController.h"
#include "story/CustomerQueue.h"
#include "story/TypedLine.h"

namespace ng {
namespace {

void HideHud() {
    if (ScreenRequests* screens = ScreenRequests::current()) screens->SetCrosshair(false);
}

void HideHoverText() {
    if (ScreenRequests* screens = ScreenRequests::current()) screens->SetInteractableInfoTextActive(false);
}

}  // namespace

void DialogController::DialogTextObject::Describe(RecordFields<DialogTextObject>& f) {
    f("mainText", &DialogTextObject::mainText)("dialogText", &DialogTextObject::dialogText)(
        "characterID", &DialogTextObject::characterID, bounds::kSpeakerIndex);
}

void DialogController::DialogObject::Describe(RecordFields<DialogObject>& f) {
    f("playOnRandom", &DialogObject::playOnRandom)("dialogsChildTexts", &DialogObject::dialogsChildTexts,
                                                   bounds::kDialogLines);
}

void DialogController::CharacterInfo::Describe(RecordFields<CharacterInfo>& f) {
    f("characterName", &CharacterInfo::characterName)("characterTextColor",
                                                      &CharacterInfo::characterTextColor);
}

void DialogController::StartDialog(int index, bool onlyLastText, bool setSkipFirstTimeTrue) {
    // Rejected before the player is blocked, since no dialog would then run to release the block.
    if (index < 0 || std::size_t(index) >= allDialogs.size() || allDialogs[index].dialogsChildTexts.empty()) {
        Log::Error("Dialog " + std::to_string(index) + " does not exist or has no lines.", &object());
        return;
    }
    PlayerController::blockGlobal = true;
    HideHud();
    HideHoverText();
    const DialogObject& dialog = allDialogs[index];
    childTextCounter = onlyLastText ? int(dialog.dialogsChildTexts.size()) - 1 : 0;
    currentDialog = index;
    // A dialog already played to its end repeats only its main lines, so a start on another line
    // moves to the first main one.
    if (dialog.GetDialogShown() && !dialog.dialogsChildTexts[childTextCounter].mainText)
        childTextCounter = GetCurrentDialogFirstMainText(index);
    skipFirstTime = setSkipFirstTimeTrue;
    dialogDoneEvent.Invoke(currentDialog, childTextCounter, false);
    ShowDialog(index);
    HideHoverText();
}

int DialogController::GetCurrentDialogFirstMainText(int index) const {
    const auto& lines = allDialogs[index].dialogsChildTexts;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].mainText) return int(i);
    return 0;
}

void DialogController::ShowDialog(int index) {
    if (index < 0 || std::size_t(index) >= allDialogs.size()) return;
    // Stops a line still being typed, so two sequences never write to the same text widget.
    if (tempCor) StopSequence(tempCor);
    tempCor = StartSequence(showDialogLettersOneByOne(getDialogText(index), index));
}

std::string DialogController::getDialogText(int index) {
    const DialogObject& dialog = allDialogs[index];
    const int line =
        dialog.playOnRandom ? Random::Range(0, int(dialog.dialogsChildTexts.size())) : childTextCounter;
    return dialog.dialogsChildTexts[line].dialogText;
}

Color DialogController::SpeakerColor(int index) const {
    int speaker = allDialogs[index].dialogsChildTexts[childTextCounter].characterID;
    // A negative speaker stands for whoever is at the window. If nobody is there, or the index has
    // no entry, the text is white.
    if (speaker < 0) {
        const CustomerQueue* customers = CustomerQueue::current();
        speaker = customers ? customers->CurrentCustomerID() : -1;
    }
    if (speaker < 0 || std::size_t(speaker) >= charactersInfo.size()) return Color(1.0f);
    return charactersInfo[speaker].characterTextColor;
}

// Takes the text by value, so the sequence owns its copy across the waits.
Sequence DialogController::showDialogLettersOneByOne(std::string textToShow, int index) {
    co_await EndOfFrame();
    if (ScreenRequests* screens = ScreenRequests::current()) {
        screens->SetInteractableInfoTextActive(false);
        screens->ForceDisableInteractText();
    }
    // Set only after the frame has ended; until then StopDialog finds no active dialog and does
    // nothing.
    dialogActive = true;
    const TypedLine line(textToShow);
    const Color color = SpeakerColor(index);
    // Counts from 1 up to and including the full length, so a 5-letter line is drawn 5 times, the
    // last time complete. The text is set before the box is shown, so the box does not open on the
    // previous line.
    for (std::size_t typed = 1; typed <= line.letterCount(); ++typed) {
        if (AudioController* audio = AudioController::instance.get()) audio->SpawnDialogLetterTick();
        if (Text* widget = dialogTextNormal.get()) widget->text = line.Markup(typed, color);
        ShowBox(true);
        co_await WaitRealSeconds(letterShowSpeed);
    }
    // Typing is finished, so the handle is dropped and ShowDialog has nothing to stop.
    tempCor.reset();
}

void DialogController::ShowBox(bool shown) {
    SceneObject* box = dialogPanel.get();
    // Without a panel the text widget's own object serves as the box.
    if (!box && dialogTextNormal) box = &dialogTextNormal->object();
    if (box) box->SetActive(shown);
}

// A random dialog speaks a single line, so it counts as being on its last whatever the counter
// says.
bool DialogController::isLastChildText(int index) const {
    const DialogObject& dialog = allDialogs[index];
    return dialog.playOnRandom || std::size_t(childTextCounter) + 1 == dialog.dialogsChildTexts.size();
}

void DialogController::OnFrame() {
    // While this is set, presses are ignored altogether; GameManager::ShowCoinInvoke clears it
    // once the coins appear.
    if (blockSkipDialog) return;
    if (!Input::GetPointerButtonDown(0) && !Input::GetKeyDown(Key::Escape)) return;
    // Swallows one press when StartDialog asked for it, so that press does not dismiss the first
    // line.
    if (skipFirstTime) {
        skipFirstTime = false;
        return;
    }
    StopDialog();
}

// Loops to pass over lines that a repeated dialog leaves out. With lines main, side, main, a
// repeat goes from 0 past 1 and shows 2; with main, side it reaches 1, finds it last and closes. A
// press during typing moves on at once instead of completing the line.
void DialogController::StopDialog() {
    while (dialogActive) {
        DialogObject& dialog = allDialogs[currentDialog];
        if (isLastChildText(currentDialog)) {
            dialog.SetDialogShown(true);
            ShowBox(false);
            if (tempCor) StopSequence(tempCor);
            // Control returns only at the end of the frame, so the press that closes the dialog
            // still finds the player blocked.
            StartSequence(waitForFrameAndUnblock());
            dialogDoneEvent.Invoke(currentDialog, childTextCounter, true);
            dialogActive = false;
            return;
        }
        ++childTextCounter;
        if (dialog.GetDialogShown() && !dialog.dialogsChildTexts[childTextCounter].mainText) continue;
        ShowDialog(currentDialog);
        dialogDoneEvent.Invoke(currentDialog, childTextCounter, false);
        return;
    }
}

Sequence DialogController::waitForFrameAndUnblock() {
    co_await EndOfFrame();
    // Releases the camera focus before the player can act again.
    if (PlayerController* player = PlayerController::instance.get()) player->ForceStopFocus();
    PlayerController::blockGlobal = false;
    if (ScreenRequests* screens = ScreenRequests::current()) screens->SetCrosshair(true);
}

}  // namespace ng
