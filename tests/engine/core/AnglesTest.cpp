/*
 * Checks the angle and rotation helpers on fixed numbers, with no engine or scene behind them. The
 * first test covers plain angles in degrees, the second quaternions built from directions or
 * turned towards a target.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Angles.h"

namespace ng {
namespace {

TEST(AnglesTest, AngleInterpolationTakesTheShortWayAndClampsT) {
    struct Case {
        float from, to, t, expected;
    };
    const Case cases[] = {
        {350.0f, 10.0f, 0.5f, 360.0f},                               // across 0, not back through 180
        {10.0f, 350.0f, 0.5f, 0.0f},   {0.0f, 90.0f, 2.0f, 90.0f},   // t clamped
        {0.0f, 90.0f, -1.0f, 0.0f},    {0.0f, 450.0f, 1.0f, 90.0f},  // whole turns fall away
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LerpAngle(c.from, c.to, c.t), c.expected, 1e-4f)
            << c.from << " -> " << c.to << " at " << c.t;
    EXPECT_NEAR(ConvertAngle(350.0f), -10.0f, 1e-4f);
    EXPECT_NEAR(ConvertAngle(-350.0f), -350.0f, 1e-4f) << "the remainder keeps the sign";
}

TEST(AnglesTest, LookRotationPointsForwardAlongTheDirectionEvenStraightUp) {
    // The vertical directions lie along the usual up axis, and (0, 0, -3) is not of unit length.
    for (const glm::vec3 direction :
         {glm::vec3(1, 0, 0), glm::vec3(0, 0, -3), glm::vec3(0, 5, 0), glm::vec3(0, -1, 0)}) {
        const glm::vec3 forward = LookRotation(direction) * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::distance(forward, glm::normalize(direction)), 0.0f, 1e-5f);
    }
    const glm::quat identity(1, 0, 0, 0);
    EXPECT_EQ(LookRotation(glm::vec3(0.0f)), identity);

    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Both signs describe one rotation. The dot product of identity and -quarter is about -0.71,
    // so the blend has to flip a sign to end on +quarter.
    EXPECT_NEAR(glm::dot(Nlerp(identity, -quarter, 1.0f), quarter), 1.0f, 1e-5f) << "the shorter arc";
    EXPECT_NEAR(glm::degrees(glm::angle(RotateTowards(identity, quarter, 30.0f))), 30.0f, 1e-3f);
    // 120 exceeds the 90 degrees between them, so the step lands exactly on the target.
    EXPECT_EQ(RotateTowards(identity, quarter, 120.0f), quarter);
}

}  // namespace
}  // namespace ng
