// The game's own story in the kiosk, played with the player's own input in simulated time: the
// three nights from the phone's first call to the credits and Continue, the power failing after
// the woman's second visit and the fuse box bringing it back, the ending in detail, and the
// kitchen restocked for each night. What the customers are handed is made in code (the kitchen's
// scenarios cook); the focused cases raise the customers' reactions as the customers raise them.
//
// With NG_NIGHTS_PICTURES=<folder> in the environment the run is drawn offscreen and dark.png is
// written there: the kiosk in the blackout, the fuse box's indicator glowing on the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KioskScenario.h"
#include "core/MeatType.h"
#include "core/PreferenceKey.h"
#include "engine/app/PreferenceStore.h"
#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "kitchen/Bun.h"
#include "player/GrabObject.h"
#include "scares/LightSwitch.h"
#include "scares/ShadowGuy.h"
#include "shift/Customer.h"
#include "shift/CustomersController.h"
#include "shift/ElectricBox.h"
#include "shift/GameManager.h"
#include "story/DialogController.h"
#include "story/Phone.h"
#include "story/ReactionController.h"

namespace ng {
namespace {

class Nights : public PicturedKioskScenario {
  protected:
    Nights() : PicturedKioskScenario("NG_NIGHTS_PICTURES") {}

    std::vector<std::string> raised;
    ElectricBox* fuseBox = nullptr;
    Phone* phone = nullptr;
    DialogController* dialog = nullptr;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(KioskScenario::SetUp());
        ReactionController::instance->reactionEvent.Add(
            [this](const std::string& id) { raised.push_back(id); });
        fuseBox = Find<ElectricBox>("Kiosk/ElectricBox");
        phone = Find<Phone>("Kiosk/Phone");
        dialog = DialogController::instance.get();
        ASSERT_TRUE(fuseBox && phone && dialog);
    }

    bool Raised(const std::string& id) const { return std::ranges::find(raised, id) != raised.end(); }
    void Raise(const std::string& id) { ReactionController::instance->InvokeReaction(id); }

    // The night and the customer the story is at, as the clock and the customers leave them.
    void AtNight(int day, int customer) {
        GameManager::instance->currentDay = day;
        GameManager::instance->currentCustomer = customer;
    }

    // The lamps the power feeds, and whether each is lit.
    std::vector<bool> PowerLamps() {
        std::vector<bool> lit;
        for (const Ref<Light>& light : Find<LightSwitch>("Kiosk/Story/Reactions/Power")->lights)
            lit.push_back(light && light->enabled());
        return lit;
    }
    static bool All(const std::vector<bool>& v, bool value) {
        return std::ranges::all_of(v, [&](bool b) { return b == value; });
    }

    // Taps through the dialog until it has ended.
    void ReadDialog(int index) {
        EXPECT_TRUE(sim.RunUntil(
            [&] { return dialog->isDialogActive() && dialog->GetCurrentDialog() == index; }, 5.0f))
            << "dialog " << index << " shown";
        EXPECT_TRUE(sim.RunUntil(
            [&] {
                sim.input().Click();
                sim.Step(20);
                return !dialog->isDialogActive();
            },
            30.0f))
            << "dialog " << index << " read to its end";
        sim.Step(3);
    }

    // Walks up to the fuse box in the dark, finds it by its hover name and presses it.
    void PressFuseBox() {
        ASSERT_TRUE(WalkTo(-2.1f, -1.2f));
        LookAt(fuseBox->transform().position());
        EXPECT_EQ(hoverText->text, "打开");
        sim.input().Tap(Key::Q);
        sim.Step(3);
    }

    static constexpr glm::vec2 kAtTheWindow{0.1f, 1.0f};  // where the player serves from

    static float FromTheWindow(const Customer& customer) {
        const glm::vec3 at = customer.transform().position();
        return glm::distance(glm::vec2(at.x, at.z), glm::vec2(0.0f, 2.8f));
    }

