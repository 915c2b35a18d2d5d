// The test day in the kiosk, played with the player's own input in simulated time: the first
// customer walks up and rings, is pressed and talked to; a wrong item draws its complaint; the
// ordered burger is cooked and built in the kitchen and the coffee brewed, and both are thrown to
// it; it pays, the coins are taken, it leaves; the second comes 8 to 15 s later and is served a
// coffee brewed while it walks up; after the last one the clock ends the day and stores it.
//
// With NG_SHIFT_PICTURES=<folder> in the environment the run is drawn offscreen and two pictures
// are written there: walk.png (the first customer on the forecourt, seen through the window) and
// talk.png (the customer at the window with the dialog box typing its first line).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "KioskScenario.h"
#include "core/DialogIndex.h"
#include "core/ItemId.h"
#include "core/PreferenceKey.h"
#include "engine/content/Resources.h"
#include "kitchen/Bun.h"
#include "kitchen/Burger.h"
#include "kitchen/CoffeeStation.h"
#include "kitchen/CraftingStation.h"
#include "kitchen/Cup.h"
#include "shift/Clock.h"
#include "shift/Customer.h"
#include "shift/CustomersController.h"
#include "shift/GameManager.h"
#include "story/DialogController.h"
#include "story/ReactionController.h"

namespace ng {
namespace {

class ShiftDay : public PicturedKioskScenario {
  protected:
    ShiftDay() : PicturedKioskScenario("NG_SHIFT_PICTURES") {}

    static constexpr glm::vec2 kAtTheWindow{0.1f, 1.0f};  // where the player serves from

    DialogController* dialog = nullptr;
    CustomersController* customers = nullptr;
    CoffeeStation* coffeeMachine = nullptr;
    std::vector<std::string> raised;
    float firstServedAt = -1.0f;  // when the first customer's closing dialog ended
    bool picturedTalk = false;

    // The kiosk as the game has it, with the test day's story in place of the game's.
    void LoadKiosk() override {
        std::string text, error;
        ASSERT_TRUE(Resources::ReadText("scenes/kiosk.json", text, error)) << error;
        const std::string story = R"({ "template": "Story" })";
        const auto at = text.find(story);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, story.size(), R"({ "template": "TestDay" })");
        ASSERT_TRUE(sim.LoadSceneText(text, "scenes/kiosk.json")) << ::testing::PrintToString(sim.errors());
        sim.Step();
        dialog = DialogController::instance.get();
        customers = CustomersController::instance.get();
        ASSERT_TRUE(dialog && customers);
        coffeeMachine = Find<CoffeeStation>("Kitchen/CoffeeMachine");
        ASSERT_NE(coffeeMachine, nullptr);
        ReactionController::instance->reactionEvent.Add([this](const std::string& id) {
            raised.push_back(id);
            if (id == "dialog4") firstServedAt = Now();
        });
    }

    bool Raised(const std::string& id) const { return std::ranges::find(raised, id) != raised.end(); }

    // Writes this frame to the pictures folder, when one is given.
    void PictureFor(const std::string& name) {
        if (pictures) Picture(std::string(pictures) + "/" + name);
    }

    void PressQ() {
        sim.input().Tap(Key::Q);
        sim.Step(3);
    }
    // From the serving place, throws the item in hand at the customer's face: aimed lower, a
    // filled cup flies from the hand into the boxes along the counter's front and breaks.
    void ThrowHeldAt(const Customer& customer) {
        Ref<GrabObject> item = Held();
        ASSERT_TRUE(item) << "something in hand";
        const std::string name = item->object().name();
        ASSERT_TRUE(WalkTo(kAtTheWindow.x, kAtTheWindow.y));
        // The item leaves the hand, below and right of the eye, along the view: the view is
        // turned so that this line runs through the face, not past it.
        const glm::vec3 face = customer.headRotate->transform().position();
        for (int i = 0; i < 3; ++i)
            LookAt(face + camera->transform().position() - player->grabHolder->transform().position());
        PressQ();
        EXPECT_TRUE(sim.RunUntil([&] { return !item; }, 2.0f)) << name << " taken by the customer";
    }
    Customer* WaitAtWindow() {
        Customer* customer = nullptr;
        EXPECT_TRUE(sim.RunUntil(
            [&] {
                customer = customers->GetCurrentCustomer();
                return customer && customer->canInteract;
            },
            30.0f));
        return customer;
    }
    void Talk(Customer& customer) {
        LookAt(customer.headRotate->transform().position());
        EXPECT_EQ(hoverText->text, "交谈");
        PressQ();
        EXPECT_TRUE(PlayerController::blockGlobal) << "the talk holds the player";
        if (!picturedTalk) {
            sim.Step(40);
            PictureFor("talk.png");
            picturedTalk = true;
        }
        EXPECT_TRUE(sim.RunUntil(
            [&] {
                sim.input().Click();
                sim.Step(20);
                return customer.DidOrder();
            },
            5.0f));
        sim.Step(3);
        EXPECT_FALSE(PlayerController::blockGlobal);
    }
    // Taps through the lines at a reading pace until the dialog has ended (the payment's block
    // holds the last line until the coins are down).
    void FinishDialog(float seconds) {
        EXPECT_TRUE(sim.RunUntil(
            [&] {
                sim.input().Click();
                sim.Step(20);
                return !dialog->isDialogActive();
            },
            seconds));
        sim.Step(3);
    }

