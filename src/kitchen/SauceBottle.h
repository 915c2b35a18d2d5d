#pragma once
// A squeeze bottle of sauce. The player shows the use button while one is in hand.
#include "player/GrabObject.h"

namespace ng {

class SauceBottle : public GrabObject {};

}  // namespace ng
