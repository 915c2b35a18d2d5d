#pragma once
// A customer at the kiosk window. Food thrown at a customer is taken whole: grab objects do not
// break on it.
#include "player/TriggerObject.h"

namespace ng {

class Customer : public TriggerObject {};

}  // namespace ng
