#pragma once
// Paces the frame loop to the engine's target frame rate and measures the real frame time.
#include <chrono>

namespace ng {

class FrameLimiter {
  public:
    // Waits until 1/targetFrameRate seconds have passed since the last frame began (no wait for
    // a target of zero or less), then returns the real seconds since the last call.
    float Wait(int targetFrameRate);

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace ng
