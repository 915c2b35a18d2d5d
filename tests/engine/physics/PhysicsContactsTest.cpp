#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "support/PhysicsScene.h"

namespace ng::testing {
namespace {

using PhysicsContacts = PhysicsScene;

TEST_F(PhysicsContacts, TriggerEntryOnceStayEveryStepExitOnce) {
    auto* volume = StaticBox("volume", {0, 0, 0}, glm::vec3(1.0f), true)->AddComponent<ContactLog>();
    RigidBody* item = BoxBody("item", {-1.0f, 0, 0});
    auto* itemLog = item->object().AddComponent<ContactLog>();
    auto* bystanderLog = BoxBody("bystander", {0, 5, 0})->object().AddComponent<ContactLog>();
    item->SetVelocity({5.0f, 0, 0});  // 0.1 per step: through the 1.2 wide overlap zone in 12 steps
    Steps(40);

    EXPECT_EQ(volume->Count("entry item"), 1);
    EXPECT_EQ(volume->Count("exit item"), 1);
    const int stays = volume->Count("stay item");
    EXPECT_GE(stays, 9);
    EXPECT_LE(stays, 13);
    EXPECT_EQ(volume->calls.front(), "entry item");
    EXPECT_EQ(volume->calls.back(), "exit item");
    // The other side hears the same story about the trigger.
    EXPECT_EQ(itemLog->Count("entry volume"), 1);
    EXPECT_EQ(itemLog->Count("stay volume"), stays);
    EXPECT_EQ(itemLog->Count("exit volume"), 1);
    EXPECT_TRUE(bystanderLog->calls.empty());
}

TEST_F(PhysicsContacts, StayGoesOnWhileTheBodySleepsAndOrderFollowsCreation) {
    // Two patties rest on a grill plate inside its trigger volume long enough to fall asleep.
    StaticBox("plate", {0, -0.1f, 0}, {4, 0.2f, 4});
    auto* grill = StaticBox("grill", {0, 0.2f, 0}, {4, 0.4f, 4}, true)->AddComponent<ContactLog>();
    RigidBody* first = BoxBody("first", {-1, 0.1f, 0}, glm::vec3(0.2f), true);
    BoxBody("second", {1, 0.1f, 0}, glm::vec3(0.2f), true);
    Steps(200);
    EXPECT_TRUE(first->IsSleeping());
    grill->calls.clear();
    Steps(3);
    EXPECT_EQ(grill->calls, (std::vector<std::string>{"stay first", "stay second", "stay first",
                                                      "stay second", "stay first", "stay second"}));
}

enum class Ending { DisableItemCollider, DestroyItem, DeactivateItem, TriggerTurnsSolid, DisableTrigger };

struct PhysicsTriggerEnding : PhysicsScene, ::testing::WithParamInterface<Ending> {};

TEST_P(PhysicsTriggerEnding, EndsThePairWithOneExitAndNoMoreStays) {
    SceneObject* volumeObject = StaticBox("volume", {0, 0, 0}, glm::vec3(2.0f), true);
    auto* volume = volumeObject->AddComponent<ContactLog>();
    RigidBody* item = BoxBody("item", {0, 0, 0});
    Steps(3);
    ASSERT_EQ(volume->Count("entry item"), 1);
    volume->calls.clear();

    switch (GetParam()) {
        case Ending::DisableItemCollider:
            item->object().GetComponent<BoxCollider>()->SetEnabled(false);
            break;
        case Ending::DestroyItem:
            scene.Destroy(&item->object());
            break;
        case Ending::DeactivateItem:
            item->object().SetActive(false);
            break;
        case Ending::TriggerTurnsSolid:
            volumeObject->GetComponent<BoxCollider>()->SetTrigger(false);
            break;
        case Ending::DisableTrigger:
            volumeObject->GetComponent<BoxCollider>()->SetEnabled(false);
            break;
    }
    Steps(1);  // a destroy takes effect at the frame's end, after this frame's stay
    std::erase(volume->calls, "stay item");
    Steps(3);
    std::erase(volume->calls, "hit item");  // a volume turned solid around the item now touches it
    EXPECT_EQ(volume->calls, (std::vector<std::string>{"exit item"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggerEnding,
                         ::testing::Values(Ending::DisableItemCollider, Ending::DestroyItem,
                                           Ending::DeactivateItem, Ending::TriggerTurnsSolid,
                                           Ending::DisableTrigger));

// What a sleeping item's pairs become when something around them changes while it sleeps: the
// pairs of sleeping bodies are kept rather than looked for again, so every change must still
// end them, and none may start them over.
enum class WhileAsleep { Nothing, WakeItem, MoveVolumeAway, RemoveItemsBody, LayersStopMeeting };

struct SleepingPairCase {
    WhileAsleep change;
    std::vector<std::string> volumeCalls;  // after the change, stays left out
    bool itemFallsAgain;
};

struct PhysicsSleepingPair : PhysicsScene, ::testing::WithParamInterface<SleepingPairCase> {};

TEST_P(PhysicsSleepingPair, EndsWhenTheWorldChangesAndNeverStartsOver) {
    const SleepingPairCase& c = GetParam();
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* volumeObject = StaticBox("volume", {0, 0.2f, 0}, glm::vec3(1.0f), true);
    auto* volume = volumeObject->AddComponent<ContactLog>();
    RigidBody* item = BoxBody("item", {0, 0.1f, 0}, glm::vec3(0.2f), true);
    SceneObject& itemObject = item->object();
    itemObject.SetLayer(7);
    auto* itemLog = itemObject.AddComponent<ContactLog>();
    Steps(150);
    ASSERT_TRUE(item->IsSleeping());
    ASSERT_EQ(volume->Count("entry item"), 1);
    ASSERT_EQ(itemLog->Count("hit floor"), 1);
    volume->calls.clear();
    itemLog->calls.clear();

    switch (c.change) {
        case WhileAsleep::Nothing:
            break;
        case WhileAsleep::WakeItem:
            item->WakeUp();
            break;
        case WhileAsleep::MoveVolumeAway:
            volumeObject->transform().SetPosition({5, 0.2f, 0});
            break;
        case WhileAsleep::RemoveItemsBody:  // the item's collider stays, as a fixed one
            scene.Destroy(item);
            break;
        case WhileAsleep::LayersStopMeeting:
            physics.SetLayersCollide(0, 7, false);
            break;
    }
    Steps(10);
    std::erase(volume->calls, "stay item");
    EXPECT_EQ(volume->calls, c.volumeCalls);
    EXPECT_EQ(itemLog->Count("hit floor"), 0) << "the resting contact is not new";
    EXPECT_EQ(itemObject.transform().position().y < 0.0f, c.itemFallsAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsSleepingPair,
    ::testing::Values(SleepingPairCase{WhileAsleep::Nothing, {}, false},
                      SleepingPairCase{WhileAsleep::WakeItem, {}, false},
                      SleepingPairCase{WhileAsleep::MoveVolumeAway, {"exit item"}, false},
                      SleepingPairCase{WhileAsleep::RemoveItemsBody, {"exit item"}, false},
                      SleepingPairCase{WhileAsleep::LayersStopMeeting, {"exit item"}, true}));

TEST_F(PhysicsContacts, CollisionEntryReportsTheOtherSideOnce) {
    auto* floor = StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10})->AddComponent<ContactLog>();
    RigidBody* cup = BoxBody("cup", {0, 1.0f, 0}, glm::vec3(0.2f), true);
    auto* cupLog = cup->object().AddComponent<ContactLog>();
    Steps(100);

    ASSERT_EQ(cupLog->calls, (std::vector<std::string>{"hit floor"}));
    const Collision& hit = cupLog->collisions[0];
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.collider, floor->object().GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    // Dropped from 0.9 above the floor: about 4.2 units per second at impact.
    EXPECT_NEAR(glm::length(hit.relativeVelocity), 4.2f, 0.4f);
    EXPECT_GT(hit.relativeVelocity.y, 0.0f);

    ASSERT_EQ(floor->calls, (std::vector<std::string>{"hit cup"}));
    EXPECT_EQ(floor->collisions[0].rigidbody, cup);
    EXPECT_NEAR(floor->collisions[0].normal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsContacts, ContactsOfChildCollidersReachTheBodysObject) {
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10}, false);
    SceneObject* tray = Object("tray", {0, 1, 0});
    auto* trayLog = tray->AddComponent<ContactLog>();
    SceneObject* leg = Object("leg", {0.3f, -0.2f, 0}, &tray->transform());
    leg->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.1f));
    auto* legLog = leg->AddComponent<ContactLog>();
    RigidBody* body = tray->AddComponent<RigidBody>();
    ASSERT_EQ(leg->GetComponent<BoxCollider>()->attachedRigidBody(), body);
    Steps(80);

