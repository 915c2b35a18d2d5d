/*
 * Calls a function with the elapsed fraction once a frame.
 */
#include "engine/core/TimedMove.h"

#include "engine/core/Engine.h"

namespace ng {

Sequence TimedMove(float seconds, std::function<void(float fraction)> apply) {
    float elapsed = 0.0f;
    // For 0.1 seconds at 0.04 a frame: 0, 0.4, 0.8, then 1.
    while (elapsed <= seconds) {
        apply(seconds > 0.0f ? elapsed / seconds : 1.0f);
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    apply(1.0f);
}

}  // namespace ng
