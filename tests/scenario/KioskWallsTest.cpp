// The kiosk is closed all round: from inside, every line out through a wall meets a collider,
// except through the serving window and the back door's frame. A seam between wall panels
// shows the night sky through the wall.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/physics/Physics.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

struct Opening {
    float fromAlong, toAlong, fromHeight, toHeight;
    bool Contains(float along, float height) const {
        return along > fromAlong && along < toAlong && height > fromHeight && height < toHeight;
    }
};

struct Wall {
    const char* name;
    glm::vec3 inside;  // a point inside the room at the wall's start, at floor height
    glm::vec3 along;   // the wall's direction along the floor
    float length;
    glm::vec3 outward;  // through the wall
    Opening opening;    // none when empty
};

TEST(KioskWalls, EveryLineOutThroughAWallMeetsIt) {
    SimHarness sim;
    ASSERT_TRUE(sim.LoadScene("kiosk")) << ::testing::PrintToString(sim.errors());
    sim.Step(2);
    const Wall walls[] = {
        // The back door: its leaf and the frame round it (jambs 5 cm, the head up to 2.11).
        {"left", {-2.3f, 0, -2.0f}, {0, 0, 1}, 4.0f, {-1, 0, 0}, {0.4f, 1.38f, 0.0f, 2.11f}},
        {"right", {2.3f, 0, -2.0f}, {0, 0, 1}, 4.0f, {1, 0, 0}, {}},
        {"back", {-2.5f, 0, -1.8f}, {1, 0, 0}, 5.0f, {0, 0, -1}, {}},
        // The serving window.
        {"front", {-2.5f, 0, 1.8f}, {1, 0, 0}, 5.0f, {0, 0, 1}, {1.2f, 3.8f, 1.15f, 2.25f}},
    };
    for (const Wall& wall : walls) {
        int open = 0;
        std::string first;
        for (float along = 0.01f; along < wall.length; along += 0.02f) {
            for (float height = 0.05f; height < 2.68f; height += 0.05f) {
                if (wall.opening.Contains(along, height)) continue;
                const glm::vec3 from = wall.inside + wall.along * along + glm::vec3(0, height, 0);
                if (Physics::Raycast(from, wall.outward, 0.45f, Physics::kAllLayers, QueryTriggers::Ignore))
                    continue;
                if (open++ == 0) first = std::to_string(along) + " along, " + std::to_string(height) + " up";
            }
        }
        EXPECT_EQ(open, 0) << "lines out through the " << wall.name << " wall, the first at " << first;
    }
}

}  // namespace
}  // namespace ng
