/*
 * Loads a scene from JSON text and checks first that the authored values reach the components,
 * then that they take effect in the simulation. The getters are compared before any step. The
 * later positions depend on collider centre, ignored layer pair, and the mover's height and skin.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

TEST(PhysicsAuthoredScene, FieldsAndSettingsComeFromContent) {
    SimHarness sim;
    const char* text = R"({"objects": [
      {"name": "Settings", "components": [{"type": "PhysicsSettings", "gravity": [0, -20, 0],
                                            "ignoredLayerPairs": [{"a": 7, "b": 0}]}]},
      {"name": "Floor", "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
      {"name": "Cup", "position": [0, 1, 0], "components": [
        {"type": "BoxCollider", "size": [0.2, 0.2, 0.2], "center": [0, 0.1, 0]},
        {"type": "RigidBody", "mass": 0.3, "interpolation": "Interpolate",
         "collisionDetectionMode": "Continuous", "constraints": 56, "angularDrag": 0.5}]},
      {"name": "Held", "layer": 7, "position": [2, 1, 0], "components": [
        {"type": "SphereCollider", "radius": 0.1}, {"type": "RigidBody"}]},
      {"name": "Grill", "components": [{"type": "BoxCollider", "isTrigger": true}]},
      {"name": "Player", "position": [-3, 1.1, 0], "components": [
        {"type": "CharacterMover", "height": 1.6, "radius": 0.3, "stepOffset": 0.2, "skinWidth": 0.05}]}
    ]})";
    ASSERT_TRUE(sim.LoadSceneText(text)) << ::testing::PrintToString(sim.errors());
    auto* cup = sim.scene().Find("Cup")->GetComponent<RigidBody>();
    EXPECT_FLOAT_EQ(cup->mass(), 0.3f);
    EXPECT_EQ(cup->interpolation(), RigidBody::Interpolation::Interpolate);
    EXPECT_EQ(cup->collisionDetectionMode(), RigidBody::DetectionMode::Continuous);
    // The content gives the constraints as a plain number, and 56 must read back as
    // FreezeRotation.
    EXPECT_EQ(cup->constraints(), RigidBody::FreezeRotation);
    EXPECT_TRUE(sim.scene().Find("Grill")->GetComponent<BoxCollider>()->isTrigger());
    auto* player = sim.scene().Find("Player")->GetComponent<CharacterMover>();
    EXPECT_FLOAT_EQ(player->height(), 1.6f);
    EXPECT_FLOAT_EQ(player->stepOffset(), 0.2f);

    sim.Step(60);
    // The collider's centre is 0.1 up and its half height is 0.1, so its underside is at the
    // object's origin, which ends level with the floor's top at y = 0.
    EXPECT_NEAR(cup->transform().position().y, 0.0f, 0.01f) << "rests on its authored centre";
    EXPECT_LT(sim.scene().Find("Held")->transform().position().y, -5.0f) << "layer 7 ignores layer 0";
    player->Move({0, -0.5f, 0});
    // The full move would lead from 1.1 down to 0.6, but the floor stops the centre at half the
    // height, 0.8, plus the skin of 0.05.
    EXPECT_NEAR(player->transform().position().y, 0.8f + 0.05f, 0.01f);
    EXPECT_TRUE(sim.errors().empty()) << ::testing::PrintToString(sim.errors());
}

}  // namespace
}  // namespace ng
