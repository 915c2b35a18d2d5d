/*
 * Stateless helpers for angles in degrees and for unit quaternions; those that move between two
 * values take the shorter way round.
 */
#include "engine/core/Angles.h"

#include <algorithm>
#include <cmath>

namespace ng {

float ConvertAngle(float angle) {
    // 270 becomes -90, while 180 itself stays 180.
    float a = std::fmod(angle, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    return a;
}

float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the remainder is -340, which becomes 20, so t = 0.5 gives 360: the result is
    // not wrapped back into a range.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

glm::vec3 LerpAngles(const glm::vec3& from, const glm::vec3& to, float t) {
    return {LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)};
}

glm::quat LookRotation(const glm::vec3& direction) {
    if (glm::length(direction) < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(direction);
    // Straight up or down the world's up is no reference; the rotation then keeps +z as its up.
    const glm::vec3 up =
        std::abs(forward.y) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::quatLookAtLH(forward, up);
}

glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation; a negative dot means the blend would take the long arc.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // Rounding can push the dot just above 1, where acos gives NaN.
    const float cosHalf = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    // Also keeps zero out of the division below. With 90 degrees to go and a limit of 30, the
    // slerp covers a third of the arc.
    if (angle <= maxDegrees || angle <= 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace ng
