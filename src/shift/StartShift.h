#pragma once
// Starts the stored day's shift when the scene starts, as the next-day screen will once the
// screens show it: `delay` seconds after the start, day 0 raises "PhoneCallStart" (the phone
// call brings the first customer) and any later day spawns its first customer.
#include "engine/core/Component.h"

namespace ng {

class StartShift : public Component {
  public:
    float delay = 3.0f;

    void OnStart() override { CallLater("BeginDay", delay); }
    void BeginDay();
};

}  // namespace ng
