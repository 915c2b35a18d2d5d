#pragma once
// Lets the player act from the first frame, with the mouse turning the view. The player starts
// blocked, and in the full game the next-day screen unblocks it when a day begins and the pause
// menu frees the mouse; a scene without those screens carries this: Escape frees the mouse and
// a click takes it back.
#include "engine/core/Component.h"

namespace ng {

class StartUnblocked : public Component {
  public:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ng
