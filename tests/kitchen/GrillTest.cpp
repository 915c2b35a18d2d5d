// The grill cooks what lies in it, by physics time, and leaves the held patty alone.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "kitchen/Grill.h"

namespace ng::test {
namespace {

// A grill plate in reach in front of the player, its volume above the plate.
struct KitchenGrill : KitchenFixture {
    Grill* grill = nullptr;
    KitchenGrill() {
        StaticBox("Plate", {0.8f, 0.45f, 0.8f}, {0.8f, 0.1f, 0.8f});
        grill = Station<Grill>("Grill", {0.8f, 0.6f, 0.8f});
        // Wider and flatter than the default cube: it spans y 0.5 to 0.7, so it begins right at
        // the plate's top, and meat placed at 0.53 lies inside.
        grill->object().GetComponent<BoxCollider>()->SetSize({0.8f, 0.2f, 0.8f});
        Step();
    }
    template <class T>
    T* OnGrill(const std::string& name, float x) {
        T* meat = MakeMeat<T>(name, {x, 0.53f, 0.8f});
        Step();
        return meat;
    }
};

TEST_F(KitchenGrill, MeatOnTheGrillCooksAtGrillSpeedPerSecondAndIndependently) {
    Burger* first = OnGrill<Burger>("First", 0.6f);
    Seconds(10.0f);
    // Starting 10 s later leaves this one 40 s of heat, or 80, when the first has had 50 s and
    // reaches 100. A timer shared by the grill would give both the same value.
    Hotdog* second = OnGrill<Hotdog>("Second", 1.0f);
    Seconds(40.0f);
    EXPECT_NEAR(first->cookValue, 100.0f, 0.2f) << "2 a second: cooked after 50 s";
    EXPECT_EQ(first->meatType, Bun::MeatType::Done);
    EXPECT_NEAR(second->cookValue, 80.0f, 0.2f);
    EXPECT_EQ(second->meatType, Bun::MeatType::Raw);
    // At 75.1 s the first has about 150.2, just over the burning threshold of 150.
    Seconds(25.1f);
    EXPECT_EQ(first->meatType, Bun::MeatType::Burned) << "burned after 75 s";
    EXPECT_TRUE(first->sizzlingSound->isPlaying());
    EXPECT_FLOAT_EQ(first->sizzlingSound->volume, 0.25f);
}

TEST_F(KitchenGrill, OtherItemsAreLeftAlone) {
    Burger* wrongId = MakeMeat<Burger>("Mislabelled", {0.8f, 0.53f, 0.8f});
    // Still a Burger by type, but the grill also goes by the id. It is changed before the first
    // step, so no heat gets in earlier.
    wrongId->grabObjectID = 11;
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(wrongId->cookValue, 0.0f);
}

TEST_F(KitchenGrill, TheHeldPattyDoesNotCookAndTakingItSilencesIt) {
    Burger* patty = OnGrill<Burger>("Patty", 0.8f);
    Seconds(1.0f);
    ASSERT_TRUE(patty->sizzlingSound->isPlaying());
    LookAt(patty->transform().position());
    sim.input().Tap(Key::Q);
    Step();
    ASSERT_EQ(player->getGrabObj(), patty);
    EXPECT_FALSE(patty->sizzlingSound->isPlaying())
        << "no trigger exit for a held item: the press silences it";
    const float taken = patty->cookValue;
    // Held low over the grill plate, inside the volume.
    player->grabHolder->transform().SetPosition({0.8f, 0.6f, 0.8f});
    // Two seconds of cooking would add 4, far more than the float comparison allows.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(patty->cookValue, taken);
    EXPECT_FALSE(patty->sizzlingSound->isPlaying());
}

TEST_F(KitchenGrill, MeatThatLeavesTheGrillStopsSizzlingAndKeepsItsValue) {
    Hotdog* sausage = OnGrill<Hotdog>("Sausage", 0.8f);
    Seconds(1.0f);
    const float cooked = sausage->cookValue;
    sausage->transform().SetPosition({-1, 0.1f, -1});
    // The steps let physics report the exit. The tolerance of 0.2 covers a tenth of a second of
    // heat in the meantime.
    Step(2);
    EXPECT_FALSE(sausage->sizzlingSound->isPlaying());
    EXPECT_NEAR(sausage->cookValue, cooked, 0.2f);
}

}  // namespace
}  // namespace ng::test
