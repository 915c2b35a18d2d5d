#pragma once
// The engine's clocks for the current frame.
namespace ng {

struct FrameClock {
    float deltaTime = 0.0f;  // scaled; the fixed step inside physics ticks
    float unscaledDeltaTime = 0.0f;
    float time = 0.0f;  // scaled seconds since start
    float unscaledTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;  // a stall is cut to this much game time, so catch-up cannot spiral
    float physicsAccumulator = 0.0f;
    long frameCount = 0;
    bool inPhysicsTick = false;
};

}  // namespace ng
