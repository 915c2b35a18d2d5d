#pragma once
// The cookbook on the counter: opens the recipe page, with the sound of the book if it has one.
#include "engine/core/Ref.h"
#include "player/Interactable.h"

namespace ng {

class AudioObject;

class Cookbook : public Interactable {
  public:
    Ref<AudioObject> bookAudioObject;  // may be absent

  protected:
    void PressVirtual() override;
};

}  // namespace ng