    // Waits for the customer due now at the window, talks to it with the player's press and
    // reads its order, hands over what it asked for and reads its closing lines.
    Customer* Serve(const std::string& name, int talk) {
        Customer* customer = nullptr;
        EXPECT_TRUE(sim.RunUntil(
            [&] {
                customer = CustomersController::instance->GetCurrentCustomer();
                return customer && customer->canInteract && customer->object().name() == name;
            },
            60.0f))
            << name << " comes to the window";
        if (!customer || customer->object().name() != name) return nullptr;
        arrivedAt = Now();
        const int day = GameManager::instance->currentDay;
        EXPECT_EQ(customer->dayTextDialogID[std::size_t(day)], talk);
        EXPECT_TRUE(WalkTo(kAtTheWindow.x, kAtTheWindow.y));
        // The top of the head: all that shows of the boy over the sill.
        LookAt(customer->headRotate->transform().position() + glm::vec3(0, 0.12f, 0));
        EXPECT_EQ(hoverText->text, "交谈") << name;
        sim.input().Tap(Key::Q);
        sim.Step(3);
        ReadDialog(talk);
        EXPECT_TRUE(customer->DidOrder()) << name;
        const auto order = customer->dayOrders[std::size_t(day)].orderItems;
        for (const Customer::OrderedItem& wanted : order) Hand(*customer, wanted);
        ReadDialog(talk + 1);
        return customer;
    }
    // What the customer asked for, made as the kitchen makes it, handed over as a throw lands.
    void Hand(Customer& customer, const Customer::OrderedItem& wanted) {
        const bool bun = wanted.objectID == 0 || wanted.objectID == 1;
        SceneObject* item =
            Spawn(*LoadTemplate(bun ? "Bun" : "Cup"), customer.transform().position() + glm::vec3(0, 3, 0),
                  glm::quat(1, 0, 0, 0));
        ASSERT_NE(item, nullptr);
        item->GetComponent<GrabObject>()->grabObjectID = wanted.objectID;
        if (Bun* made = item->GetComponent<Bun>()) {
            made->meatType = MeatType::Done;
            made->hasCheddar = wanted.wantCheddar;
            made->hasLettuce = wanted.wantLettuce;
            made->hasKetchup = wanted.wantKetchup;
            made->hasMustard = wanted.wantMustard;
        }
        sim.Step();
        customer.OnTriggerEntry(*item->GetComponent<Collider>());
        sim.Step(3);
    }

    // The night's last customer is done; the clock ends it and the next one begins.
    void EndTheNight(int nextDay) {
        ASSERT_TRUE(sim.RunUntil([&] { return Raised("Clock"); }, 20.0f)) << "the clock rings";
        raised.clear();
        ASSERT_TRUE(WalkTo(2.0f, -0.9f));
        LookAt(Find("Kiosk/Clock")->transform().position());
        sim.input().Tap(Key::Q);
        sim.Step(3);
        EXPECT_EQ(sim.preferences().GetInt(PreferenceKey::currentDay, -1), nextDay);
        ASSERT_TRUE(sim.RunUntil([] { return PlayerController::blockGlobal; }, 2.0f));
        ASSERT_TRUE(sim.RunUntil([] { return !PlayerController::blockGlobal; }, 20.0f))
            << "the next night begins";
        EXPECT_EQ(GameManager::instance->currentDay, nextDay);
    }

    void OpenTheGift() {
        SceneObject* gift = Find("Kiosk/Gift");
        ASSERT_TRUE(sim.RunUntil([&] { return gift->activeInHierarchy(); }, 3.0f))
            << "阿杰's box is on the counter";
        ASSERT_TRUE(WalkTo(-1.1f, 1.0f));
        LookAt(gift->transform().position() + glm::vec3(0, 0.08f, 0));
        sim.input().Tap(Key::Q);
        sim.Step(3);
        EXPECT_TRUE(Raised("GiftBomb"));
        ASSERT_TRUE(sim.RunUntil([&] { return Raised("EndCredit"); }, 2.0f));
    }
    // The credits end in a reload: a fresh kiosk with its own managers, behind the main menu.
    void BackAtTheMainMenu() {
        const ReactionController* endedIn = ReactionController::instance.get();
        ASSERT_TRUE(sim.RunUntil(
            [&] {
                return ReactionController::instance && ReactionController::instance.get() != endedIn &&
                       ButtonCalling("StartTheGame");
            },
            120.0f))
            << "the credits roll and the main menu is back";
        sim.Step(60);  // the menu fades in
    }

