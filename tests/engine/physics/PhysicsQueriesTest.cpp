/*
 * Builds small scenes of boxes, bodies and movers and checks what rays and overlap volumes report
 * about them: which object, how far, with which normal, and what layer masks and trigger settings
 * leave out. Each test places its objects through the PhysicsScene helpers and then asks the
 * static Physics functions. Some tests step the simulation first, and others query straight after
 * a change to show that the answer is already up to date. Expected distances follow from box
 * sizes, so changing a position or size means working them out again.
 */
#include <gtest/gtest.h>

#include "engine/geometry/Mesh.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsScene.h"

namespace ng::testing {
namespace {

using PhysicsQueries = PhysicsScene;

TEST_F(PhysicsQueries, RayFindsTheFirstHitHonouringTriggersAndMasks) {
    // Three unit cubes stand in line along z, centred at 2, 4 and 6, so their near faces lie at
    // 1.5, 3.5 and 5.5. The distances in the cases below are these numbers.
    StaticBox("mist", {0, 0, 2}, glm::vec3(1.0f), true);
    SceneObject* door = StaticBox("door", {0, 0, 4}, glm::vec3(1.0f));
    door->SetLayer(6);
    StaticBox("wall", {0, 0, 6}, glm::vec3(1.0f));

    struct Case {
        LayerMask mask;
        QueryTriggers triggers;
        const char* first;
        float distance;
    };
    for (const Case& c : {Case{Physics::kAllLayers, QueryTriggers::Collide, "mist", 1.5f},
                          Case{Physics::kAllLayers, QueryTriggers::Ignore, "door", 3.5f},
                          Case{~LayerBit(6), QueryTriggers::Ignore, "wall", 5.5f},
                          Case{LayerBit(6), QueryTriggers::Collide, "door", 3.5f}}) {
        // The direction has length 2, yet the expected distances are in world units: the first hit
        // is at 1.5, not at 0.75, so the query must not scale its result by the direction's
        // length.
        const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, Physics::kUnlimited, c.mask, c.triggers);
        ASSERT_TRUE(hit) << c.first;
        EXPECT_EQ(hit->object->name(), c.first);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
    // The nearest face is 1.5 away, so a ray of 1.4 ends just short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.4f)) << "the ray's length is honoured";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));

    // Called without mask or trigger arguments, the query includes the trigger box, and the hits
    // are expected nearest first.
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u) << "one hit per collider";
    EXPECT_EQ(all[0].object->name(), "mist");
    EXPECT_EQ(all[1].object->name(), "door");
    EXPECT_EQ(all[2].object->name(), "wall");
}

// A turned box is met on its turned faces, with their normals, and a ray passing beside it
// misses: a thin board turned a quarter about y stands 1 deep along z and 0.2 across x.
TEST_F(PhysicsQueries, RaysMeetTurnedBoxesOnTheirTurnedFaces) {
    // After the quarter turn the board spans x from -0.1 to 0.1 and z from 2.5 to 3.5. The side
    // rays start 2 away in x and so travel 1.9. They pass at z 3.3 and 2.8, outside the unturned
    // board's 2.9 to 3.1, so they would miss if the turn were ignored.
    SceneObject* board = StaticBox("board", {0, 0, 3}, {1, 1, 0.2f});
    board->transform().SetEulerAngles({0, 90, 0});
    Steps(1);
    const struct {
        glm::vec3 from, direction;
        float distance;
        glm::vec3 normal;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 2.5f, {0, 0, -1}},
        {{-2, 0, 3.3f}, {1, 0, 0}, 1.9f, {-1, 0, 0}},
        {{2, 0.2f, 2.8f}, {-1, 0, 0}, 1.9f, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto hit = Physics::Raycast(c.from, c.direction);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 1e-3f);
    }
    // x 0.15 is outside the turned half width of 0.1 but well inside the unturned 0.5, so a hit
    // here would mean the old shape was tested.
    EXPECT_FALSE(Physics::Raycast({0.15f, 0, 0}, {0, 0, 1})) << "beside the board's thin side";
}

TEST_F(PhysicsQueries, RayFromInsideAColliderIgnoresIt) {
    // The player's eye sits inside its own capsule.
    SceneObject* player = Object("player", {0, 1, 0});
    player->AddComponent<CharacterMover>();
    StaticBox("scare", {0, 1.6f, 3}, glm::vec3(0.5f));
    const auto hit = Physics::Raycast({0, 1.6f, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "scare");
}

TEST_F(PhysicsQueries, HitsOnChildCollidersNameTheChildAndItsBody) {
    SceneObject* package = Object("package", {0, 0, 3});
    // The position is relative to the parent: the lid's centre lands at z 2.5 and its front face
    // at 2.45, ahead of the package's own box, whose face is at 2.75. The ray therefore meets the
    // lid first.
    SceneObject* lid = Object("lid", {0, 0, -0.5f}, &package->transform());
    lid->AddComponent<BoxCollider>()->SetSize({1, 1, 0.1f});
    package->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
    RigidBody* body = package->AddComponent<RigidBody>();
    body->SetUseGravity(false);

    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, lid);
    EXPECT_EQ(hit->rigidbody, body);
    lid->SetLayer(3);
    // The mask is matched against the layer of the collider's own object, not of the body, so
    // excluding the lid's layer uncovers the package's box behind it.
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kUnlimited, ~LayerBit(3));
    ASSERT_TRUE(hit) << "a masked child leaves its siblings in reach";
    EXPECT_EQ(hit->object, package);
}