    // A patty from its box onto the grill and a bun onto the burger station; the patty is left
    // to cook.
    void StartBurger(Ref<GrabObject>& patty, Ref<GrabObject>& bun) {
        const glm::vec3 grill = Find("Kitchen/Grill")->transform().position();
        ASSERT_TRUE(WalkTo(grill.x, kCounterSide));
        patty = TakeFromBox("PattyBox");
        ASSERT_TRUE(patty);
        ASSERT_NO_FATAL_FAILURE(DropAt({grill.x, 1.26f, grill.z - 0.1f}, 0.05f));
        ASSERT_FALSE(player->hasGrabObj()) << "the patty lies on the grill";
        const glm::vec3 station = Find("Kitchen/BurgerStation/BunPos")->transform().position();
        ASSERT_TRUE(WalkTo(station.x, kCounterSide));
        bun = TakeFromBox("BunBox");
        ASSERT_TRUE(bun);
        ASSERT_NO_FATAL_FAILURE(DropAt(station, 0.1f));
        ASSERT_EQ(Find<CraftingStation>("Kitchen/BurgerStation")->currentCraftingObj.get(), bun.get());
    }
    // Once the patty is cooked: onto the bun, cheese on it, ketchup squeezed on; the burger is
    // taken in hand.
    void FinishBurger(GrabObject& patty, Bun& bun) {
        Burger* meat = patty.object().GetComponent<Burger>();
        ASSERT_TRUE(WalkTo(patty.transform().position().x, kCounterSide));
        ASSERT_TRUE(sim.RunUntil([&] { return meat->meatType == Bun::MeatType::Done; }, 60.0f)) << "cooked";
        ASSERT_EQ(Take(&patty.object()), &patty);
        const glm::vec3 station = Find("Kitchen/BurgerStation/BunPos")->transform().position();
        ASSERT_NO_FATAL_FAILURE(DropAt(station, 0.1f));
        ASSERT_EQ(bun.meatType, Bun::MeatType::Done);
        ASSERT_TRUE(TakeFromBox("CheeseBox"));
        ASSERT_NO_FATAL_FAILURE(DropAt(station, 0.1f));
        ASSERT_TRUE(bun.hasCheddar);
        ASSERT_TRUE(Take(Find("Kiosk/Items/Ketchup"), {0, 0.05f, 0}));
        LookAt(bun.transform().TransformPoint({0, 0.06f, 0}));
        sim.input().Hold(Key::E);
        EXPECT_TRUE(sim.RunUntil([&] { return bun.hasKetchup; }, 2.0f));
        sim.input().Release(Key::E);
        sim.Step(2);
        ASSERT_NO_FATAL_FAILURE(DropAt({0.35f, 1.15f, 1.45f}, 0.12f));  // the bottle back on the counter
        ASSERT_EQ(Take(&bun.object()), &bun);
    }
    // A cup under the coffee machine's spout and a capsule into its slot: it brews.
    void StartCoffee(Ref<GrabObject>& cup) {
        const glm::vec3 cupPos = coffeeMachine->cupPos->transform().position();
        ASSERT_TRUE(WalkTo(cupPos.x, kCounterSide));
        cup = TakeFromBox("CupBox");
        ASSERT_TRUE(cup);
        ASSERT_NO_FATAL_FAILURE(DropAt(cupPos, 0.03f));
        ASSERT_EQ(coffeeMachine->currentCraftingObj.get(), cup.get());
        ASSERT_TRUE(TakeFromBox("CapsuleBox"));
        const glm::vec3 slot = Find("Kitchen/CoffeeMachine/CapsuleSlot")->transform().position();
        ASSERT_NO_FATAL_FAILURE(DropAt(slot - glm::vec3(0, 0.064f, 0), 0.05f));  // in the slot's volume
        ASSERT_TRUE(coffeeMachine->isBrewing());
    }
    // Once the cup is full, the lid on it: a coffee, left under the spout.
    void LidCoffee(GrabObject& cup) {
        const glm::vec3 cupPos = coffeeMachine->cupPos->transform().position();
        ASSERT_TRUE(WalkTo(cupPos.x, kCounterSide));
        ASSERT_TRUE(sim.RunUntil([&] { return coffeeMachine->isPoured(); }, 12.0f)) << "poured";
        ASSERT_TRUE(TakeFromBox("LidBox"));
        ASSERT_NO_FATAL_FAILURE(DropAt(cupPos, 0.11f));
        ASSERT_EQ(cup.grabObjectID, ItemId::Coffee);
    }
    void TakeCoffee(GrabObject& cup) {
        ASSERT_TRUE(WalkTo(cup.transform().position().x, kCounterSide));
        ASSERT_EQ(Take(&cup.object()), &cup);
    }
};

TEST_F(ShiftDay, TwoCustomersServedThenTheClockEndsTheDay) {
    // From the counter the player watches the first customer come over the forecourt.
    ASSERT_TRUE(WalkTo(kAtTheWindow.x, kAtTheWindow.y));
    Customer* walking = nullptr;
    ASSERT_TRUE(sim.RunUntil(
        [&] {
            walking = customers->GetCurrentCustomer();
            return walking && walking->transform().position().x < 2.6f;
        },
        30.0f));
    LookAt(walking->transform().position() + glm::vec3(0, 1.0f, 0));
    PictureFor("walk.png");

    Customer* first = WaitAtWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().name(), "TestGuestBurger");
    EXPECT_TRUE(Raised("ServiceBellSound")) << "it rang on arrival";
    EXPECT_LT(glm::distance(first->transform().position(), customers->kioskPos->transform().position()),
              0.25f);

