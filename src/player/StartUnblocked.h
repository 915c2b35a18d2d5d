#pragma once
// Lets the player act from the first frame. The player starts blocked, and in the full game the
// next-day screen unblocks it when a day begins; a scene without those screens carries this.
#include "platform/Component.h"

namespace ng {

class StartUnblocked : public Component {
  public:
    void OnStart() override;
};

}  // namespace ng
