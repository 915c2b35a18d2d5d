// The shift: spawning the customer due now, the pause before the next one, piled-up spawns and
// dropping them, the end of a day and of the game, the kitchen restock.
#include <gtest/gtest.h>

#include "core/ItemId.h"
#include "shift/ShiftFixture.h"

namespace ng::test {
namespace {

class ShiftFlow : public ShiftFixture {
  protected:
    float Now() { return sim.engine().clock().time; }
};

TEST_F(ShiftFlow, TheNextCustomerComesAfterARealPauseOfEightToFifteenSeconds) {
    std::vector<float> pauses;
    // Four customers give three pauses: the first is spawned directly and the other three through
    // NextCustomer.
    SetDay(0, {CustomerTemplate("A", 3, {}), CustomerTemplate("B", 3, {}), CustomerTemplate("C", 3, {}),
               CustomerTemplate("D", 3, {})});
    customers->SpawnCustomer();
    for (int i = 0; i < 3; ++i) {
        // A Ref turns false once its object is destroyed, which the check below relies on; a raw
        // pointer would dangle.
        Ref<Customer> before = Current();
        customers->NextCustomer();
        const float from = Now();
        // Both sides must stay equal during the pause, either as the old customer or as null once
        // it is gone, so the wait ends only when a new one stands there. The limit of 16 s lies
        // just above the longest pause.
        ASSERT_TRUE(sim.RunUntil([&] { return Current() != before.get(); }, 16.0f));
        pauses.push_back(Now() - from);
        EXPECT_FALSE(before) << "the previous one is gone";
    }
    for (float pause : pauses) {
        EXPECT_GE(pause, 8.0f);
        // The extra 1/30 s allows for a spawn that lands on the frame after the pause runs out.
        EXPECT_LE(pause, 15.0f + 1.0f / 30);
    }
    EXPECT_NE(pauses[0], pauses[1]);
    EXPECT_EQ(Current()->object().name(), "D");
}

TEST_F(ShiftFlow, TheEndOfADaysListRaisesClockAndOfTheLastDayEndGame) {
    for (int day = 0; day < 3; ++day) {
        SetDay(day, {CustomerTemplate("A", 3, {}), CustomerTemplate("B", 3, {})});
        manager->currentDay = day;
        // Customer 1 is the last of two, so NextCustomer moves the counter to 2, just past the
        // list. Days 0 and 1 then raise Clock, and day 2, the last of the fixture's three, raises
        // EndGame.
        manager->currentCustomer = 1;
        raised.clear();
        sim.ClearLog();
        customers->NextCustomer();
        EXPECT_EQ(manager->currentCustomer, 2);
        EXPECT_EQ(Raised("Clock"), day < 2) << day;
        EXPECT_EQ(Raised("EndGame"), day == 2) << day;
        EXPECT_EQ(sim.LogContains("<color=green>Game over!</color>"), day == 2);
        // Outlasts the longest pause of 15 s, so a spawn wrongly queued would have shown up.
        Seconds(16);
        EXPECT_EQ(Current(), nullptr) << "nobody is spawned past the list";
    }
}

TEST_F(ShiftFlow, PiledUpSpawnsEachBringTheCustomerDueThenAndOnlyDestroyWithCancelDropsThem) {
    SetDay(0, {CustomerTemplate("A", 3, {{ItemId::Coffee}}), CustomerTemplate("B", 3, {{ItemId::Coffee}})});
    customers->SpawnCustomer();
    Ref<Customer> first = Current();
    // The result is dropped on purpose: the copy spawned later must still have one item after the
    // first customer's order has been asked for.
    first->TodaysOrder();
    customers->ForceSpawnNextCustomer(3);  // customer 0 again, in 3 s
    Seconds(3.1f);
    ASSERT_TRUE(Current());
    EXPECT_FALSE(first) << "replaced by a fresh copy";
    EXPECT_EQ(Current()->object().name(), "A");
    EXPECT_EQ(Current()->TodaysOrder()->orderItems.size(), 1u);

    customers->ForceSpawnNextCustomer(1);
    customers->NextCustomer();  // customer 1 in 8..15 s
    Seconds(1.1f);
    EXPECT_EQ(Current()->object().name(), "B") << "the counter moved on before the forced spawn ran";
    Ref<Customer> b = Current();
    // Together with the 1.1 s before, this passes the 15 s limit. The counter still stands at 1,
    // so the delayed spawn replaces B with a new B.
    Seconds(15);
    EXPECT_FALSE(b) << "the second pending spawn brought another B";
    EXPECT_EQ(Current()->object().name(), "B");

    customers->ForceSpawnNextCustomer(2);
    customers->DestroyCurrentCustomer(true);
    EXPECT_EQ(Current(), nullptr);
    // The forced spawn was due after 2 s, so by now it would have run had it not been dropped.
    Seconds(3);
    EXPECT_EQ(Current(), nullptr) << "cancelled";
}

TEST_F(ShiftFlow, AnUnknownDayOrCustomerSpawnsNobodyAndSaysWhy) {
    // The fixture sets up days 0 to 2, so 5 lies outside the list and has to be caught before the
    // list is read.
    manager->currentDay = 5;
    customers->SpawnCustomer();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(sim.errors().empty());
}

TEST_F(ShiftFlow, RestockingTwiceLeavesOneKitchenSet) {
    manager->grabObjectsTemplate =
        std::make_shared<Template>("KitchenSet", [](SceneObject& root) { root.transform(); });
    manager->SpawnNewGrabObjects();
    Step();
    manager->SpawnNewGrabObjects();
    Step();
    // The fresh set takes the name of the one it replaces.
    const std::string name = manager->currentGrabObjects->name();
    int sets = 0;
    // Counts by the current set's name and leaves out objects already marked for destruction,
    // which may still hang under the holder.
    for (Transform* child : reactions->reactionObjectHolder->transform().children())
        sets += child->object().name() == name && !child->object().destroying();
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(manager->currentGrabObjects->transform().parent(),
              &reactions->reactionObjectHolder->transform());
}

}  // namespace
}  // namespace ng::test