    float arrivedAt = 0.0f;

    std::size_t Plays(const std::string& clip) {
        const auto& played = sim.engine().Find<AudioDevice>()->played();
        return std::size_t(
            std::ranges::count_if(played, [&](const PlayedSound& s) { return s.clip == clip; }));
    }

    // The phone rings; the player walks over and answers it, and reads the call to its end.
    void AnswerPhone(int expectedDialog) {
        ASSERT_TRUE(sim.RunUntil([&] { return phone->canInteract; }, 10.0f)) << "the phone rings";
        ASSERT_TRUE(WalkTo(-1.9f, -0.6f));
        LookAt(phone->transform().position());
        sim.input().Tap(Key::Q);
        sim.Step(3);
        ReadDialog(expectedDialog);
    }
};

// Night 2: the woman's closing line ends, and a second later the power fails: every lamp it feeds
// is out, their glass dark and the ambient light low, while the fuse box's indicator keeps
// glowing and the box can now be pressed (before, it could not). The player's thought about the
// box shows. Pressed in the dark, the box brings every lamp back, the owner calls with dialog 43
// and the next customer comes.
TEST_F(Nights, ThePowerFailsOnTheSecondNightAndTheFuseBoxBringsItBack) {
    AtNight(1, 1);
    EXPECT_FALSE(fuseBox->canInteract) << "nothing to switch on while the lights burn";
    ASSERT_TRUE(All(PowerLamps(), true));
    const float litAmbient = Find<RenderSettings>("World")->ambientIntensity;
    MeshRenderer* counterLamp = Find<MeshRenderer>("Kiosk/CounterLamp");
    const auto litGlass = counterLamp->materials;

    Raise("dialog8");
    ASSERT_TRUE(sim.RunUntil([&] { return Raised("TurnOffLights"); }, 2.0f));
    sim.Step(2);
    EXPECT_TRUE(All(PowerLamps(), false));
    EXPECT_LT(Find<RenderSettings>("World")->ambientIntensity, litAmbient * 0.5f);
    EXPECT_NE(counterLamp->materials, litGlass) << "the bulb's glass goes dark";
    EXPECT_TRUE(Find<Light>("Kiosk/ElectricBox/Lamp/Glow")->enabled()) << "the indicator glows on";
    EXPECT_TRUE(fuseBox->canInteract);
    ReadDialog(44);
    if (pictures) {
        ASSERT_TRUE(WalkTo(0.0f, 0.2f));
        LookAt(fuseBox->transform().position());
        Picture(std::string(pictures) + "/dark.png");
    }

    const int customerBefore = GameManager::instance->currentCustomer;
    PressFuseBox();
    EXPECT_TRUE(Raised("TurnOnLights1"));
    EXPECT_TRUE(All(PowerLamps(), true));
    EXPECT_EQ(Find<RenderSettings>("World")->ambientIntensity, litAmbient);
    EXPECT_EQ(counterLamp->materials, litGlass);
    EXPECT_FALSE(fuseBox->canInteract) << "pressed once, the box is done";
    EXPECT_FALSE(fuseBox->gameEnded);

    AnswerPhone(43);
    ASSERT_TRUE(
        sim.RunUntil([&] { return GameManager::instance->currentCustomer == customerBefore + 1; }, 10.0f))
        << "the next customer is called";
    EXPECT_TRUE(
        sim.RunUntil([] { return CustomersController::instance->GetCurrentCustomer() != nullptr; }, 20.0f))
        << "and comes";
}

// Night 3's end: the last customer's list runs out ("EndGame"): the power fails and the fuse box
// is set to end the game. Pressed, it raises the lights of day 2, the lights and the cut-scene in
// that order; the lights come back, the owner's last call (dialog 45) rings, the gift is on the
// counter, and opening it rolls the credits and brings back the main menu. The night stored
// stays the last one.
TEST_F(Nights, TheLastNightEndsAtTheFuseBoxWithTheCallTheGiftAndTheCredits) {
    AtNight(2, 3);
    sim.preferences().SetInt(PreferenceKey::currentDay, 2);
    CustomersController::instance->NextCustomer();
    ASSERT_TRUE(Raised("EndGame"));
    sim.Step(3);
    EXPECT_TRUE(All(PowerLamps(), false));
    EXPECT_TRUE(fuseBox->gameEnded && fuseBox->canInteract);
    ReadDialog(44);

    raised.clear();
    PressFuseBox();
    const std::vector<std::string> lightsThenCutscene{"TurnOnLights2", "TurnOnLights", "EndGameCutscene"};
    EXPECT_TRUE(std::ranges::search(raised, lightsThenCutscene)) << ::testing::PrintToString(raised);
    sim.Step(3);
    EXPECT_TRUE(All(PowerLamps(), true));

    AnswerPhone(45);
    ASSERT_NO_FATAL_FAILURE(OpenTheGift());
    ASSERT_NO_FATAL_FAILURE(BackAtTheMainMenu());
    EXPECT_EQ(sim.preferences().GetInt(PreferenceKey::currentDay, -1), 2);
}

// Each night starts with the kitchen as stocked as the first: the clock ends the night, and while
// the next-day screen is black the loose items are replaced by a fresh set, so a patty left on
// the grill and an item carried off are gone and every item of the set is back in its place.
TEST_F(Nights, EveryNightStartsWithAFreshlyStockedKitchen) {
    SceneObject* firstSet = GameManager::instance->currentGrabObjects.get();
    ASSERT_NE(firstSet, nullptr);
    const std::size_t items = firstSet->transform().children().size();
    const glm::vec3 cupAt = Find("Kiosk/Items/CounterCup")->transform().position();

    Ref<GrabObject> patty = TakeFromBox("PattyBox");
    ASSERT_TRUE(patty);
    const glm::vec3 grill = Find("Kitchen/Grill")->transform().position();
    DropAt({grill.x, 1.26f, grill.z - 0.1f}, 0.05f);
    Ref<GrabObject> cup = Take("Kiosk/Items/CounterCup");
    ASSERT_TRUE(cup);
    ASSERT_TRUE(WalkTo(0.0f, -1.0f));
    sim.input().Tap(Key::L);
    sim.Step(30);

    Raise("Clock");
    sim.Step(3);
    ASSERT_TRUE(WalkTo(2.0f, -0.9f));
    LookAt(Find("Kiosk/Clock")->transform().position());
    sim.input().Tap(Key::Q);
    ASSERT_TRUE(sim.RunUntil([&] { return Raised("TurnOffMusic"); }, 10.0f));
    sim.Step(3);

    EXPECT_FALSE(patty) << "the patty left on the grill is gone";
    EXPECT_FALSE(cup) << "the cup carried off is gone";
    SceneObject* freshSet = GameManager::instance->currentGrabObjects.get();
    ASSERT_NE(freshSet, nullptr);
    EXPECT_NE(freshSet, firstSet);
    EXPECT_EQ(freshSet->transform().children().size(), items);
    EXPECT_LT(glm::distance(Find("Kiosk/Items/CounterCup")->transform().position(), cupAt), 0.01f)
        << "a fresh cup stands where the first one stood";
    ASSERT_TRUE(sim.RunUntil([] { return !PlayerController::blockGlobal; }, 15.0f))
        << "the second night begins";
    EXPECT_EQ(GameManager::instance->currentDay, 1);
}

// The whole story, night by night, as a player meets it: every customer in the story's order,
// talked to and served what it asked for (made in code here: the kitchen's own scenarios cook),
// and each fixed point where the story leaves the usual flow: the phone's call, the woman's note
// and the strip light, the blackout and the fuse box with the owner's call, the figure among the
// pines, the boy running off to the rattling back door, 阿杰 staying at the window until the
// player looks back at him, the street lamp going out, the ending at the fuse box, the gift and
// the credits; then Continue resumes at the stored night.
TEST_F(Nights, EveryNightRunsAsTheStoryHasIt) {
    AnswerPhone(0);
    Serve("Trucker", 3);
    Customer* woman = Serve("RaincoatWoman", 1);
    ASSERT_NE(woman, nullptr);
    const float womanLeft = Now();
    ASSERT_TRUE(sim.RunUntil([&] { return Find("Kiosk/WindowNote")->activeSelf(); }, 3.0f)) << "阿杰's note";
    EXPECT_FALSE(Find<Light>("Kiosk/StripLight")->enabled()) << "the strip light has given out";
    EXPECT_TRUE(sim.RunUntil([&] { return FromTheWindow(*woman) > 1.0f; }, 5.0f)) << "she leaves";
    Serve("Student", 5);
    // Called 25 s after she has gone, then the usual pause of 8 s at least and the walk.
    EXPECT_GE(arrivedAt - womanLeft, 33.0f);
    Serve("Courier", 9);
    EndTheNight(1);

    Serve("Trucker", 11);
    EXPECT_TRUE(sim.RunUntil([&] { return Find("Kiosk/Scares/PinesFigure")->activeSelf(); }, 5.0f))
        << "a figure among the pines";
    Serve("RaincoatWoman", 7);
    ASSERT_TRUE(sim.RunUntil([&] { return Raised("TurnOffLights"); }, 3.0f));
    ReadDialog(44);
    EXPECT_EQ(GameManager::instance->currentCustomer, 1) << "nobody comes in the dark";
    PressFuseBox();
    EXPECT_TRUE(Find<Light>("Kiosk/CounterLamp/Light")->enabled());
    EXPECT_FALSE(Find<Light>("Kiosk/StripLight")->enabled()) << "the power is back, the dead tube stays dead";
    AnswerPhone(43);
    Serve("Boy", 13);
    Serve("Courier", 17);
    EndTheNight(2);

    Serve("Trucker", 21);
    const auto rattles = Plays("sounds/door_rattle");  // the back door may have rattled already
    Serve("Boy", 15);
    EXPECT_TRUE(sim.RunUntil([&] { return Plays("sounds/door_rattle") > rattles; }, 3.0f))
        << "the back door rattles";
    LookAt(Find("Kiosk/Scares/ShadowGuy")->transform().position());
    EXPECT_TRUE(sim.RunUntil([&] { return Raised("ShadowGuySeen"); }, 2.0f))
        << "the shadow under the lamp, armed";
    Customer* ajie = Serve("NightWorker", 19);
    ASSERT_NE(ajie, nullptr);
    sim.Step(120);
    EXPECT_LT(FromTheWindow(*ajie), 0.3f) << "he stays at the window";
    LookAt({0.0f, 1.6f, -2.0f});  // away, to the back wall
    ASSERT_TRUE(sim.RunUntil([&] { return Raised("NightWorkerLookedAway"); }, 2.0f));
    LookAt(ajie->headRotate->transform().position());
    ASSERT_TRUE(sim.RunUntil([&] { return Raised("NightWorkerStare"); }, 2.0f))
        << "looked at again, the scare";
    const Ref<Customer> gone = ajie;
    EXPECT_TRUE(sim.RunUntil([&] { return !gone; }, 7.0f)) << "6 s later he is gone";
    Serve("RaincoatWoman", 30);
    EXPECT_TRUE(sim.RunUntil([&] { return !Find<Light>("Outside/LampPost/Light")->enabled(); }, 2.0f))
        << "the street lamp goes out";
    ASSERT_TRUE(sim.RunUntil([&] { return Raised("EndGame"); }, 7.0f));
    ReadDialog(44);
    PressFuseBox();
    AnswerPhone(45);
    ASSERT_NO_FATAL_FAILURE(OpenTheGift());
    ASSERT_NO_FATAL_FAILURE(BackAtTheMainMenu());
    EXPECT_EQ(sim.preferences().GetInt(PreferenceKey::currentDay, -1), 2);

    Button* continueGame = ButtonCalling("ContinueGame");
    ASSERT_TRUE(continueGame && continueGame->object().activeInHierarchy()) << "a night is stored";
    const glm::vec4 rect = continueGame->object().GetComponent<UiRect>()->pixelRect();
    sim.input().Click({rect.x + rect.z / 2, rect.y + rect.w / 2});
    ASSERT_TRUE(sim.RunUntil([] { return !PlayerController::blockGlobal; }, 15.0f));
    EXPECT_EQ(GameManager::instance->currentDay, 2);
    EXPECT_TRUE(sim.RunUntil(
        [] {
            const Customer* c = CustomersController::instance->GetCurrentCustomer();
            return c && c->object().name() == "Trucker";
        },
        10.0f))
        << "the third night's first customer";
}

}  // namespace
}  // namespace ng
