#pragma once
// Angle helpers in degrees, shared by the player's look, the placement moves and the doors.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace ng {

// From 0..360 into -180..180: the remainder keeps the sign of `angle`, and above 180 wraps.
inline float ConvertAngle(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    return a;
}

// From `from` toward `to` the short way round, wrapping at 360; `t` is clamped to 0..1.
inline float LerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

inline glm::vec3 LerpAngles(const glm::vec3& from, const glm::vec3& to, float t) {
    return {LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)};
}

}  // namespace ng
