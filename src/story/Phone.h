#pragma once
// The wall phone. Answered, it plays its dialog and turns the view to itself; the ringing is the
// story's reactions to "PhoneCallReceived". It reports the lines and the end of dialog 0, the
// first night's call, as reactions, whichever dialog it plays itself.
#include "player/Interactable.h"

namespace ng {

class Phone : public Interactable {
  public:
    int dialogID = 0;

    void PhoneCall();
    void SetDialogID(int index) { dialogID = index; }

  protected:
    void SecondStart() override;
    void PressVirtual() override;

  private:
    void DialogEventDone(int doneDialogIndex, int doneChildDialogIndex, bool lastText);
};

}  // namespace ng
