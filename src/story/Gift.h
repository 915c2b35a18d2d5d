#pragma once
// The gift left on the counter at the end: opened, it goes off ("GiftBomb") and the credits
// follow 0.7 s later. It opens once.
#include "player/Interactable.h"

namespace ng {

class Gift : public Interactable {
  public:
    static constexpr float kCreditsDelay = 0.7f;

    void EndCredit();

  protected:
    void PressVirtual() override;
};

}  // namespace ng
