/*
 * Waits out the rest of a frame and returns the time since the previous call, which `last_`
 * carries from one call to the next.
 */
#include "engine/core/FrameLimiter.h"

#include <thread>

namespace ng {

float FrameLimiter::Wait(int targetFrameRate) {
    if (!started_) {
        started_ = true;
        last_ = Clock::now();
        // The first call has no earlier moment to measure from, so it reports a nominal frame.
        return 1.0f / 60.0f;
    }
    if (targetFrameRate > 0) {
        const auto due = last_ + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(1.0 / double(targetFrameRate)));
        // Sleep most of the way (the scheduler overshoots), then spin the last stretch.
        const auto wake = due - std::chrono::milliseconds(1);
        // At a target of 50, `due` is 20 ms after `last_` and the sleep ends at 19 ms.
        if (Clock::now() < wake) std::this_thread::sleep_until(wake);
        while (Clock::now() < due) std::this_thread::yield();
    }
    const auto now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last_).count();
    // Taken from the real time, not from `due`, so a late frame is not made up by shorter ones
    // after it.
    last_ = now;
    return seconds;
}

}  // namespace ng
