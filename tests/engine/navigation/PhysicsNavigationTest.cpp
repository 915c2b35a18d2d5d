/*
 * Collects a physics scene's colliders into nav mesh input, checks that only the fixed, solid ones
 * arrive, then builds a mesh and finds a path round the wall.
 */
#include <gtest/gtest.h>

#include "engine/navigation/PhysicsNavigation.h"
#include "support/PhysicsScene.h"

namespace ng::testing {
namespace {

using PhysicsNavigation = PhysicsScene;

TEST_F(PhysicsNavigation, StaticSolidCollidersBecomeWalkableGeometry) {
    StaticBox("floor", {0, -0.25f, 0}, {10, 0.5f, 10});
    StaticBox("wall", {0, 1, 0}, {1, 2, 8});
    StaticBox("volume", {3, 1, 0}, glm::vec3(2.0f), true);  // a trigger: not an obstacle
    BoxBody("crate", {-3, 0.5f, 0}, glm::vec3(1.0f));       // moves: not an obstacle
    NavMeshInput input;
    AddStaticColliderGeometry(scene, input);
    ASSERT_EQ(input.boxes.size(), 2u);

    std::string error;
    const auto mesh = NavMesh::Build(input, NavMeshSettings{}, error);
    ASSERT_TRUE(mesh) << error;
    const NavPath path = mesh->FindPath({-3, 0, 0}, {3, 0, 0});
    ASSERT_TRUE(path.reachesGoal());
    // Straight through would be 6 units; round the wall's end at z = 4 takes at least 10.4.
    EXPECT_GT(path.length(), 8.0f) << "around the wall, not through it";
}

}  // namespace
}  // namespace ng::testing
