// A customer's day at the window: the walk and the turn, ringing, the talk, the order check with
// every complaint, the closing dialog and leaving.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DialogIndex.h"
#include "core/ItemId.h"
#include "kitchen/Bun.h"
#include "shift/ShiftFixture.h"

namespace ng::test {
namespace {

// Talk dialogs pair with their closing by number: the tests look for the closing at the talk's
// index plus one, so 3 here leads to 4.
constexpr int kTalk = 3;  // closing dialog 4

// Builds one order entry. A wish left out defaults to false, and the order check treats that
// topping as unwanted rather than as a matter of indifference.
Customer::OrderedItem Wants(int id, bool cheese = false, bool lettuce = false, bool ketchup = false,
                            bool mustard = false) {
    // The entry takes lettuce before cheese while the parameters name cheese first, so the two are
    // swapped here: Wants(id, true) becomes {id, false, true, false, false}, cheese only. All four
    // are bools, so the compiler would not notice a wrong order.
    return {id, lettuce, cheese, ketchup, mustard};
}

// The defaults describe a cooked bun with nothing on it, which is what a bare {} means in the case
// table. The toppings follow the parameter order of Wants, cheese first.
struct BunMade {
    MeatType meat = MeatType::Done;
    bool cheese = false, lettuce = false, ketchup = false, mustard = false;
};

// Adds to the shift fixture the steps of serving: a customer brought up to the point of having
// ordered, items made without the kitchen, and the reply to a handed item reduced to one number.
class CustomerAtWindow : public ShiftFixture {
  protected:
    // Makes a one-customer day and plays it until the order is taken. If nobody arrives, the talk
    // is skipped and null comes back, so a caller has to check before using the result.
    Customer* Serve(Order order) {
        SetDay(0, {CustomerTemplate("Guest", kTalk, std::move(order))});
        Customer* customer = ArriveAtWindow();
        if (customer) TakeOrder(customer);
        return customer;
    }
    GrabObject* MakeItem(int id) {
        GrabObject* item = Item<GrabObject>("Item" + std::to_string(id), {0, 1, 0});
        item->grabObjectID = id;
        return item;
    }
    // Sets the bun's state directly instead of cooking and assembling it, so a test can reach any
    // mix of meat and toppings. The id is separate because hotdog buns go through the same check.
    Bun* MakeBun(const BunMade& made, int id = ItemId::BurgerBun) {
        Bun* bun = Item<Bun>("Bun", {0, 1, 0});
        bun->grabObjectID = id;
        bun->meatType = made.meat;
        bun->hasCheddar = made.cheese;
        bun->hasLettuce = made.lettuce;
        bun->hasKetchup = made.ketchup;
        bun->hasMustard = made.mustard;
        return bun;
    }
    // What the customer said to the item: the dialog now started, or -1 for none.
    int Answer(Customer* customer, GrabObject* item) {
        // The dialog index is read before and after handing over, since a complaint shows itself
        // only as a change of that index.
        const int before = dialog->GetCurrentDialog();
        // Without this, a positiveFeedback left from an earlier accepted item would make the next
        // one look accepted too.
        raised.clear();
        Hand(customer, item);
        const int now = dialog->GetCurrentDialog();
        // Acceptance is reported as -1 even when the item also starts the closing dialog. With no
        // feedback, a changed index is returned as the complaint, and an unchanged one gives -2.
        // Drawing the same complaint twice in a row therefore also gives -2, so successive calls
        // should expect different complaints.
        return now == before && !Raised("positiveFeedback") ? -2 : (Raised("positiveFeedback") ? -1 : now);
    }
};

TEST_F(CustomerAtWindow, WalksToTheWindowTurnsRingsAndFollowsThePlayerWithItsHead) {
    SetDay(0, {CustomerTemplate("Guest", kTalk, {Wants(ItemId::Coffee)})});
    customers->SpawnCustomer();
    Customer* customer = Current();
    ASSERT_NE(customer, nullptr);
    EXPECT_FALSE(customer->canInteract);
    EXPECT_EQ(glm::distance(customer->transform().position(), kStart), 0.0f);
    Step(60);
    EXPECT_GT(glm::distance(customer->transform().position(), kStart), 0.5f) << "it walks off";
    // The walk cycle runs as fast as the agent walks, so the feet keep their place on the ground.
    const glm::vec3 v = customer->object().GetComponent<NavMeshAgent>()->velocity();
    // Playback speed is ground speed over the distance one cycle covers: 1.5 units per second with
    // a cycle of 1.2 would play at 1.25. Vertical velocity is left out.
    EXPECT_NEAR(customer->characterAnimator->speed, std::hypot(v.x, v.z) / customer->walkCycleDistance,
                1e-4f);
    EXPECT_GT(customer->characterAnimator->speed, 1.0f);
    EXPECT_FALSE(Raised("ServiceBellSound"));

    ASSERT_TRUE(sim.RunUntil([&] { return customer->isFollowingWithTheHead(); }, 10.0f));
    EXPECT_LT(glm::distance(customer->transform().position(), kWindow), Customer::kArrivalDistance);
    EXPECT_NEAR(customer->transform().localEulerAngles().y, 180.0f, 0.01f) << "faces the window";
    EXPECT_TRUE(customer->canInteract);
    EXPECT_TRUE(Raised("ServiceBellSound"));
    // Following has only just begun, so the weight must still be near its start; a head that
    // snapped round would fail here.
    EXPECT_LT(customer->GetLookAtWeight(), 0.2f);
    Seconds(0.7f);
    EXPECT_EQ(customer->GetLookAtWeight(), 1.0f) << "the head turns in over 0.6 s";
}

TEST_F(CustomerAtWindow, ItemsBeforeTheTalkHasEndedAreIgnoredAndStay) {
    SetDay(0, {CustomerTemplate("Guest", kTalk, {Wants(ItemId::Coffee)})});
    Customer* customer = ArriveAtWindow();
    // Held as a Ref because it turns empty once the object is destroyed, which is how the test
    // tells a consumed item from one left alone.
    Ref<GrabObject> coffee = MakeItem(ItemId::Coffee);
    Hand(customer, coffee.get());
    Step();
    EXPECT_TRUE(coffee);
    customer->Press();
    EXPECT_EQ(dialog->GetCurrentDialog(), kTalk);
    EXPECT_TRUE(PlayerController::blockGlobal);
    Step();
    Tap();
    Tap();
    EXPECT_TRUE(customer->DidOrder());
    EXPECT_TRUE(Raised(ReactionId::DialogStep(kTalk, 0)));
    EXPECT_TRUE(Raised(ReactionId::DialogDone(kTalk)));
    Hand(customer, coffee.get());
    Step();
    EXPECT_FALSE(coffee) << "taken once it has ordered";
}

struct OrderCase {
    // Becomes the last part of the test's name through the lambda below the table, so it has to be
    // unique and made of letters, digits or underscores.
    const char* name;
    Order order;
    BunMade bun;
    int bunId;
    int expected;  // complaint dialog, or -1 accepted
};

// Joins the fixture to the table of cases; each row runs the body below on a fresh fixture.
class OrderCheck : public CustomerAtWindow, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderCheck, ABunDrawsTheFirstComplaintThatHoldsOrIsAccepted) {
    const OrderCase& c = GetParam();
    Customer* customer = Serve(c.order);
    ASSERT_NE(customer, nullptr);
    // Drops what arriving and ordering logged, so the search below sees only the outcome of this
    // bun.
    sim.ClearLog();
    Ref<Bun> bun = MakeBun(c.bun, c.bunId);
    EXPECT_EQ(Answer(customer, bun.get()), c.expected);
    Step();
    EXPECT_FALSE(bun) << "the handed item is consumed whatever the outcome";
    // The log line is expected exactly for indices from WrongItem to MustardUnwanted. This relies
    // on those complaints being numbered in one run, with -1 for acceptance outside it.
    EXPECT_EQ(sim.LogContains("Wrong order!"),
              c.expected >= DialogIndex::WrongItem && c.expected <= DialogIndex::MustardUnwanted);
}

using namespace DialogIndex;
const MeatType Raw = MeatType::Raw, Burned = MeatType::Burned, None = MeatType::None;
// Rows that break several rules at once pin down which complaint wins. The raw bun also lacks its
// cheese and carries three extras, yet draws MeatRaw. With mustard wanted and ketchup given,
// MustardMissing comes before KetchupUnwanted. A bun without meat is a WrongItem even when a bun
// was ordered. In the last row the bun matches the second entry, so an unrelated entry ahead of it
// does no harm.
INSTANTIATE_TEST_SUITE_P(
    Customer, OrderCheck,
    ::testing::Values(
        OrderCase{"NoMeatNotOrdered", {Wants(ItemId::Coffee)}, {None}, ItemId::BurgerBun, WrongItem},
        OrderCase{"NoMeatOrdered", {Wants(ItemId::BurgerBun)}, {None}, ItemId::BurgerBun, WrongItem},
        OrderCase{"Burned", {Wants(ItemId::BurgerBun)}, {Burned}, ItemId::BurgerBun, MeatBurned},
        OrderCase{"RawBeforeToppings",
                  {Wants(ItemId::BurgerBun, true)},
                  {Raw, false, true, true, true},
                  ItemId::BurgerBun,
                  MeatRaw},
        OrderCase{"CheeseBeforeLettuce",
                  {Wants(ItemId::BurgerBun, true, true)},
                  {},
                  ItemId::BurgerBun,
                  CheeseMissing},
        OrderCase{
            "LettuceMissing", {Wants(ItemId::BurgerBun, false, true)}, {}, ItemId::BurgerBun, LettuceMissing},
        OrderCase{"CheeseUnwanted",
                  {Wants(ItemId::BurgerBun, false, true)},
                  {MeatType::Done, true, true},
                  ItemId::BurgerBun,
                  CheeseUnwanted},
        OrderCase{"LettuceUnwanted",
                  {Wants(ItemId::HotdogBun)},
                  {MeatType::Done, false, true},
                  ItemId::HotdogBun,
                  LettuceUnwanted},
        OrderCase{"KetchupMissing",
                  {Wants(ItemId::BurgerBun, false, false, true)},
                  {},
                  ItemId::BurgerBun,
                  KetchupMissing},
        OrderCase{"MissingSaucesBeforeExtraOnes",
                  {Wants(ItemId::BurgerBun, false, false, false, true)},
                  {MeatType::Done, false, false, true},
                  ItemId::BurgerBun,
                  MustardMissing},
        OrderCase{"KetchupUnwanted",
                  {Wants(ItemId::BurgerBun, false, false, false, true)},
                  {MeatType::Done, false, false, true, true},
                  ItemId::BurgerBun,
                  KetchupUnwanted},
        OrderCase{"MustardUnwanted",
                  {Wants(ItemId::HotdogBun)},
                  {MeatType::Done, false, false, false, true},
                  ItemId::HotdogBun,
                  MustardUnwanted},
        OrderCase{"Right",
                  {Wants(ItemId::Coffee), Wants(ItemId::BurgerBun, true, false, true)},
                  {MeatType::Done, true, false, true},
                  ItemId::BurgerBun,
                  -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomerAtWindow, OtherItemsMatchByIdAloneAndTheKnifeHasItsOwnLine) {
    // The sausage is never handed over: it keeps the order open after the coffee is accepted, so
    // the count of remaining entries can be checked.
    Customer* customer = Serve({Wants(ItemId::Coffee, true, true, true, true), Wants(ItemId::Sausage)});
    sim.ClearLog();
    EXPECT_EQ(Answer(customer, MakeItem(ItemId::Knife)), DialogIndex::Knife);
    EXPECT_FALSE(sim.LogContains("Wrong order!"));
    EXPECT_EQ(Answer(customer, MakeItem(ItemId::Lettuce)), WrongItem);
    EXPECT_EQ(Answer(customer, MakeItem(ItemId::Coffee)), -1) << "wishes only count for buns";
    EXPECT_EQ(customer->TodaysOrder()->orderItems.size(), 1u);

    Customer* another = Serve({Wants(ItemId::Knife)});
    EXPECT_EQ(Answer(another, MakeItem(ItemId::Knife)), -1) << "an ordered knife is an item like any other";
}

TEST_F(CustomerAtWindow, OfTwoEntriesOfOneIdTheLaterIsComparedFirst) {
    // The earlier entry wants cheese only, the later one lettuce only, so each bun below fits just
    // one of them.
    Customer* customer = Serve({Wants(ItemId::BurgerBun, true), Wants(ItemId::BurgerBun, false, true)});
    // A mismatch with the later entry is final; the earlier one is not tried. The cheese bun lacks
    // lettuce and has unwanted cheese, and the missing topping is named first.
    EXPECT_EQ(Answer(customer, MakeBun({MeatType::Done, true})), LettuceMissing)
        << "fits only the earlier entry";
    // Acceptance removes the matched entry, which leaves the cheese entry to judge the same kind
    // of bun on the next line.
    EXPECT_EQ(Answer(customer, MakeBun({MeatType::Done, false, true})), -1);
    EXPECT_EQ(Answer(customer, MakeBun({MeatType::Done, false, true})), CheeseMissing)
        << "now the earlier one";
    EXPECT_EQ(Answer(customer, MakeBun({MeatType::Done, true})), -1);
    EXPECT_EQ(dialog->GetCurrentDialog(), kTalk + 1) << "the last item starts the closing";
}

TEST_F(CustomerAtWindow, TheLastItemStartsTheClosingAfterWhichItPaysAndLeaves) {
    Ref<SceneObject> coins = Object("Coins", {0, 1, 1});
    // The coins start hidden, so finding them active later proves that the payment put them down.
    coins->SetActive(false);
    manager->coins = coins;
    SetDay(0, {CustomerTemplate("First", kTalk, {Wants(ItemId::Coffee)}),
               CustomerTemplate("Second", kTalk, {Wants(ItemId::Coffee)})});
    Ref<Customer> first = ArriveAtWindow();
    TakeOrder(first.get());
    Hand(first.get(), MakeItem(ItemId::Coffee));
    EXPECT_EQ(dialog->GetCurrentDialog(), kTalk + 1);
    EXPECT_FALSE(first->canInteract);
    Step();

    first->PlayInteractAnim();  // the closing's reactions make it pay
    EXPECT_TRUE(DialogController::blockSkipDialog);
    // A tap during the payment must do nothing; otherwise the closing could end before the coins
    // are down.
    Tap();
    EXPECT_EQ(dialog->GetCurrentDialog(), kTalk + 1);
    EXPECT_TRUE(dialog->isDialogActive()) << "the line stays until the coins are down";
    Seconds(1.45f);
    EXPECT_TRUE(coins->activeSelf());
    EXPECT_FALSE(DialogController::blockSkipDialog);
    Tap();
    EXPECT_TRUE(Raised(ReactionId::DialogDone(kTalk + 1)));
    // The count moves from 0 to 1 only once the closing has ended, and it is this step that brings
    // on the second customer.
    EXPECT_EQ(manager->currentCustomer, 1);
    EXPECT_EQ(first->GetDestination(), &customers->endPos->transform());
    EXPECT_FALSE(first->isFollowingWithTheHead());

    // The next customer comes after a pause of 8 to 15 s, so 16 s covers the longest one.
    ASSERT_TRUE(sim.RunUntil([&] { return Current() != first.get(); }, 16.0f));
    EXPECT_FALSE(first) << "the one walking away vanishes as the next comes";
    EXPECT_EQ(Current()->object().name(), "Second");
}

TEST_F(CustomerAtWindow, ClosingDialogsThatLeaveAloneOrStayAsAScare) {
    // Closing 2: leaves without calling the next; closing 20: stays.
    for (const int talk : {1, 19}) {
        SetDay(0, {CustomerTemplate("Story", talk, {})});
        // Both rounds start from 0, so the check after the closing shows that neither story
        // customer was counted as served.
        manager->currentCustomer = 0;
        Customer* customer = ArriveAtWindow();
        TakeOrder(customer);
        Hand(customer, MakeItem(ItemId::Coffee));  // an empty order takes the first item
        EXPECT_EQ(dialog->GetCurrentDialog(), talk + 1);
        Step();
        Tap();
        EXPECT_EQ(manager->currentCustomer, 0) << talk;
        // This customer is the only one of its day, yet the clock must not ring, since these
        // closings do not finish the shift.
        EXPECT_FALSE(Raised("Clock"));
        // Compares two truths: for talk 1 the customer must be heading for the end point, for talk
        // 19 it must not be.
        EXPECT_EQ(customer->GetDestination() == &customers->endPos->transform(), talk == 1) << talk;
        EXPECT_FALSE(customer->canInteract);
    }
}

}  // namespace
}  // namespace ng::test
