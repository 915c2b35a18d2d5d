#pragma once
// A customer at the kiosk window.
#include "player/TriggerObject.h"

namespace ng {

class Customer : public TriggerObject {
  public:
    bool TakesItemsWhole() const override { return true; }
};

}  // namespace ng
