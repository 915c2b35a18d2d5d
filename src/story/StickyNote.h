#pragma once
// A note stuck to the wall: read, it rustles, shows its dialog and turns the view to itself. It
// can be read again; once read to the end, only the dialog's main lines show.
#include "engine/core/Ref.h"
#include "player/Interactable.h"

namespace ng {

class AudioObject;

class StickyNote : public Interactable {
  public:
    int dialogID = 0;
    Ref<AudioObject> noteSound;

  protected:
    void PressVirtual() override { ReadNote(); }

  private:
    void ReadNote();
};

}  // namespace ng
