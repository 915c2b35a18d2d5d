#pragma once
// Plays a recorded run back: before each frame the player of the recording hands over that
// frame's state, which then stands in place of whatever the devices gave.
#include <utility>

#include "engine/input/Input.h"

namespace ng {

class ReplayInput : public InputBackend {
  public:
    void SetNextFrame(InputState state) { next_ = std::move(state); }

    void Pump(InputWriter&) override {}
    void Committed(InputState& state) override { state = next_; }

  private:
    InputState next_;
};

}  // namespace ng
