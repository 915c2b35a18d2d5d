/*
 * Turns small scenes of boxes and triangles into nav meshes and checks the paths, snapped points
 * and routes they give. Geometry is collected in a NavMeshInput, the Build helper makes a mesh of
 * it, and the queries run against that mesh. Expected values are worked out from the placed
 * geometry, with slack for the agent radius and cell size where the build rounds to cells. Each
 * test builds its own mesh, so no state passes from one to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "engine/navigation/NavMesh.h"

namespace ng {
namespace {

constexpr float kFloorHalf = 10.0f;

// The roll acts first, then the yaw, then the translation. Rolling about z tilts the box's x axis,
// which is how the ramps below get their slope.
glm::mat4 Placed(const glm::vec3& center, float yawDegrees = 0.0f, float rollDegrees = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), center);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::rotate(m, glm::radians(rollDegrees), glm::vec3(0, 0, 1));
}

// A box standing on the floor (its bottom at y = 0).
void Block(NavMeshInput& input, const glm::vec3& footCenter, const glm::vec3& size) {
    // AddBox takes half extents about a centre, so the box is raised by half its height: a size.y
    // of 2 puts the centre at y = 1.
    input.AddBox(Placed(footCenter + glm::vec3(0, size.y * 0.5f, 0)), size * 0.5f);
}

// A 20 x 20 floor with its top at y = 0.
NavMeshInput Floor() {
    NavMeshInput input;
    input.AddBox(Placed({0, -0.25f, 0}), {kFloorHalf, 0.25f, kFloorHalf});
    return input;
}

// EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. A failed
// build still returns null here, so callers must ASSERT_TRUE(mesh) before using it.
std::unique_ptr<NavMesh> Build(const NavMeshInput& input, const NavMeshSettings& settings = {}) {
    std::string error;
    auto mesh = NavMesh::Build(input, settings, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

// Distance in the ground plane from p to an axis-aligned footprint.
float DistanceToFootprint(const glm::vec3& p, const glm::vec2& center, const glm::vec2& half) {
    // Clamping at zero drops an axis on which p is within the footprint, so the result is 0
    // anywhere inside. With half (0.5, 4) about the origin, x = 2 and z = 1 give d = (1.5, 0), a
    // distance of 1.5.
    glm::vec2 d = glm::max(glm::abs(glm::vec2(p.x, p.z) - center) - half, glm::vec2(0.0f));
    return glm::length(d);
}

TEST(NavMeshTest, PathGoesAroundAnObstacleKeepingTheAgentRadiusFromIt) {
    NavMeshInput input = Floor();
    Block(input, {0, 0, 0}, {1, 2, 8});
    auto mesh = Build(input);
    ASSERT_TRUE(mesh);

    NavPath path = mesh->FindPath({-5, 0, 0}, {5, 0, 0});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::distance(path.corners.front(), glm::vec3(-5, 0, 0)), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(path.corners.back(), glm::vec3(5, 0, 0)), 0.0f, 0.01f);
    // The wall spans x from -0.5 to 0.5 and z from -4 to 4, so hugging its corners would take 2 *
    // 6.02 + 1 = 13.04. The agent radius pushes the path farther out.
    EXPECT_GT(path.length(), 2.0f * std::hypot(4.5f, 4.0f) + 1.0f) << "it must go round the end of the wall";

    // The build rounds the kept distance to cells and may cut a corner by part of one.
    const float clearance = mesh->settings().agentRadius - mesh->settings().cellSize;
    // Clear corners do not prove a clear leg, so points are sampled along each leg too.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
            glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            ASSERT_GE(DistanceToFootprint(p, {0, 0}, {0.5f, 4.0f}), clearance) << "leg " << i << " at " << t;
            ASSERT_NEAR(p.y, 0.0f, 0.02f) << "the path lies on the floor";
        }
}

TEST(NavMeshTest, EnclosedGoalsAreRecognisedAsUnreachable) {
    struct Case {
        const char* name;
        void (*enclose)(NavMeshInput&);
    };
    const Case cases[] = {
        {"a closed pen",
         [](NavMeshInput& in) {
             // The walls overlap at the corners: these two reach z = 3.25 and -3.25, past the
             // middle of the walls at z = 3 and -3, so no gap is left.
             Block(in, {4, 0, 0}, {0.5f, 2, 6.5f});
             Block(in, {-4, 0, 0}, {0.5f, 2, 6.5f});
             Block(in, {0, 0, 3}, {8.5f, 2, 0.5f});
             Block(in, {0, 0, -3}, {8.5f, 2, 0.5f});
         }},
        // Thinner than a cell: only its faces can mark it.
        {"a wall thinner than a cell across the floor",
         [](NavMeshInput& in) {
             // 21 long on a floor of 20, so it sticks out half a unit at each end and leaves no
             // way round.
             Block(in, {2, 0, 0}, {0.04f, 2, 2 * kFloorHalf + 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshInput input = Floor();
        c.enclose(input);
        auto mesh = Build(input);
        ASSERT_TRUE(mesh);
        // The goal has open floor around it in both cases, so the answer has to be Partial and not
        // GoalOffMesh.
        const glm::vec3 start(-7, 0, 7), goal(3, 0, 0);

        NavPath path = mesh->FindPath(start, goal);
        EXPECT_EQ(path.status, NavPathStatus::Partial);
        EXPECT_FALSE(path.reachesGoal());
        ASSERT_FALSE(path.corners.empty());
        EXPECT_GT(glm::distance(path.corners.back(), goal), 0.5f) << "the path stops short, outside";

        // Unlike FindPath, which still returns the corners up to where it stops, a partial plan
        // must leave the route invalid.
        NavRoute route;
        EXPECT_EQ(mesh->PlanRoute(route, start, goal), NavPathStatus::Partial);
        EXPECT_FALSE(route.valid());
    }
}

TEST(NavMeshTest, SnapsNearbyPointsOntoTheSurfaceAndRefusesFarOnes) {
    NavMeshInput input = Floor();
    Block(input, {-5, 0, -5}, {3, 3, 3});  // tall and wide: its inside must not count as floor
    auto mesh = Build(input);
    ASSERT_TRUE(mesh);
    // The floor's rim is a drop, so the walkable edge lies at least the agent's radius inside.
    const float edge = kFloorHalf - mesh->settings().agentRadius;
    glm::vec3 p;

    ASSERT_TRUE(mesh->Snap({2, 1.2f, 3}, p)) << "a point above the floor";
    EXPECT_NEAR(glm::distance(p, glm::vec3(2, 0, 3)), 0.0f, 0.02f);

    // The nearest walkable point to x = 11 lies straight inward, so z stays at 3 while x lands on
    // the edge, at most two cells farther in.
    ASSERT_TRUE(mesh->Snap({kFloorHalf + 1, 0, 3}, p)) << "a point beside the floor's edge";
    EXPECT_LE(p.x, edge + 0.01f);
    EXPECT_GE(p.x, edge - 2.0f * mesh->settings().cellSize);
    EXPECT_NEAR(p.z, 3.0f, 0.02f);

    ASSERT_TRUE(mesh->Snap({-5, 0.5f, -5}, p)) << "a point inside the solid box";
    // Beside the box and on top of it are both good results. Only a point within the footprint and
    // clearly below the top at y = 3 counts as inside.
    EXPECT_FALSE(DistanceToFootprint(p, {-5, -5}, {1.5f, 1.5f}) == 0.0f && p.y < 2.9f)
        << "snapped into the box's inside at (" << p.x << ", " << p.y << ", " << p.z << ")";

    EXPECT_FALSE(mesh->Snap({kFloorHalf + 5, 0, 3}, p)) << "farther than the snap distance";
    // The same far point is tried as goal and as start, since the status must tell which end is
    // off the mesh.
    EXPECT_EQ(mesh->FindPath({0, 0, 0}, {kFloorHalf + 5, 0, 3}).status, NavPathStatus::GoalOffMesh);
    EXPECT_EQ(mesh->FindPath({kFloorHalf + 5, 0, 3}, {0, 0, 0}).status, NavPathStatus::StartOffMesh);
}

TEST(NavMeshTest, StepsAndRampsFollowTheClimbAndSlopeLimits) {
    struct Case {
        float stepHeight;
        NavPathStatus expected;
    };
    // The goal is on top of the block, so the only way up is over an edge of the given step
    // height.
    for (Case c : {Case{0.3f, NavPathStatus::Complete}, Case{0.6f, NavPathStatus::Partial}}) {
        SCOPED_TRACE(c.stepHeight);
        NavMeshInput input = Floor();
        Block(input, {5, 0, 0}, {6, c.stepHeight, 6});
        auto mesh = Build(input);
        ASSERT_TRUE(mesh);
        NavPath path = mesh->FindPath({-5, 0, 0}, {5, c.stepHeight, 0});
        EXPECT_EQ(path.status, c.expected);
        if (path.reachesGoal()) {
            EXPECT_NEAR(path.corners.back().y, c.stepHeight, 0.03f);
        }
    }

    // A platform one unit high (x from 0 to 6), reached by a 1 : 3 ramp up to its near edge;
    // a 55 degree ramp up to its far edge is beyond the slope limit.
    NavMeshInput input = Floor();
    Block(input, {3, 0, 0}, {6, 1, 4});
    auto ramp = [&](float edgeX, float slopeDegrees) {
        // The rise is 1, so a 1 : 3 slope gives a run of 3 and a length of about 3.16, and 55
        // degrees a run of 0.70 and a length of 1.22.
        const float run = 1.0f / std::tan(glm::radians(slopeDegrees)), length = std::hypot(run, 1.0f);
        const float direction = edgeX > 0 ? -1.0f : 1.0f;  // rising toward the platform
        // This frame sits in the middle of the sloping top face. For edgeX = 0 that is x = -1.5,
        // so the ramp spans -3 to 0; for edgeX = 6 the roll is negative and it spans 6 to 6.7.
        const glm::mat4 top =
            Placed({edgeX - direction * run * 0.5f, 0.5f, 0}, 0.0f, direction * slopeDegrees);
        // Lowered by half its thickness along its own tilted axis, so that the top face, not the
        // box's middle, meets the floor and the platform's edge.
        input.AddBox(top * glm::translate(glm::mat4(1.0f), {0, -0.1f, 0}), {length * 0.5f, 0.1f, 2});
    };
    ramp(0.0f, glm::degrees(std::atan(1.0f / 3.0f)));
    ramp(6.0f, 55.0f);
    auto mesh = Build(input);
    ASSERT_TRUE(mesh);

    NavPath up = mesh->FindPath({-6, 0, 0}, {3, 1, 0});
    ASSERT_EQ(up.status, NavPathStatus::Complete);
    EXPECT_NEAR(up.corners.back().y, 1.0f, 0.03f);
    glm::vec3 onRamp;
    ASSERT_TRUE(mesh->Snap({-1.5f, 1.0f, 0}, onRamp));
    EXPECT_NEAR(onRamp.y, 0.5f, 0.08f) << "the surface follows the ramp";

    NavPath steep = mesh->FindPath({8.5f, 0, 0}, {3, 1, 0});
    ASSERT_TRUE(steep.reachesGoal());
    // Straight over the steep ramp would be about 1.8 + 1.2 + 3 = 6 units.
    EXPECT_GT(steep.length(), 9.0f) << "the steep side is not walked; the way leads round to the ramp";
}

TEST(NavMeshTest, TrianglesAreSurfacesToWalkOnBesideSolidBoxes) {
    // The floor as two triangles (as a mesh collider would give it), wound either way.
    NavMeshInput input;
    const float h = kFloorHalf;
    // By the right-hand rule this triangle's normal points down and the next one's up. The goal
    // lies on this one and the start on the other, so losing either winding would break the path.
    input.AddTriangle({-h, 0, -h}, {h, 0, -h}, {h, 0, h});
    input.AddTriangle({-h, 0, -h}, {-h, 0, h}, {h, 0, h});
    Block(input, {0, 0, 0}, {1, 2, 8});
    auto mesh = Build(input);
    ASSERT_TRUE(mesh);
    NavPath path = mesh->FindPath({-5, 0, 0}, {5, 0, 0});
    ASSERT_TRUE(path.reachesGoal());
    EXPECT_GT(path.length(), 2.0f * std::hypot(4.5f, 4.0f) + 1.0f);
    for (const glm::vec3& corner : path.corners) EXPECT_NEAR(corner.y, 0.0f, 0.02f);
}

TEST(NavMeshTest, AnAreaKeepsTheMeshToItsStretchOfGround) {
    // A wall across the floor, running out beyond the area: inside it, the path goes round the end
    // that lies in the area; outside it nothing is walkable.
    NavMeshInput input = Floor();
    // It spans z from -2 to 10, so only the end at z = -2 can be passed within the area.
    Block(input, {0, 0, 4}, {1, 2, 12});
    NavMeshSettings settings;
    settings.area = NavMeshSettings::Area{{-3, -3}, {3, 3}};
    auto mesh = Build(input, settings);
    ASSERT_TRUE(mesh);
    NavPath path = mesh->FindPath({-2, 0, 0}, {2, 0, 0});
    ASSERT_TRUE(path.reachesGoal());
    for (const glm::vec3& corner : path.corners) {
        EXPECT_LE(std::abs(corner.x), 3.0f);
        EXPECT_LE(std::abs(corner.z), 3.0f);
    }
    EXPECT_LT(path.corners[1].z, -2.0f) << "round the wall's end at z = -2, in the area";
    // This goal is on the floor but outside the area.
    EXPECT_EQ(mesh->FindPath({-2, 0, 0}, {8, 0, 8}).status, NavPathStatus::GoalOffMesh);
}

TEST(NavMeshTest, UnusableSettingsOrGeometryGiveAnErrorAndNoMesh) {
    struct Case {
        const char* name;
        NavMeshInput input;
        NavMeshSettings settings;
    };
    NavMeshInput wallOnly;
    wallOnly.AddBox(Placed({0, 1, 0}), {0.1f, 1, 3});  // too narrow to stand on
    NavMeshInput strayIndex = Floor();
    strayIndex.indices = {0, 1, 2};  // no vertices
    NavMeshSettings zeroCell, flatSlope, areaBeside;
    zeroCell.cellSize = 0.0f;
    areaBeside.area = NavMeshSettings::Area{{20, 20}, {30, 30}};
    flatSlope.maxSlope = 90.0f;
    const Case cases[] = {
        {"no geometry", NavMeshInput{}, {}},
        {"zero cell size", Floor(), zeroCell},
        {"a slope limit of 90 degrees", Floor(), flatSlope},
        {"nothing walkable", wallOnly, {}},
        {"a triangle without its vertices", strayIndex, {}},
        {"an area beside all the geometry", Floor(), areaBeside},
    };
    for (const Case& c : cases) {
        std::string error;
        // A failed build must do both: return null and say why in error.
        EXPECT_FALSE(NavMesh::Build(c.input, c.settings, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(NavMeshTest, MovingAlongARouteSlidesOnWallsAndKeepsTheCorridorToTheGoal) {
    NavMeshInput input = Floor();
    Block(input, {0, 0, 0}, {1, 2, 8});
    auto mesh = Build(input);
    ASSERT_TRUE(mesh);
    NavRoute route;
    // From z = 1 the wall's end at z = 4 is the nearer one, so the corridor leads round that side.
    ASSERT_EQ(mesh->PlanRoute(route, {-3, 0.4f, 1}, {3, 0, 0}), NavPathStatus::Complete);
    EXPECT_NEAR(route.position.y, 0.0f, 0.02f) << "the start is snapped onto the floor";

    // Straight at the goal, through the wall: the walker is held at the wall's near side.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(mesh->MoveAlong(route, route.position + glm::vec3(0.5f, 0, 0.1f)));
    // Unhindered, 20 moves of 0.5 would have taken x from -3 to 7. The 0.1 per move in z brings
    // the walker to about z = 3 at most, still short of the wall's end.
    EXPECT_LT(route.position.x, -0.5f - mesh->settings().agentRadius + 0.05f);
    EXPECT_GT(route.position.z, 1.0f) << "it slid along the wall";

    std::vector<glm::vec3> corners = mesh->Corners(route);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(glm::distance(corners.front(), route.position), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(corners.back(), glm::vec3(3, 0, 0)), 0.0f, 0.01f);
    EXPECT_GT(corners[1].z, 4.0f) << "the way on still leads round the wall's end";
}

}  // namespace
}  // namespace ng
