#pragma once
// The bell on the counter: a press, or anything thrown against it, rings it ("ServiceBellSound").
#include "player/Interactable.h"

namespace ng {

class ServiceBell : public Interactable {
  public:
    void BellRing();
    void OnCollisionEntry(const Collision& collision) override;

  protected:
    void PressVirtual() override { BellRing(); }
};

}  // namespace ng
