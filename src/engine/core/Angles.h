#pragma once
// Angle and rotation helpers, in degrees where an angle is a number: the player's look, door
// swings, placement moves and everything else that turns by hand uses these.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ng {

// From 0..360 into -180..180: the remainder keeps the sign of `angle`, and above 180 wraps.
float ConvertAngle(float angle);

// From `from` toward `to` the short way round, wrapping at 360; `t` is clamped to 0..1.
float LerpAngle(float from, float to, float t);
// LerpAngle on each of the three Euler angles.
glm::vec3 LerpAngles(const glm::vec3& from, const glm::vec3& to, float t);

// The rotation whose forward (+z) points along `direction`, up as near +y as it can be; the
// identity for a zero direction.
glm::quat LookRotation(const glm::vec3& direction);

// Normalised linear interpolation along the shorter arc; `t` is clamped to 0..1.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t);

// Turns `from` toward `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

}  // namespace ng