    Talk(*first);

    // An empty cup is not what it asked for.
    ASSERT_TRUE(Take("Kiosk/Items/CounterCup"));
    ThrowHeldAt(*first);
    EXPECT_EQ(dialog->GetCurrentDialog(), DialogIndex::WrongItem);
    FinishDialog(3);

    // Its order, made in the kitchen: a burger with cheese and ketchup, brewed coffee with a lid.
    Ref<GrabObject> patty, bunItem, cup;
    ASSERT_NO_FATAL_FAILURE(StartBurger(patty, bunItem));
    ASSERT_NO_FATAL_FAILURE(StartCoffee(cup));
    Bun* bun = bunItem->object().GetComponent<Bun>();
    ASSERT_NO_FATAL_FAILURE(FinishBurger(*patty, *bun));
    EXPECT_FALSE(bun->hasLettuce || bun->hasMustard) << "nothing it did not ask for";
    raised.clear();
    ASSERT_NO_FATAL_FAILURE(ThrowHeldAt(*first));
    EXPECT_TRUE(Raised("positiveFeedback"));
    ASSERT_NO_FATAL_FAILURE(LidCoffee(*cup));
    ASSERT_NO_FATAL_FAILURE(TakeCoffee(*cup));
    ASSERT_NO_FATAL_FAILURE(ThrowHeldAt(*first));
    EXPECT_EQ(dialog->GetCurrentDialog(), 4) << "the closing dialog";

    // It pays on the closing's last line; the line stays until the coins are down.
    Ref<SceneObject> payment = sim.scene().Find("Kiosk/Payment");
    ASSERT_TRUE(payment);
    FinishDialog(5);
    EXPECT_TRUE(payment->activeSelf());
    EXPECT_EQ(first->GetDestination(), &customers->endPos->transform()) << "it walks away";

    LookAt(payment->transform().position());
    EXPECT_EQ(hoverText->text, "收取");
    PressQ();
    EXPECT_FALSE(payment->activeSelf()) << "the coins are taken";

    // The next one comes 8 to 15 s after the first was done.
    Ref<Customer> leaving = first;
    ASSERT_TRUE(sim.RunUntil([&] { return customers->GetCurrentCustomer() != leaving.get(); }, 16.0f));
    const float pause = Now() - firstServedAt;
    EXPECT_GE(pause, 8.0f);
    EXPECT_LE(pause, 15.1f);
    EXPECT_FALSE(leaving);

    // Its coffee is brewed while it walks up, and served once it has ordered.
    Ref<GrabObject> secondCup;
    ASSERT_NO_FATAL_FAILURE(StartCoffee(secondCup));
    ASSERT_NO_FATAL_FAILURE(LidCoffee(*secondCup));
    Customer* second = WaitAtWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->object().name(), "TestGuestCoffee");
    ASSERT_TRUE(WalkTo(kAtTheWindow.x, kAtTheWindow.y));
    Talk(*second);
    ASSERT_NO_FATAL_FAILURE(TakeCoffee(*secondCup));
    ASSERT_NO_FATAL_FAILURE(ThrowHeldAt(*second));
    EXPECT_EQ(dialog->GetCurrentDialog(), 6);
    FinishDialog(5);
    EXPECT_TRUE(Raised("Clock")) << "the day's last customer is done";

    // The clock, ringing now, ends the day and stores the next.
    Clock* clock = sim.scene().Find("Kiosk/Clock")->GetComponent<Clock>();
    sim.Step(2);
    ASSERT_TRUE(clock->canInteract);
    ASSERT_TRUE(WalkTo(1.9f, -0.9f));
    LookAt(clock->transform().position());
    EXPECT_EQ(hoverText->text, "结束班次");
    PressQ();
    EXPECT_EQ(GameManager::instance->currentDay, 1);
    EXPECT_EQ(sim.preferences().GetInt(PreferenceKey::currentDay, -1), 1);
    EXPECT_TRUE(Raised("ClockClicked"));
    EXPECT_TRUE(sim.errors().empty()) << ::testing::PrintToString(sim.errors());
}

}  // namespace
}  // namespace ng
