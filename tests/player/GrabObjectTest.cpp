/*
 * Exercises what happens to an item from pick-up to release, placing, landing and cutting, by
 * stepping a simulated kiosk and reading back bodies, layers, parents and sounds. The tests create
 * their items, run a frame, act through the player, a key tap or the item itself, and then let
 * simulated time pass before checking. Landings are set up by drop height, which fixes the impact
 * speed that decides between a thud, a break and silence. Where an item may be destroyed, a Ref
 * taken beforehand tells whether it still exists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KioskFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Angles.h"
#include "player/TriggerObject.h"
#include "shift/Customer.h"

namespace ng::test {
namespace {

struct PlayerGrabObject : KioskFixture {
    // GoogleTest builds a new fixture for every test, so these ten frames run before each test
    // body and no state carries over.
    PlayerGrabObject() { Step(10); }

    // A breakable cup with its shards and its breaking sound as children.
    CountingGrabObject* BreakableCup(const glm::vec3& position) {
        CountingGrabObject* cup = Item("Cup", position);
        cup->breakable = true;
        SceneObject* shards = Object("Shards", {0, 0, 0}, &cup->transform());
        auto* particles = shards->AddComponent<ParticleSystem>();
        // Must stay off, so that shards found playing later can only have been started by the
        // break.
        particles->playOnAwake = false;
        cup->breakParticle = particles;
        SceneObject* crash = Object("Crash", {0, 0, 0}, &cup->transform());
        crash->AddComponent<AudioSource>()->clip = Clip("crash");
        cup->breakSound = crash->AddComponent<AudioObject>();
        return cup;
    }
    // Lets an item fall from rest until it has landed.
    void Fall() { Seconds(0.8f); }
    // Free fall from rest: v = sqrt(2gh), so 0.5 gives about 3.13 and 0.6 about 3.43 units per
    // second. The height is the distance fallen, not the item's y.
    static float ImpactSpeed(float height) { return std::sqrt(2.0f * 9.81f * height); }
};

TEST_F(PlayerGrabObject, InHandTheItemIsALightBodyPulledToTheHandAnchor) {
    auto* cup = Item("Cup", {-1, 0.1f, 1});
    Step();
    player->EquipGrabObj(cup);
    RigidBody* body = cup->getMyRb();
    EXPECT_TRUE(cup->isEquipped());
    EXPECT_EQ(cup->object().layer(), Layer::Held);
    EXPECT_EQ(cup->transform().parent(), &hand->transform());
    EXPECT_FLOAT_EQ(body->mass(), GrabObject::kHeldMass);
    EXPECT_FALSE(body->useGravity());
    Seconds(0.6f);
    EXPECT_LT(glm::distance(cup->transform().position(), hand->transform().position()), 0.02f);
}

TEST_F(PlayerGrabObject, AHeldItemStopsAtAWallInsteadOfPassingThrough) {
    // The hand anchor (z 0.6) is inside a wall from z 0.5 to 0.9; the cup comes from behind.
    StaticBox("Wall", {0, 1.5f, 0.7f}, {3, 3, 0.4f});
    auto* cup = Item("Cup", {0.2f, 0.1f, -1});
    Step();
    player->EquipGrabObj(cup);
    Seconds(1.0f);
    // Items rest with their centre 0.1 above the floor; with the same half size towards the wall,
    // a cup touching its face at z 0.5 has its centre at 0.4. The lower bound proves that the cup
    // got to the wall and did not stall on the way from z -1.
    EXPECT_LT(cup->transform().position().z, 0.41f);
    EXPECT_GT(cup->transform().position().z, 0.2f);
}

TEST_F(PlayerGrabObject, ALooseItemThatLeavesThePlayableSpaceComesBackToWhereItWasLastTaken) {
    auto* cup = Item("Cup", {1, 0.1f, 2});
    Step();
    player->EquipGrabObj(cup);  // taken here: the place it comes back to
    Seconds(0.3f);
    player->getGrabObj()->Throw(false, false);
    // The player's reference is cleared too, so the cup is loose on both sides before it is moved
    // away.
    player->SetGrabObj(nullptr);
    // One place below the ground, one far out along x and one far out along z, so each limit is
    // tried by itself.
    const glm::vec3 lostAt[] = {{1, -6, 2}, {80, 0.5f, 0}, {0, 0.5f, -70}};
    for (const glm::vec3& at : lostAt) {
        cup->transform().SetPosition(at);
        // The fast fall shows that the return also stops the body: below, its speed must be under
        // 1 although it was set to 20.
        cup->getMyRb()->SetVelocity({0, -20, 0});
        Step(2);
        EXPECT_LT(glm::distance(cup->transform().position(), glm::vec3(1, 0.1f, 2)), 0.05f)
            << at.x << ", " << at.y;
        EXPECT_LT(glm::length(cup->getMyRb()->velocity()), 1.0f);
    }
    cup->transform().SetPosition({3, 0.1f, 3});  // anywhere on the grounds it stays
    Step(5);
    EXPECT_LT(glm::distance(cup->transform().position(), glm::vec3(3, 0.1f, 3)), 0.05f);
}

TEST_F(PlayerGrabObject, AThrowFliesAlongTheViewAndADropOnlyLetsGo) {
    auto* cup = Item("Cup", {-1, 0.1f, 1});
    Step();
    player->EquipGrabObj(cup);
    Seconds(0.6f);
    sim.input().Tap(Key::Q);
    Step(2);  // thrown in the first frame, flying after the next physics step
    RigidBody* body = cup->getMyRb();
    EXPECT_FALSE(cup->isEquipped());
    EXPECT_EQ(cup->object().layer(), Layer::Interactable);
    EXPECT_EQ(cup->transform().parent(), &looseItems->transform());
    // The item's own mass is back in place of kHeldMass, which it had only while in the hand.
    EXPECT_FLOAT_EQ(body->mass(), 0.2f);
    EXPECT_TRUE(body->useGravity());
    EXPECT_EQ(body->interpolation(), RigidBody::Interpolation::Interpolate);
    // Impulse throwForce x step on a 0.2 mass: 4 units per second along the view.
    EXPECT_NEAR(glm::dot(body->velocity(), camera->transform().forward()), 4.0f, 0.3f);
    EXPECT_GT(glm::length(body->angularVelocity()), 0.1f);

    auto* bun = Item("Bun", {1, 0.1f, 1});
    Step();
    player->EquipGrabObj(bun);
    Seconds(0.6f);
    sim.input().Tap(Key::L);
    Step();
    EXPECT_FALSE(bun->isEquipped());
    // A throw would give about 4 units per second; 0.5 rules that out and still allows for the
    // gravity gathered in a step.
    EXPECT_LT(glm::length(bun->getMyRb()->velocity()), 0.5f);
    EXPECT_LT(glm::length(bun->getMyRb()->angularVelocity()), 0.05f);
}

TEST_F(PlayerGrabObject, SettingInPlaceSlidesAndTurnsOntoTheHolderThenFixesTheItem) {
    SceneObject* holder = Object("Holder", {1, 1, 2});
    SceneObject* other = Object("OtherHolder", {-1, 1, 2});
    auto* cup = Item("Cup", {0, 0.1f, 2});
    // The offset and the tilted start make the final pose meaningful: the cup has to end at this
    // offset, not at the holder's origin, and with its rotation turned back to none.
    cup->localPosOffset = {0, 0.05f, 0};
    cup->transform().SetLocalEulerAngles({0, 170, 30});
    Step();

    cup->SetOnPlace(&holder->transform(), nullptr, false);
    EXPECT_EQ(cup->object().layer(), Layer::Default);
    EXPECT_FALSE(cup->canInteract);
    EXPECT_FALSE(cup->object().GetComponent<Collider>()->enabled());
    EXPECT_TRUE(cup->getMyRb()->isKinematic());
    EXPECT_EQ(OneShots(scene, clickClip).size(), 1u);  // the click comes with the first step

    // Moved on to another holder halfway: the new slide starts from where the item is.
    Seconds(0.06f);
    const glm::vec3 halfway = cup->transform().position();
    cup->SetOnPlace(&other->transform(), nullptr, false);
    // Checked with no step in between, so a jump caused by the change of holder would show here.
    EXPECT_LT(glm::distance(cup->transform().position(), halfway), 1e-5f);
    Seconds(0.3f);
    EXPECT_EQ(cup->transform().parent(), &other->transform());
    EXPECT_LT(glm::distance(cup->transform().localPosition(), cup->localPosOffset), 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value. 0.99999
    // allows about half a degree.
    EXPECT_GT(std::abs(glm::dot(cup->transform().localRotation(), glm::quat(1, 0, 0, 0))), 0.99999f);
    Seconds(1.0f);  // fixed: the body no longer moves
    EXPECT_LT(glm::distance(cup->transform().localPosition(), cup->localPosOffset), 1e-5f);
}

TEST_F(PlayerGrabObject, ALettuceSetOnABunGivesWayToTheBunsOwnLayer) {
    auto* bun = Item("Bun", {0, 0.1f, 2});
    SceneObject* preparedLayer = Object("BunLettuce", {0, 0.05f, 0}, &bun->transform());
    preparedLayer->SetActive(false);
    auto* lettuce = Item("Lettuce", {1, 0.1f, 2});
    Step();
    lettuce->SetHelpLettuceObj(preparedLayer);
    lettuce->SetOnPlace(&bun->transform(), bun, true);
    // The swap falls between 0.1 and 0.2 seconds: the lettuce is still shown at the first check,
    // and the bun's prepared layer has replaced it at the second.
    Seconds(0.1f);
    EXPECT_TRUE(lettuce->object().activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(lettuce->object().activeSelf());
    EXPECT_TRUE(preparedLayer->activeSelf());
}

TEST_F(PlayerGrabObject, AHardLandingBreaksABreakableItemAndLeavesItsShardsAndSound) {
    auto* cup = BreakableCup({0, 0.5f + 0.1f, 2});  // lands at about 3.1 units per second
    // The same landing on a customer's counter: customers take their food whole.
    StaticBox("Customer", {3, 0.25f, 2}, {1, 0.5f, 1})->AddComponent<Customer>();
    // The counter's top is at 0.5, so the centre starts at 0.5 + 0.5 + 0.1 for the same fall of
    // 0.5 as the first cup.
    Ref<SceneObject> served(&BreakableCup({3, 0.5f + 0.5f + 0.1f, 2})->object());
    Step();
    // Shards and sound are fetched before the fall, because the cup that leads to them is gone
    // afterwards.
    auto* shards = cup->breakParticle.get();
    AudioSource* crash = cup->breakSound->object().GetComponent<AudioSource>();
    Ref<SceneObject> crashObject(&crash->object());
    Ref<SceneObject> cupObject(&cup->object());
    Fall();
    EXPECT_FALSE(cupObject);
    EXPECT_TRUE(served);
    ASSERT_TRUE(shards);
    EXPECT_TRUE(shards->isPlaying());
    EXPECT_EQ(shards->object().layer(), Layer::Default);
    // No parent means the shards were taken off the cup, so they can outlive it.
    EXPECT_EQ(shards->transform().parent(), nullptr);
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->transform().parent(), nullptr);
    EXPECT_TRUE(OneShots(scene, thudClip).empty());  // neither a break nor the customer makes a thud
    Seconds(2.1f);
    EXPECT_FALSE(crashObject) << "the detached sound leaves nothing behind";
}

TEST_F(PlayerGrabObject, LandingsMakeADropSoundByTheirSpeedExceptOnTriggerObjects) {
    struct Case {
        float height;
        bool breakable;
        bool onStation;
    };
    // The breakable item falls only 0.2 and lands at about 1.98, below the breaking speed of 2.4.
    // The falls of 0.6 land at about 3.43, so those items are not breakable.
    const Case cases[] = {
        {0.05f, false, false}, {0.2f, true, false}, {0.6f, false, false}, {0.6f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << (c.onStation ? " onto a station" : ""));
        // The case's index, from its address in the array, spaces the items 3 apart: x is 0, 3, 6
        // and 9. The loop variable has to remain a reference, as a copy would have an unrelated
        // address.
        const float x = 3.0f * float(&c - cases);
        float floorTop = 0.0f;
        if (c.onStation) {
            SceneObject* counter = StaticBox("Station", {x, 0.25f, 2}, {1, 0.5f, 1});
            counter->AddComponent<TriggerObject>();
            floorTop = 0.5f;
        }
        auto* item = Item("Item", {x, floorTop + 0.1f + c.height, 2});
        item->breakable = c.breakable;
        Step();
        Fall();
        const std::vector<AudioSource*> thuds = OneShots(scene, thudClip);
        if (c.onStation) {
            EXPECT_TRUE(thuds.empty());
        } else {
            // The landing itself is the loudest; a bounce may add a softer one.
            ASSERT_FALSE(thuds.empty());
            float loudest = 0.0f;
            for (const AudioSource* thud : thuds) loudest = std::max(loudest, thud->volume);
            // Volume is impact speed over 13: about 0.08 for a fall of 0.05, 0.15 for 0.2 and 0.26
            // for 0.6.
            EXPECT_NEAR(loudest, ImpactSpeed(c.height) / 13.0f, 0.02f);
            EXPECT_TRUE(item->object().activeSelf());  // slower than 2.4: whole, breakable or not
        }
        Seconds(1.1f);  // the thud is gone after a second
        // OneShots searches the whole scene, so a thud left over here would be counted in the next
        // case.
        EXPECT_TRUE(OneShots(scene, thudClip).empty());
    }
}

TEST_F(PlayerGrabObject, CuttingRunsOnceAndBreaksOnlyWhatHasShards) {
    auto* bun = Item("Bun", {0, 0.1f, 2});
    auto* cup = BreakableCup({1, 0.1f, 2});
    Step();
    bun->Cut();
    bun->Cut();
    EXPECT_EQ(bun->cuts, 1);
    Ref<SceneObject> cupObject(&cup->object());
    cup->Cut();
    // Read before the step, since the cup no longer exists after it.
    EXPECT_EQ(cup->cuts, 1);
    Step();
    EXPECT_TRUE(bun->object().activeSelf());
    EXPECT_FALSE(cupObject);
}

}  // namespace
}  // namespace ng::test