// A body's triangle surfaces are named by their own collider, whichever triangle is hit: the
// physics engine reports a triangle's index where it would report a compound part's.
TEST_F(PhysicsQueries, HitsOnTriangleSurfacesOfABodyNameTheirCollider) {
    auto board = std::make_shared<MeshData>();  // a 1 x 1 square facing -z, two triangles
    board->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    board->indices = {0, 1, 2, 0, 2, 3};
    SceneObject* shelf = Object("shelf", {0, 0, 3});
    shelf->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    for (const auto& [name, x] : {std::pair{"left", -2.0f}, std::pair{"right", 2.0f}})
        Object(name, {x, 0, 0}, &shelf->transform())->AddComponent<MeshCollider>()->SetMesh(board);
    // Kinematic, so the ball thrown at it below cannot push it away.
    shelf->AddComponent<RigidBody>()->SetKinematic(true);
    Steps(1);

    // Each square gets one ray per triangle. Its triangles meet along the diagonal y = x, so at
    // the left one, centred on x -2, the ray at (-2.2, -0.3) is at local (-0.2, -0.3), below the
    // diagonal, and the one at (-1.8, 0.3) is above it. The last ray meets the body's own box in
    // the middle.
    for (const auto& [x, y, name] :
         {std::tuple{-2.2f, -0.3f, "left"}, std::tuple{-1.8f, 0.3f, "left"}, std::tuple{2.2f, -0.3f, "right"},
          std::tuple{1.8f, 0.3f, "right"}, std::tuple{0.0f, 0.0f, "shelf"}}) {
        const auto hit = Physics::Raycast({x, y, 0}, {0, 0, 1});
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->object->name(), name) << "ray at x " << x << ", y " << y;
    }

    // Contacts name the surface too (and the body's object, as every contact does).
    RigidBody* ball = BoxBody("ball", {2.0f, 0.0f, 2.5f});
    auto* log = ball->object().AddComponent<ContactLog>();
    ball->SetVelocity({0, 0, 3});
    Steps(20);
    // The ball is aimed at the square's centre, on the edge its two triangles share, and still a
    // single collision is expected.
    ASSERT_EQ(log->collisions.size(), 1u);
    EXPECT_EQ(log->collisions[0].collider->object().name(), "right");
    EXPECT_EQ(log->collisions[0].object, shelf);
}

TEST_F(PhysicsQueries, OverlapsFindRotatedBoxesAndFollowLayersAtOnce) {
    // A long plank turned 45 degrees about y: its end lies outside the unturned plank's extent.
    SceneObject* plank = Object("plank", {0, 0, 0});
    plank->transform().SetEulerAngles({0, 45, 0});
    plank->AddComponent<BoxCollider>()->SetSize({4, 0.2f, 0.2f});
    // A point 1.8 along a plank of half length 2 is near its tip. Turned by 45 degrees it lies at
    // about (1.27, 0, -1.27).
    const glm::vec3 end = plank->transform().TransformPoint({1.8f, 0, 0});
    StaticBox("zone", {5, 0, 0}, glm::vec3(1.0f), true);

    EXPECT_EQ(Physics::OverlapBox(end, glm::vec3(0.05f)).size(), 1u);
    // This point would be inside the unturned plank, but is about 1.27 away from the turned one's
    // middle line.
    EXPECT_TRUE(Physics::OverlapBox({1.8f, 0, 0}, glm::vec3(0.05f)).empty());
    // A thin query box turned along the plank reaches it; unturned, it stops short.
    const glm::quat turned = QuatFromEuler({0, 45, 0});
    // The plank's corner reaches only to about z -1.48, while this unturned box stays around z
    // -2.2. The turned box below is centred 3.2 along the plank and reaches back 1.5, to 1.7, so
    // it overlaps the last 0.3.
    EXPECT_EQ(Physics::OverlapBox({2.2f, 0, -2.2f}, {1.5f, 0.05f, 0.05f}).size(), 0u);
    EXPECT_EQ(Physics::OverlapBox(end + turned * glm::vec3(1.4f, 0, 0), {1.5f, 0.05f, 0.05f}, turned).size(),
              1u);

    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 0.1f, Physics::kAllLayers, QueryTriggers::Ignore).empty());
    plank->SetLayer(9);  // no step in between
    EXPECT_TRUE(Physics::OverlapBox(end, glm::vec3(0.05f), glm::quat(1, 0, 0, 0), ~LayerBit(9)).empty());
    EXPECT_EQ(Physics::OverlapBox(end, glm::vec3(0.05f), glm::quat(1, 0, 0, 0), LayerBit(9)).size(), 1u);
}

TEST_F(PhysicsQueries, DebugViewDrawsOnlyWhenOn) {
    StaticBox("counter", {0, 0, 0}, glm::vec3(1.0f));
    // The box already exists here, so an empty list shows that the view is off and not that there
    // is nothing to draw.
    EXPECT_TRUE(physics.DebugLines().empty());
    physics.SetDebugView(true);
    EXPECT_GE(physics.DebugLines().size(), 12u) << "a box's edges at least";
}

}  // namespace
}  // namespace ng::testing
