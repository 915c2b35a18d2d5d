#pragma once
// The one dialog box of the game. A caller starts a dialog by its index; its lines are typed
// into the text widget letter by letter in the speaker's colour with a tick per letter, the
// player advances with a tap, a click or Escape, and after the last line control goes back to
// the player. While a dialog runs the player is blocked and the crosshair, the joystick and the
// hover text are hidden. `dialogDoneEvent` reports each line as it starts and the dialog's end.
//
// A dialog played to its end once is marked shown: played again, it shows only its main lines.
#include <string>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

namespace ng {

class Text;

class DialogController : public SceneInstance<DialogController> {
  public:
    // (doneDialogIndex, doneChildDialogIndex, lastText)
    using DialogDoneEvent = ListenerList<int, int, bool>;

    struct DialogTextObject {
        bool mainText = false;  // also shown when the dialog is played again
        std::string dialogText;
        int characterID = 0;  // index into charactersInfo; negative: the customer at the window
        static void Describe(RecordFields<DialogTextObject>& f);
    };

    struct DialogObject {
        bool playOnRandom = false;  // one line drawn at random from the child texts
        std::vector<DialogTextObject> dialogsChildTexts;

        void SetDialogShown(bool b) { dialogShown = b; }
        bool GetDialogShown() const { return dialogShown; }
        static void Describe(RecordFields<DialogObject>& f);

      private:
        bool dialogShown = false;
    };

    struct CharacterInfo {
        std::string characterName;
        Color characterTextColor{1.0f};  // red, green and blue are used
        static void Describe(RecordFields<CharacterInfo>& f);
    };

    // While set, advance input is ignored (a customer is paying).
    static inline bool blockSkipDialog = false;

    Ref<Text> dialogTextNormal;
    // The box around the line, shown and hidden with it; the line's own object when not set.
    Ref<SceneObject> dialogPanel;
    static constexpr float kDefaultLetterShowSpeed = 0.002f;
    float letterShowSpeed = kDefaultLetterShowSpeed;  // real seconds after each letter; at least one frame
    DialogDoneEvent dialogDoneEvent;
    std::vector<CharacterInfo> charactersInfo;
    std::vector<DialogObject> allDialogs;

    void OnFrame() override;

    void StartDialog(int index, bool onlyLastText, bool setSkipFirstTimeTrue);
    // Advances: the next line, or the dialog's end after the last one.
    void StopDialog();

    bool isDialogActive() const { return dialogActive; }
    int GetCurrentDialog() const { return currentDialog; }
    int GetChildTextCounter() const { return childTextCounter; }
    bool isTyping() const { return tempCor.running(); }

  private:
    int GetCurrentDialogFirstMainText(int index) const;
    void ShowDialog(int index);
    std::string getDialogText(int index);
    Sequence showDialogLettersOneByOne(std::string textToShow, int index);
    bool isLastChildText(int index) const;
    Sequence waitForFrameAndUnblock();
    Color SpeakerColor(int index) const;
    void ShowBox(bool shown);

    SequenceHandle tempCor;
    bool dialogActive = false;
    bool skipFirstTime = false;
    int childTextCounter = 0;
    int currentDialog = -1;
};

}  // namespace ng
