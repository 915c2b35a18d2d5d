// The coffee machine: cup and capsule in either order, power, the brewing sequence and the lid.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/animation/Animator.h"
#include "kitchen/CoffeeStation.h"
#include "kitchen/Cup.h"
#include "story/ReactionController.h"

namespace ng::test {
namespace {

// Runs a coffee station through whole brews in simulated time and checks what it shows and holds
// at chosen moments. The fixture wires a machine and a separate capsule slot, and its helpers drop
// a cup, capsule or lid into a trigger volume and step the world so that the station can react.
// Brewing starts once cup, capsule and power are all there, whichever comes last. From then on the
// tests advance the clock by the stage lengths, so a changed stage moves the checkpoints too.
constexpr glm::vec3 kCupPlace{1.0f, 0.6f, 1.0f};
// The two volumes are 0.6 wide and their centres lie 2 apart in x, so an item dropped into one
// cannot touch the other.
constexpr glm::vec3 kSlot{-1.0f, 0.6f, 1.0f};
// From the sequence's start until the lid can go on: 0.3 + 1 + 0.3 + 8 + 1 s and a frame a step.
constexpr float kBrewSeconds = 10.7f;

// Members are initialised in declaration order, and light and capsule are parented to machine, so
// machine has to stay above them.
struct CoffeeMachine : KitchenFixture {
    CoffeeStation* machine = Station<CoffeeStation>("Machine", kCupPlace);
    CoffeeCapsule* slot = Station<CoffeeCapsule>("Slot", kSlot);
    SceneObject* light = Holder(machine->object(), "GreenLight");
    SceneObject* capsule = Holder(machine->object(), "FakeCapsule");
    Animator* stream = nullptr;
    ParticleSystem* steam = nullptr;

