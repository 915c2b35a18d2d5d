#include <gtest/gtest.h>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsScene.h"

namespace ng::testing {
namespace {

// A floor whose top is y = 0 and a standing player (height 2, radius 0.5) resting on it.
struct PhysicsMover : PhysicsScene {
    CharacterMover* player = nullptr;
    void SetUp() override {
        StaticBox("floor", {0, -0.05f, 0}, {40, 0.1f, 40});
        player = Object("player", {0, 1.1f, 0})->AddComponent<CharacterMover>();
        Steps(1);
        player->Move({0, -0.1f, 0});
    }
    glm::vec3 position() const { return player->transform().position(); }
    float bottom() const { return position().y + player->center().y - player->height() * 0.5f; }
};

TEST_F(PhysicsMover, RestsOnTheFloorAtItsSkinWidth) {
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(bottom(), player->skinWidth(), 0.01f);
}

TEST_F(PhysicsMover, StraightAndDiagonalMovesGoTheWholeWay) {
    for (const glm::vec3 step :
         {glm::vec3(0.1f, 0, 0), glm::vec3(0.07f, 0, -0.07f), glm::vec3(0, 0, 0.25f)}) {
        const glm::vec3 before = position();
        const std::uint32_t flags = player->Move(step + glm::vec3(0, -0.05f, 0));
        const glm::vec3 moved = position() - before;
        EXPECT_NEAR(moved.x, step.x, 1e-4f);
        EXPECT_NEAR(moved.z, step.z, 1e-4f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
        EXPECT_EQ(flags, CharacterMover::Below);
        EXPECT_NEAR(player->velocity().x, step.x / Time::deltaTime(), 1e-2f);
    }
}

TEST_F(PhysicsMover, SlidesAlongAWall) {
    StaticBox("wall", {1.5f, 1, 0}, {1, 2, 40});
    std::uint32_t flags = 0;
    for (int i = 0; i < 5; ++i) flags = player->Move({0.3f, -0.05f, 0.3f});
    EXPECT_NEAR(position().x, 1.0f - 0.5f - player->skinWidth(), 0.02f);
    EXPECT_NEAR(position().z, 1.5f, 1e-3f);
    EXPECT_TRUE(flags & CharacterMover::Sides);
    EXPECT_TRUE(flags & CharacterMover::Below);
}

TEST_F(PhysicsMover, StaysOnAThinFloorWhileTheFallSpeedGrows) {
    // The player's vertical speed keeps growing while it stands, as nothing resets it.
    float fallSpeed = 0.0f;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 3600; ++frame) {
        fallSpeed -= 9.81f * dt;
        player->Move(glm::vec3(0.002f, fallSpeed * dt, 0));
        ASSERT_TRUE(player->isGrounded()) << "frame " << frame;
    }
    EXPECT_NEAR(bottom(), player->skinWidth(), 0.01f);
}

TEST_F(PhysicsMover, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
        SceneObject* step = StaticBox("step", {0, c.height * 0.5f, 2}, {4, c.height, 2});
        player->transform().SetPosition({0, 1.1f, 0});
        for (int i = 0; i < 20; ++i) player->Move({0, -0.05f, 0.1f});
        if (c.climbs) {
            EXPECT_NEAR(bottom(), c.height + player->skinWidth(), 0.02f);
            EXPECT_GT(position().z, 1.5f);
        } else {
            EXPECT_NEAR(bottom(), player->skinWidth(), 0.02f);
            EXPECT_LE(position().z, 1.0f - 0.5f + 1e-3f) << "stopped at the step's face";
        }
        scene.Destroy(step);
        Steps(1);
    }
}

TEST_F(PhysicsMover, CrouchingKeepsTheBottomAndPassesUnderALowBox) {
    player->SetRadius(0.3f);  // a capsule shorter than its width would be a ball
    player->Move({0, -0.1f, 0});
    const float standingBottom = bottom();
    StaticBox("shelf", {0, 1.6f, 3}, {4, 0.8f, 2});  // its underside is 1.2 above the floor
    player->SetHeight(0.8f);
    player->SetCenter({0, -0.6f, 0});
    EXPECT_NEAR(bottom(), standingBottom, 1e-5f);
    for (int i = 0; i < 30; ++i) player->Move({0, -0.05f, 0.1f});
    EXPECT_NEAR(position().z, 3.0f, 1e-3f) << "under the shelf";
    EXPECT_NEAR(bottom(), standingBottom, 0.01f);

    // The head-room test finds the shelf; standing up anyway leaves the player between floor and shelf.
    player->object().SetLayer(3);
    const auto overhead =
        Physics::OverlapBox(position() + glm::vec3(0, 0.2f, 0), glm::vec3(0.25f, 0.5f, 0.25f),
                            glm::quat(1, 0, 0, 0), ~LayerBit(3));
    ASSERT_EQ(overhead.size(), 1u);
    EXPECT_EQ(overhead[0]->object().name(), "shelf");
    player->SetHeight(2.0f);
    player->SetCenter({0, 0, 0});
    for (int i = 0; i < 10; ++i) player->Move({0, -0.05f, 0.0f});
    EXPECT_GT(bottom(), -0.01f);
    EXPECT_LT(bottom(), 1.2f);

    // Standing, the shelf stops it on the way in.
    player->SetHeight(2.0f);
    player->transform().SetPosition({0, 1.1f, 0});
    const std::uint32_t flags = player->Move({0, -0.05f, 2.5f});
    EXPECT_TRUE(flags & CharacterMover::Sides);
    EXPECT_LT(position().z, 2.0f - player->radius());
}

TEST_F(PhysicsMover, BodiesMeetItWithoutMovingIt) {
    StaticBox("wall", {0, 1, -1.0f}, {4, 2, 0.2f});  // right behind the player
    const glm::vec3 before = position();
    RigidBody* thrown = BoxBody("knife", {0, 1.1f, 3}, {0.05f, 0.05f, 0.3f});
    auto* knifeLog = thrown->object().AddComponent<ContactLog>();
    thrown->SetVelocity({0, 0, -15});
    RigidBody* cart = BoxBody("cart", {1.5f, 1.1f, 0}, glm::vec3(0.5f));
    cart->SetKinematic(true);
    auto* door = StaticBox("doorway", {0, 1, 2}, {2, 2, 0.5f}, true)->AddComponent<ContactLog>();
    for (int i = 0; i < 30; ++i) {
        cart->MovePosition(cart->position() + glm::vec3(-0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(knifeLog->Count("hit player"), 1);
    EXPECT_GT(thrown->transform().position().z, 0.5f) << "the knife did not pass through";
    EXPECT_NEAR(glm::length(position() - before), 0.0f, 1e-5f) << "neither body moved the player";

    for (int i = 0; i < 20; ++i) player->Move({0, -0.05f, 0.1f});
    Steps(1);
    EXPECT_EQ(door->Count("entry player"), 1) << "movers take part in trigger contacts";
}

TEST_F(PhysicsMover, ACrouchingPlayerWalksUnderACounterItFitsBelow) {
    // The player's own capsule and lift, crouched from height 2 to 0.8 keeping its bottom:
    // its top is then 0.8 plus the skin above the floor.
    player->SetRadius(0.35f);
    player->SetStepOffset(0.3f);
    player->SetHeight(0.8f);
    player->SetCenter({0, -0.6f, 0});
    struct Case {
        float underside;  // the counter top's, above the floor
        bool passes;
    };
    for (const Case c :
         {Case{0.9f, true}, Case{1.0f, true}, Case{1.15f, true}, Case{0.85f, false}, Case{0.7f, false}}) {
        SceneObject* counter = StaticBox("counter", {0, c.underside + 0.2f, 3}, {4, 0.4f, 2});
        player->transform().SetPosition({0, 1.1f, 0});
        player->Move({0, -0.1f, 0});
        for (int i = 0; i < 40; ++i) player->Move({0, -0.05f, 0.1f});
        if (c.passes) {
            EXPECT_NEAR(position().z, 4.0f, 1e-3f) << "underside " << c.underside;
            EXPECT_NEAR(bottom(), player->skinWidth(), 0.01f) << "underside " << c.underside;
        } else {
            // The round top slips a little under the edge; the capsule's middle never does.
            EXPECT_LT(position().z, 2.0f) << "underside " << c.underside;
        }
        EXPECT_TRUE(player->isGrounded()) << "underside " << c.underside;
        scene.Destroy(counter);
        Steps(1);
    }
}

TEST_F(PhysicsMover, StandingStillStaysGroundedWhateverTheFallPerFrame) {
    // Below the skin width, a frame of gravity and none at all must still find the floor.
    for (const float fall : {0.0f, 1e-6f, 0.001f, 0.02f}) {
        for (int frame = 0; frame < 300; ++frame) {
            player->Move({0, -fall, 0});
            ASSERT_TRUE(player->isGrounded()) << "fall " << fall << " frame " << frame;
        }
        EXPECT_NEAR(bottom(), player->skinWidth(), 0.01f) << "fall " << fall;
    }
    // Walking flat finds it too, and so does a step that ends exactly a skin width above it.
    player->Move({0.1f, 0, 0});
    EXPECT_TRUE(player->isGrounded());
    player->transform().SetPosition(position() + glm::vec3(0, 0.001f, 0));
    player->Move({0.1f, -0.001f, 0});
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(bottom(), player->skinWidth(), 1e-4f);
}

}  // namespace
}  // namespace ng::testing