    EXPECT_EQ(trayLog->Count("hit floor"), 1);
    EXPECT_EQ(legLog->Count("hit floor"), 1);
    // The leg came down with the tray: the body fell as one piece.
    EXPECT_NEAR(leg->transform().position().y, 0.05f, 0.03f);
}

TEST_F(PhysicsContacts, AThrowGlancingOffACapsuleIsAHit) {
    // A customer's capsule, and a cup thrown past its side so fast that the step before the
    // glance leaves it clear and the step after has already turned it aside: only the predicted
    // contact that turned it ever touched.
    SceneObject* customer = Object("customer", {0, 0, 0});
    auto* capsule = customer->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0, 0.9f, 0});
    customer->AddComponent<RigidBody>()->SetKinematic(true);
    auto* customerLog = customer->AddComponent<ContactLog>();
    RigidBody* cup = BoxBody("cup", {-2.12f, 1.3f, 0.3f}, {0.085f, 0.11f, 0.085f});
    cup->SetMass(0.05f);
    cup->SetCollisionDetectionMode(RigidBody::DetectionMode::Continuous);
    Steps(1);
    cup->SetVelocity({16.0f, 0, 0});
    Steps(30);
    EXPECT_GT(cup->velocity().z, 1.0f) << "turned aside by the capsule";
    EXPECT_EQ(customerLog->calls, (std::vector<std::string>{"hit cup"}));
}