    CoffeeMachine() {
        machine->cupPos = Holder(machine->object(), "CupPos");
        machine->capsuleStartPos = Holder(machine->object(), "CapsuleStart", {0, 0.2f, 0});
        machine->capsuleEndPos = Holder(machine->object(), "CapsuleEnd", {0, 0.2f, -0.1f});
        machine->greenLight = light;
        machine->fakeCapsuleObj = capsule;
        SceneObject* pour = Holder(machine->object(), "Stream");
        stream = pour->AddComponent<Animator>();
        stream->states = {{"CoffeeAnimPour", nullptr, 1}, {"CoffeePourEnd", nullptr, 1}};
        machine->coffeePourObj = stream;
        steam = Holder(machine->object(), "Steam")->AddComponent<ParticleSystem>();
        // Off at the start, so that an emitter found playing later was started by the station.
        steam->playOnAwake = false;
        machine->steamParticle = steam;
        // Hidden first, so that the later activeSelf checks show what the machine itself switched
        // on.
        for (SceneObject* o : {light, capsule, pour}) o->SetActive(false);
        slot->coffeeStation = machine;
        Object("Reactions", {0, 0, 0})->AddComponent<ReactionController>();
        Step();
    }
    Cup* MakeCup() {
        Cup* cup = Drop<Cup>("Cup", ItemId::EmptyCup, kCupPlace);
        SceneObject* liquid = Object("Coffee", {0, 0, 0}, &cup->transform());
        auto* skin = liquid->AddComponent<SkinnedMeshRenderer>();
        skin->mesh = ContentMesh("meshes/coffee_liquid.json");
        cup->liquidMesh = skin;
        cup->lidPosition = Object("LidPos", {0, 0.06f, 0}, &cup->transform());
        cup->fakeCoffeeParticle =
            Object("Spill", {0, 0, 0}, &cup->transform())->AddComponent<ParticleSystem>();
        // The liquid, lid point and emitter are attached before these steps, because the station
        // can take the cup during them.
        Step(3);
        return cup;
    }
    // Returns a Ref because the slot destroys a capsule it accepts. The Ref then reads as false,
    // while a refused capsule still reads as true.
    Ref<GrabObject> Capsule() {
        Ref<GrabObject> item = Drop("Capsule", ItemId::CoffeeCapsule, kSlot);
        Step(3);
        return item;
    }
    // The lid starts at y 0.8, still inside the cup's volume, which reaches from 0.3 to 0.9.
    GrabObject* Lid() {
        GrabObject* lid = Drop("Lid", ItemId::CupLid, kCupPlace + glm::vec3(0, 0.2f, 0));
        Step(3);
        return lid;
    }
    float Fill(Cup* cup) const { return cup->liquidMesh->GetBlendShapeWeight(0); }
};

TEST_F(CoffeeMachine, BrewsInEitherOrderAndTheLidMakesACoffee) {
    // Both passes share one machine, so the first has to leave it empty for the second.
    for (bool capsuleFirst : {true, false}) {
        SCOPED_TRACE(capsuleFirst ? "capsule first" : "cup first");
        Ref<GrabObject> pod;
        Cup* cup = nullptr;
        if (capsuleFirst) {
            pod = Capsule();
            EXPECT_FALSE(pod) << "the slot takes the capsule";
            EXPECT_TRUE(capsule->activeSelf());
            EXPECT_FALSE(machine->isBrewing());
            cup = MakeCup();
        } else {
            cup = MakeCup();
            EXPECT_FALSE(machine->isBrewing());
            pod = Capsule();
        }
        EXPECT_EQ(machine->currentCraftingObj.get(), cup);
        EXPECT_FALSE(cup->canInteract) << "not while it is being filled";
        EXPECT_TRUE(machine->isBrewing());

        sim.ClearLog();
        // The stages before the fill take 0.3 + 1 + 0.3 = 1.6 s, so this lands about 0.1 s into
        // the pour.
        Seconds(1.7f);  // the capsule has slid in, the stream is on
        EXPECT_TRUE(sim.LogContains("CoffeeSoundPlay")) << "the machine's sound is the scene's answer";
        EXPECT_TRUE(light->activeSelf());
        EXPECT_FALSE(capsule->activeSelf());
        EXPECT_TRUE(stream->object().activeSelf());
        EXPECT_EQ(stream->currentState(), "CoffeeAnimPour");
        EXPECT_TRUE(steam->isPlaying());
        // Now 5.7 s in, which is 4.1 s of the 8 s fill or about 51 of 100. The tolerance of 3
        // equals 0.24 s of pouring.
        Seconds(4.0f);
        EXPECT_NEAR(Fill(cup), 50.0f, 3.0f);

        GrabObject* early = Lid();
        EXPECT_FALSE(Placed(early)) << "no lid during the fill";
        // Moved out of the volume, or this lid could be taken when the fill ends, ahead of the one
        // dropped below.
        early->transform().SetPosition({-2, 0.1f, -2});

        Seconds(kBrewSeconds - 5.7f);
        EXPECT_FALSE(machine->isBrewing());
        EXPECT_TRUE(machine->isPoured());
        EXPECT_FLOAT_EQ(Fill(cup), 100.0f);
        EXPECT_FALSE(light->activeSelf());
        EXPECT_FALSE(stream->object().activeSelf());

        GrabObject* lid = Lid();
        EXPECT_TRUE(Placed(lid));
        EXPECT_EQ(lid->transform().parent(), &cup->lidPosition->transform());
        EXPECT_EQ(cup->grabObjectID, ItemId::Coffee);
        EXPECT_EQ(cup->interactableName, "咖啡");
        EXPECT_TRUE(cup->canInteract);
        EXPECT_TRUE(cup->breakable);
        EXPECT_EQ(cup->breakParticle.get(), cup->fakeCoffeeParticle.get());
        EXPECT_FALSE(machine->alreadyHasCoffeeCapsule());

        player->EquipGrabObj(cup);
        EXPECT_FALSE(machine->currentCraftingObj) << "the place is free again";
        cup->Throw(false, false);
        player->SetGrabObj(nullptr);
        // The lid hangs below the cup by now, so both leave the scene and the next pass finds a
        // free place.
        scene.DestroyImmediately(&cup->object());
        Step();
    }
}

TEST_F(CoffeeMachine, WithoutPowerNothingHappensUntilItComesBack) {
    machine->SetPower(false);
    Cup* cup = MakeCup();
    Capsule();
    // A running brew would be 1.4 s into the fill by now, at about 17 of 100, so a weight of 0
    // proves that it has not begun.
    Seconds(3.0f);
    EXPECT_FALSE(machine->isBrewing());
    EXPECT_FLOAT_EQ(Fill(cup), 0.0f);
    machine->SetPower(true);
    // Checked without a step in between: SetPower itself starts the waiting brew.
    EXPECT_TRUE(machine->isBrewing());
    Seconds(kBrewSeconds);
    EXPECT_TRUE(machine->isPoured());

    // Power back again with the cup full: the fill is shown again from the start.
    machine->SetPower(true);
    // The weight stood at 100 before power returned, so a value below 10 can only come from a fill
    // that started over.
    Seconds(2.0f);
    EXPECT_LT(Fill(cup), 10.0f);
}

TEST_F(CoffeeMachine, ASecondCapsuleAndAPlainItemOfTheCupsIdAreRefused) {
    Capsule();
    Ref<GrabObject> second = Capsule();
    EXPECT_TRUE(second) << "one capsule at a time";
    // A plain GrabObject with the cup's id: the id alone is not enough, the station needs an
    // actual Cup.
    GrabObject* plain = Drop("NotACup", ItemId::EmptyCup, kCupPlace);
    Step(3);
    EXPECT_FALSE(Placed(plain));
    EXPECT_FALSE(machine->currentCraftingObj);
}

TEST_F(CoffeeMachine, PressingTheMachineOnlyLogs) {
    machine->isClickable = true;
    sim.ClearLog();
    machine->Press();
    EXPECT_TRUE(sim.LogContains("Make coffee"));
    EXPECT_FALSE(machine->isBrewing());
}

}  // namespace
}  // namespace ng::test
