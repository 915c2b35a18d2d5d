#pragma once
// Asks the host for its timed advert every 30 seconds of game time while active; the count
// pauses with the component and with game time, and starts again from 0 after each request.
#include "engine/core/Component.h"

namespace ng {

class Add30AD : public Component {
  public:
    static constexpr float kIntervalSeconds = 30.0f;

    float addAD = 0.0f;  // game seconds since the last request

    void OnFrame() override;
    void Show30s() {}  // for scene data; the timer sends the request itself
};

}  // namespace ng
