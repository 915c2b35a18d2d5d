// The hot-dog making station: slots filled strictly in order, the complete hot dog built from
// them, and the station reopening once it is taken.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "kitchen/MakingStation.h"

namespace ng::test {
namespace {

// Drops items into a making station one after another and checks which it takes, what it builds
// from three of them and when it opens again. The fixture gives the station three slot points, and
// Into drops an item and reports through Placed whether it was accepted. A full set closes the
// station until the finished hot dog is taken in hand, so the tests depend on the order of the
// drops.
constexpr glm::vec3 kStation{1.0f, 0.6f, 1.0f};

struct HotdogMaking : KitchenFixture {
    MakingStation* station = Station<MakingStation>("MakingStation", kStation);
    HotdogMaking() {
        // The slots lie side by side at x -0.1, 0 and 0.1. No item ids are set here: the station
        // decides by itself what comes next.
        for (int i = 0; i < 3; ++i) {
            MakingStation::ObjectPosition slot;
            slot.objectPos =
                Holder(station->object(), "Slot" + std::to_string(i), {0.1f * float(i - 1), 0, 0});
            station->objectPositions.push_back(slot);
        }
        Step();
    }
    GrabObject* Into(int id) {
        GrabObject* item = Drop("Item" + std::to_string(id), id, kStation);
        Step(3);
        // A refused item is moved away, or it would lie in the volume and could be taken once its
        // turn comes.
        if (!Placed(item)) item->transform().SetPosition({-2, 0.1f, -2});
        return item;
    }
};

TEST_F(HotdogMaking, SlotsFillOnlyInTheirOrder) {
    struct Case {
        std::vector<int> ids;
        std::vector<bool> placed;
    };
    const Case cases[] = {
        {{ItemId::Sausage, ItemId::HotdogBun, ItemId::BurgerBun}, {false, false, true}},
        {{ItemId::BurgerBun, ItemId::BurgerBun, ItemId::Sausage, ItemId::HotdogBun},
         {true, false, false, true}},
        {{11, ItemId::CheeseSlice, ItemId::BurgerBun}, {false, false, true}},
    };
    // In the second case the burger bun is taken, another one and the sausage are refused because
    // the hot-dog bun is due, and then that bun fits.
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(Placed(Into(c.ids[i])), c.placed[i]) << "drop #" << i << " id " << c.ids[i];
        EXPECT_TRUE(station->isOpen());
        // Removing the placed items empties the slots, so the next case starts again with the
        // first one.
        for (auto& slot : station->objectPositions)
            if (GrabObject* item = slot.grabObjOnPos.get()) scene.DestroyImmediately(&item->object());
        Step();
    }
}

TEST_F(HotdogMaking, TheThirdItemJoinsTheThreeIntoACompleteHotDog) {
    GrabObject* bun = Into(ItemId::BurgerBun);
    GrabObject* hotdogBun = Into(ItemId::HotdogBun);
    GrabObject* sausage = Into(ItemId::Sausage);
    ASSERT_TRUE(Placed(sausage));
    EXPECT_FALSE(station->isOpen());
    // Held as Refs from before the assembly, to show that the same three objects survive it as
    // children of the hot dog.
    Ref<SceneObject> parts[] = {&bun->object(), &hotdogBun->object(), &sausage->object()};
    EXPECT_FALSE(Placed(Into(ItemId::BurgerBun))) << "closed while assembling";

    Seconds(0.3f);
    SceneObject* built = scene.Find("CompleteHotdog");
    ASSERT_NE(built, nullptr);
    auto* hotdog = built->GetComponent<GrabObject>();
    ASSERT_NE(hotdog, nullptr);
    EXPECT_EQ(hotdog->grabObjectID, ItemId::HotDog);
    EXPECT_EQ(hotdog->interactableName, "热狗");
    EXPECT_FLOAT_EQ(hotdog->throwForce, 60);
    RigidBody* body = built->GetComponent<RigidBody>();
    EXPECT_FLOAT_EQ(body->mass(), 0.13f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->constraints(), RigidBody::FreezeAll);
    EXPECT_EQ(built->GetComponent<BoxCollider>()->size(), glm::vec3(0.37f, 0.17f, 0.218f));
    for (const Ref<SceneObject>& part : parts) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->transform().parent(), &built->transform());
        EXPECT_EQ(part->GetComponent<GrabObject>(), nullptr);
        EXPECT_EQ(part->GetComponent<RigidBody>(), nullptr);
        EXPECT_EQ(part->GetComponent<Collider>(), nullptr);
    }
    // Long enough for a second assembly to start or for the result to fall, if either could
    // happen.
    Step(30);
    EXPECT_EQ(scene.Find("CompleteHotdog"), built) << "exactly one";
    EXPECT_FLOAT_EQ(built->transform().position().y, parts[1]->transform().position().y)
        << "it floats in place";

    // Taken in hand, it reopens the station with every slot empty.
    player->EquipGrabObj(hotdog);
    EXPECT_TRUE(station->isOpen());
    for (const auto& slot : station->objectPositions) EXPECT_FALSE(slot.grabObjOnPos);
    // A burger bun fits the first slot alone, so its acceptance shows that the order has started
    // over.
    EXPECT_TRUE(Placed(Into(ItemId::BurgerBun)));
}

}  // namespace
}  // namespace ng::test
