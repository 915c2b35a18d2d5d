/*
 * Drives rigid bodies through forces, constraints, drag, kinematic moves, interpolation and mesh
 * colliders, and compares the motion with values worked out by hand. Each test sets up its bodies
 * in the PhysicsScene fixture, advances it by fixed steps of 0.02 and reads back velocities and
 * positions. Velocity changes are read at once where no step is needed, while drawn positions need
 * frames that end between two steps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/geometry/MeshData.h"
#include "engine/physics/MeshCollider.h"
#include "support/PhysicsScene.h"

namespace ng::testing {
namespace {

using PhysicsBodies = PhysicsScene;

// Runs a callback in every physics tick, before the simulation step.
struct EveryTick : Component {
    // Must be set before the next step, since calling an empty std::function throws.
    std::function<void()> tick;
    void OnPhysicsTick() override { tick(); }
};

TEST_F(PhysicsBodies, ExplosionPushesAwayFromTheCentreLiftedByTheUpwardModifier) {
    struct Case {
        float radius, upwards;
        glm::vec3 velocity;
    };
    const float d = 0.70710678f;
    // An impulse of 10 on mass 2 gives a speed of 5, and radius 0 means no falloff. An upwards
    // value of 2 acts as if the centre were 2 lower, so the push from 2 units away goes up at 45
    // degrees. Radius 4 halves the speed, as 1 - 2 / 4 = 0.5, and radius 1 does not reach the
    // body.
    for (const Case& c : {Case{0, 0, {5, 0, 0}}, Case{0, 2, {5 * d, 5 * d, 0}}, Case{4, 0, {2.5f, 0, 0}},
                          Case{1, 0, {0, 0, 0}}}) {
        RigidBody* body = BoxBody("sausage", {2, 0, 0});
        body->SetMass(2.0f);
        body->AddExplosionForce(10.0f, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
        const glm::vec3 v = body->velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-4f) << "radius " << c.radius << " upwards " << c.upwards;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-4f) << "radius " << c.radius << " upwards " << c.upwards;
        // The step lets the destroy take effect, so the next case's body does not start inside
        // this one.
        scene.Destroy(&body->object());
        Steps(1);
    }
}

TEST_F(PhysicsBodies, ConstraintsFreezeWorldAxes) {
    RigidBody* body = BoxBody("cup", {0, 1, 0}, glm::vec3(0.2f), true);
    body->SetConstraints(RigidBody::FreezePositionY | RigidBody::FreezeRotation);
    body->SetVelocity({1, 5, 0});
    body->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Steps(25);
    EXPECT_NEAR(body->transform().position().y, 1.0f, 1e-5f);
    // 25 steps of 0.02 at speed 1 give 0.5: the free axis moves as usual.
    EXPECT_NEAR(body->transform().position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 0.0f, 1e-6f);

    body->SetConstraints(RigidBody::None);
    Steps(10);
    // The upward 5 must not have been stored while y was frozen, or the body would now rise
    // instead of falling.
    EXPECT_LT(body->transform().position().y, 0.9f);
}

TEST_F(PhysicsBodies, DragAndTheAngularSpeedLimitShapeMotion) {
    RigidBody* body = BoxBody("lid", {0, 0, 0});
    body->SetDrag(1.0f);
    body->SetVelocity({10, 0, 0});
    body->AddTorque({0, 500, 0}, ForceMode::Impulse);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 7.0f, 1e-3f);
    Steps(50);
    // Each step divides the speed by 1 + drag * 0.02 = 1.02, which leaves about 3.72 after 50
    // steps. The tolerance is tight enough to tell this from exponential decay, which would give
    // 3.68.
    EXPECT_NEAR(body->velocity().x, 10.0f / std::pow(1.02f, 50.0f), 0.02f);
    EXPECT_LE(glm::length(body->angularVelocity()), 7.0f + 1e-3f);
}

TEST_F(PhysicsBodies, KinematicMovesPushAndTeleportsPlace) {
    RigidBody* pusher = BoxBody("pusher", {0, 0, 0});
    pusher->SetKinematic(true);
    RigidBody* box = BoxBody("box", {0.5f, 0, 0});
    auto* driver = pusher->object().AddComponent<EveryTick>();
    // The target is set anew in every tick, so 50 steps of 0.02 carry the pusher 1 unit.
    driver->tick = [pusher] { pusher->MovePosition(pusher->position() + glm::vec3(0.02f, 0, 0)); };
    Steps(50);
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f) << "the transform follows the moves";
    EXPECT_GT(box->transform().position().x, 1.19f) << "pushed ahead";

    // Placing a dynamic body through its transform moves it there; it keeps its velocity.
    const glm::vec3 before = box->velocity();
    box->transform().SetPosition({0, 10, 0});
    Steps(1);
    EXPECT_NEAR(box->transform().position().y, 10.0f, 0.01f);
    EXPECT_NEAR(box->velocity().x, before.x, 1e-3f);
}

TEST_F(PhysicsBodies, SwitchingKinematicStopsAndReleasesABody) {
    RigidBody* item = BoxBody("item", {0, 5, 0}, glm::vec3(0.2f), true);
    Steps(10);
    item->SetKinematic(true);
    const float heldAt = item->transform().position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(item->transform().position().y, heldAt);
    item->SetKinematic(false);
    Steps(10);
    EXPECT_LT(item->transform().position().y, heldAt - 0.1f);
}

TEST_F(PhysicsBodies, InterpolationDrawsBetweenTheLastTwoSteps) {
    RigidBody* body = BoxBody("coffee", {0, 0, 0});
    SceneObject* steam = Object("steam", {0, 1, 0}, &body->transform());
    body->SetInterpolation(RigidBody::Interpolation::Interpolate);
    body->SetVelocity({1, 0, 0});
    engine.RunFrame(0.02f);  // one step: 0 -> 0.02
    engine.RunFrame(0.01f);  // half a step into the next
    // The drawn position lies halfway between the last two steps, 0 and 0.02, while the transform
    // keeps the simulated 0.02.
    EXPECT_NEAR(body->renderPosition().x, 0.01f, 1e-4f);
    EXPECT_NEAR(body->transform().position().x, 0.02f, 1e-5f);
    engine.RunFrame(0.02f);  // one step (0.02 -> 0.04), half a step left over
    EXPECT_NEAR(body->renderPosition().x, 0.03f, 1e-4f);
    // The steam has no body of its own: its matrix must follow the parent's drawn position, not
    // the simulated 0.04. In glm, column 3 holds the translation.
    const glm::mat4 drawn = RigidBody::RenderMatrix(steam->transform());
    EXPECT_NEAR(drawn[3].x, 0.03f, 1e-4f);
    EXPECT_NEAR(drawn[3].y, 1.0f, 1e-4f);

    body->SetInterpolation(RigidBody::Interpolation::None);
    EXPECT_NEAR(body->renderPosition().x, 0.04f, 1e-5f);
}

// A channel open at the top: floor at y 0 between walls at x = -1 and 1, 1 high.
std::shared_ptr<MeshData> Channel() {
    auto mesh = std::make_shared<MeshData>();
    mesh->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1},  {-1, 0, 1},  // floor
                       {-1, 1, -1}, {-1, 1, 1}, {1, 1, -1}, {1, 1, 1}};  // wall tops
    // Two triangles each for the floor, the left wall and the right wall, wound so that their
    // normals point into the channel. The ends stay open.
    mesh->indices = {0, 2, 1, 0, 3, 2, 0, 4, 5, 0, 5, 3, 1, 2, 7, 1, 7, 6};
    return mesh;
}

TEST_F(PhysicsBodies, MeshColliderConvexitySwitchesAtRunTime) {
    auto* channel = Object("channel", {0, 0, 0})->AddComponent<MeshCollider>();
    channel->SetMesh(Channel());
    SceneObject* ballObject = Object("ball", {0, 2, 0});
    ballObject->AddComponent<SphereCollider>()->SetRadius(0.2f);
    RigidBody* ball = ballObject->AddComponent<RigidBody>();
    Steps(80);
    EXPECT_NEAR(ball->transform().position().y, 0.2f, 0.03f) << "inside the channel";

    channel->SetConvex(true);
    ball->transform().SetPosition({0, 2, 0});
    ball->SetVelocity(glm::vec3(0.0f));
    Steps(80);
    // The hull closes the channel up to the wall tops at y = 1, so the ball of radius 0.2 rests at
    // 1.2 instead of 0.2.
    EXPECT_NEAR(ball->transform().position().y, 1.2f, 0.03f) << "on the hull's top";
}

TEST_F(PhysicsBodies, ATriangleSurfaceOnADynamicBodyCollidesAsItsHull) {
    std::vector<std::string> errors;
    const int subscription = Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) errors.push_back(m.text);
    });
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* tray = Object("tray", {0, 1, 0});
    tray->AddComponent<MeshCollider>()->SetMesh(Channel());
    tray->AddComponent<RigidBody>();
    Steps(80);
    // The callback holds a reference to the local errors vector, so it has to go before the test
    // returns.
    Log::Unsubscribe(subscription);
    EXPECT_NEAR(tray->transform().position().y, 0.0f, 0.03f);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace ng::testing
