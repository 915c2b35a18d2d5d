#pragma once
// The wall clock: pressed, it ends the shift. It advances the day, stores it at once (so a
// killed game continues from the new day) and shows the next-day screen; then it stays
// unpressable until the story lets it be pressed again. Its alarm rings by reaction.
#include "engine/core/Ref.h"
#include "player/Interactable.h"

namespace ng {

class Animator;

class Clock : public Interactable {
  public:
    Ref<Animator> alarmAnim;

    void PlayClockAnim();

  protected:
    void PressVirtual() override;
};

}  // namespace ng
