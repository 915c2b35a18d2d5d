// The story's fixed points between customers, in the kiosk with the game's own story, played with
// the player's own input in simulated time: the power failing after the woman's second visit and
// the fuse box bringing it back (the owner's call, the next customer), the ending (the box, the
// last call, the gift, the credits and the main menu), and the kitchen restocked for each night.
// The customers' own closing rules are the shift tests'; here their reactions are raised as the
// customers raise them.
//
// With NG_NIGHTS_PICTURES=<folder> in the environment the run is drawn offscreen and dark.png is
// written there: the kiosk in the blackout, the fuse box's indicator glowing on the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "KioskScenario.h"
#include "core/PreferenceKey.h"
#include "engine/app/PreferenceStore.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "player/GrabObject.h"
#include "scares/LightSwitch.h"
#include "shift/CustomersController.h"
#include "shift/ElectricBox.h"
#include "shift/GameManager.h"
#include "story/DialogController.h"
#include "story/Phone.h"
#include "story/ReactionController.h"

namespace ng {
namespace {

const char* PicturesFolder() {
    return std::getenv("NG_NIGHTS_PICTURES");
}

class Nights : private WithPictureWindow, public KioskScenario {
  protected:
    Nights()
        : WithPictureWindow(PicturesFolder() != nullptr), KioskScenario(SimOptions{.window = window.get()}) {}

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
        ASSERT_TRUE(WalkTo(-1.9f, 0.35f));
        LookAt(fuseBox->transform().position());
        EXPECT_EQ(hoverText->text, "打开");
        sim.input().Tap(Key::Q);
        sim.Step(3);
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
    if (PicturesFolder()) {
        ASSERT_TRUE(WalkTo(0.0f, 0.2f));
        LookAt(fuseBox->transform().position());
        Picture(std::string(PicturesFolder()) + "/dark.png");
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
    SceneObject* gift = Find("Kiosk/Gift");
    ASSERT_TRUE(gift && gift->activeInHierarchy()) << "阿杰's box is on the counter";
    ASSERT_TRUE(WalkTo(-1.1f, 1.0f));
    LookAt(gift->transform().position() + glm::vec3(0, 0.08f, 0));
    sim.input().Tap(Key::Q);
    sim.Step(3);
    EXPECT_TRUE(Raised("GiftBomb"));
    ASSERT_TRUE(sim.RunUntil([&] { return Raised("EndCredit"); }, 2.0f));
    // The credits end in a reload: a fresh kiosk with its own managers, behind the main menu.
    const ReactionController* endedIn = ReactionController::instance.get();
    ASSERT_TRUE(sim.RunUntil(
        [&] {
            return ReactionController::instance && ReactionController::instance.get() != endedIn &&
                   ButtonCalling("StartTheGame");
        },
        120.0f))
        << "the credits roll and the main menu is back";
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

}  // namespace
}  // namespace ng
