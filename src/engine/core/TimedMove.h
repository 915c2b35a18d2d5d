#pragma once
// A move over time as one step of a sequence:
//
//     co_await TimedMove(0.35f, [&](float t) { door.SetLocalEulerAngles(LerpAngles(from, to, t)); });
//
// Every frame while the elapsed time is at most `seconds`, `apply` gets the elapsed fraction
// (elapsed / seconds), the frame's scaled time is added and the step waits for the next frame;
// after that `apply(1)` sets the target exactly. A time of zero or less applies 1 each time.
// Capturing by reference is safe while the caller awaits the move; a move started on its own
// with StartSequence must capture by value.
#include <functional>

#include "engine/core/Sequence.h"

namespace ng {

Sequence TimedMove(float seconds, std::function<void(float fraction)> apply);

}  // namespace ng