struct PhysicsFastBody : PhysicsScene, ::testing::WithParamInterface<RigidBody::DetectionMode> {};

TEST_P(PhysicsFastBody, ContinuousDetectionStopsAThrownKnifeAtAThinWall) {
    auto* wall = StaticBox("wall", {0, 0, 0}, {2, 2, 0.02f})->AddComponent<ContactLog>();
    RigidBody* knife = BoxBody("knife", {0, 0, -1.0f}, {0.03f, 0.03f, 0.2f});
    knife->SetCollisionDetectionMode(GetParam());
    knife->SetVelocity({0, 0, 60.0f});  // 1.2 units per step against a wall 0.02 thick
    Steps(10);
    const bool continuous = GetParam() == RigidBody::DetectionMode::Continuous;
    EXPECT_EQ(knife->transform().position().z < 0.0f, continuous);
    EXPECT_EQ(wall->Count("hit knife"), continuous ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsFastBody,
                         ::testing::Values(RigidBody::DetectionMode::Discrete,
                                           RigidBody::DetectionMode::Continuous));

TEST_F(PhysicsContacts, LayerMatrixDecidesAndLayerChangesTakeEffectAtOnce) {
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    physics.SetLayersCollide(0, 7, false);
    RigidBody* held = BoxBody("held", {0, 0.5f, 0}, glm::vec3(0.2f), true);
    held->object().SetLayer(7);
    Steps(30);
    EXPECT_LT(held->transform().position().y, -0.5f) << "layer 7 passes through layer 0";

    // Back on a colliding layer while inside the floor's volume: pushed out, then resting.
    held->transform().SetPosition({0, 0.5f, 0});
    held->SetVelocity(glm::vec3(0.0f));
    held->object().SetLayer(6);
    Steps(60);
    EXPECT_NEAR(held->transform().position().y, 0.1f, 0.02f);
}

TEST_F(PhysicsContacts, LayerChangeWithTheSameCollisionRowKeepsTriggerPairs) {
    auto* volume = StaticBox("grill", {0, 0, 0}, glm::vec3(2.0f), true)->AddComponent<ContactLog>();
    RigidBody* patty = BoxBody("patty", {0, 0, 0});
    Steps(2);
    patty->object().SetLayer(8);  // hovered: outlined, collides as before
    Steps(2);
    patty->object().SetLayer(6);
    Steps(2);
    EXPECT_EQ(volume->Count("entry patty"), 1);
    EXPECT_EQ(volume->Count("exit patty"), 0);
    EXPECT_EQ(volume->Count("stay patty"), 5);
}

}  // namespace
}  // namespace ng::testing
