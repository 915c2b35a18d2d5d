// One kitchen run in the kiosk through the player's own input: patties from their box cooked on
// the grill (one left to burn), a burger built on the station with cheese, lettuce and ketchup, a
// hot dog made at the making station from box items, and a coffee brewed and closed with a lid.
//
// With NG_KITCHEN_SCREENSHOT=<file.png> in the environment the run is drawn offscreen and the
// picture of the counter (a cooked and a burned patty on the grill, the finished burger on the
// station) is written there.
#include <gtest/gtest.h>

#include "KioskScenario.h"
#include "core/ItemId.h"
#include "kitchen/Bun.h"
#include "kitchen/Burger.h"
#include "kitchen/CoffeeStation.h"
#include "kitchen/CraftingStation.h"
#include "kitchen/Cup.h"

namespace ng {
namespace {

class KitchenRun : public PicturedKioskScenario {
  protected:
    KitchenRun() : PicturedKioskScenario("NG_KITCHEN_SCREENSHOT") {}
};

TEST_F(KitchenRun, PattiesBurgerHotDogAndCoffee) {
    const float grillX = -1.9f;
    const float grillZ = Find("Kitchen/Grill")->transform().position().z;
    const glm::vec3 station = Find("Kitchen/BurgerStation/BunPos")->transform().position();

    // A patty for burning first, laid on the left of the grill.
    ASSERT_TRUE(WalkTo(grillX, kCounterSide));
    Ref<GrabObject> burned = TakeFromBox("PattyBox");
    ASSERT_TRUE(burned);
    EXPECT_EQ(burned->grabObjectID, ItemId::BurgerPatty);
    EXPECT_EQ(burned->interactableName, "生的汉堡肉") << "the box's patty is raw";
    DropAt({grillX - 0.25f, 1.26f, grillZ - 0.1f}, 0.05f);
    ASSERT_FALSE(player->hasGrabObj());
    EXPECT_TRUE(sim.RunUntil([&] { return burned->object().GetComponent<Burger>()->cookValue > 0; }, 1.0f))
        << "it lies on the grill and cooks";

    // A bun on the burger station meanwhile.
    ASSERT_TRUE(WalkTo(station.x, kCounterSide));
    Ref<GrabObject> bunItem = TakeFromBox("BunBox");
    ASSERT_TRUE(bunItem);
    DropAt(station, 0.1f);
    CraftingStation* burgerStation = Find<CraftingStation>("Kitchen/BurgerStation");
    ASSERT_EQ(burgerStation->currentCraftingObj.get(), bunItem.get());
    Bun* bun = bunItem->object().GetComponent<Bun>();

    // Two more patties a little later: one for the burger, one to show cooked.
    sim.RunUntil([] { return false; }, 15.0f);
    ASSERT_TRUE(WalkTo(grillX, kCounterSide));
    Ref<GrabObject> cooked = TakeFromBox("PattyBox");
    DropAt({grillX + 0.25f, 1.26f, grillZ - 0.1f}, 0.05f);
    Ref<GrabObject> forBurger = TakeFromBox("PattyBox");
    DropAt({grillX, 1.26f, grillZ - 0.1f}, 0.05f);
    ASSERT_TRUE(cooked && forBurger);
    Burger* patty = forBurger->object().GetComponent<Burger>();
    ASSERT_TRUE(sim.RunUntil([&] { return patty->meatType == Bun::MeatType::Done; }, 55.0f));
    EXPECT_EQ(patty->interactableName, "煮熟的汉堡肉");
    LookAt(patty->transform().position());
    EXPECT_EQ(hoverText->text, "煮熟的汉堡肉") << "the crosshair names the cooked patty";
    ASSERT_TRUE(sim.RunUntil(
        [&] { return burned->object().GetComponent<Burger>()->meatType == Bun::MeatType::Burned; }, 15.0f));

    // The burger: the cooked patty, cheese and lettuce on the bun, then ketchup squeezed on.
    ASSERT_EQ(Take(&patty->object()), patty);
    EXPECT_FALSE(patty->sizzlingSound->isPlaying()) << "taken off, it falls silent";
    ASSERT_TRUE(WalkTo(station.x, kCounterSide));
    DropAt(station, 0.1f);
    EXPECT_EQ(bun->meatType, Bun::MeatType::Done);
    EXPECT_EQ(bun->interactableName, "汉堡");
    ASSERT_TRUE(TakeFromBox("CheeseBox"));
    DropAt(station, 0.1f);
    ASSERT_TRUE(TakeFromBox("LettuceBox"));
    DropAt(station, 0.1f);
    EXPECT_TRUE(bun->hasCheddar);
    EXPECT_TRUE(bun->hasLettuce);
    ASSERT_TRUE(Take(Find("Kiosk/Items/Ketchup"), {0, 0.05f, 0}));
    LookAt(bun->transform().TransformPoint({0, 0.06f, 0}));
    sim.input().Hold(Key::E);
    EXPECT_TRUE(sim.RunUntil([&] { return bun->hasKetchup; }, 2.0f));
    sim.input().Release(Key::E);
    sim.Step(2);
    EXPECT_TRUE(bun->ketchupObj->activeSelf()) << "the ketchup shows on the bun";
    EXPECT_FALSE(bun->hasMustard);
    DropAt({0.35f, 1.15f, 1.45f}, 0.12f);  // the bottle back on the counter

    if (pictures) {
        ASSERT_TRUE(WalkTo(-1.55f, 0.55f));
        LookAt({-1.45f, 1.15f, 1.62f});
        Picture(pictures);
        return;  // the picture is what this run was for; the full run goes on without it
    }

    // A hot dog at the making station: a burger bun, a hot-dog bun and a sausage, in that order.
    const glm::vec3 slot1 = Find("Kitchen/MakingStation/Slot1")->transform().position();
    ASSERT_TRUE(WalkTo(slot1.x, kCounterSide));
    for (const char* box :
         {"Kitchen/Boxes/BunBox", "Kitchen/Boxes/HotdogBunBox", "Kitchen/Boxes/SausageBox"}) {
        ASSERT_TRUE(Take(box)) << box;
        DropAt(slot1, 0.1f);
    }
    SceneObject* hotdog = sim.scene().Find("CompleteHotdog");
    ASSERT_NE(hotdog, nullptr);
    GrabObject* hotdogItem = hotdog->GetComponent<GrabObject>();
    EXPECT_EQ(hotdogItem->grabObjectID, ItemId::HotDog);
    LookAt(hotdog->transform().position());
    EXPECT_EQ(hoverText->text, "热狗");
    ASSERT_EQ(Take(hotdog), hotdogItem);
    DropAt({0.62f, 1.15f, 1.52f}, 0.12f);  // on the counter, out of the way

    // A coffee: a cup under the spout, a capsule into the slot, and the lid once it is full.
    CoffeeStation* machine = Find<CoffeeStation>("Kitchen/CoffeeMachine");
    const glm::vec3 cupPos = machine->cupPos->transform().position();
    ASSERT_TRUE(WalkTo(cupPos.x, kCounterSide));
    Ref<GrabObject> cupItem = TakeFromBox("CupBox");
    ASSERT_TRUE(cupItem);
    EXPECT_EQ(cupItem->grabObjectID, ItemId::EmptyCup);
    DropAt(cupPos, 0.03f);
    ASSERT_EQ(machine->currentCraftingObj.get(), cupItem.get());
    ASSERT_TRUE(TakeFromBox("CapsuleBox"));
    const glm::vec3 slot = Find("Kitchen/CoffeeMachine/CapsuleSlot")->transform().position();
    DropAt(slot - glm::vec3(0, 0.064f, 0), 0.05f);  // onto the machine, in the slot's volume
    EXPECT_TRUE(machine->isBrewing());
    ASSERT_TRUE(sim.RunUntil([&] { return machine->isPoured(); }, 12.0f));
    ASSERT_TRUE(TakeFromBox("LidBox"));
    DropAt(cupPos, 0.11f);
    EXPECT_EQ(cupItem->grabObjectID, ItemId::Coffee);
    EXPECT_EQ(cupItem->interactableName, "咖啡");
    ASSERT_EQ(Take(&cupItem->object()), cupItem.get());
    EXPECT_FALSE(machine->currentCraftingObj) << "the cup place is free again";

    // The burger as the order check will read it.
    EXPECT_EQ(bun->grabObjectID, ItemId::BurgerBun);
    EXPECT_EQ(bun->meatType, Bun::MeatType::Done);
    EXPECT_TRUE(bun->hasCheddar && bun->hasLettuce && bun->hasKetchup);
    EXPECT_FALSE(bun->hasMustard);
    EXPECT_TRUE(sim.errors().empty()) << ::testing::PrintToString(sim.errors());
}

}  // namespace
}  // namespace ng
