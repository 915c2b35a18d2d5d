/*
 * Runs the coffee machine from cup and capsule to lidded coffee. Cup, capsule and power may come
 * in any order: whichever handler completes the set starts the pouring sequence through
 * SetCanMakeCoffee. The sequence animates the capsule, stream and cup, and sets coffeePoured at
 * its end. That flag lets the lid finish the cup, which clears the capsule and poured flags for
 * the next round.
 */
#include "kitchen/CoffeeStation.h"

#include "audio/AudioController.h"
#include "core/ItemId.h"
#include "core/Layers.h"
#include "core/ReactionId.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimedMove.h"
#include "engine/physics/RigidBody.h"
#include "kitchen/Cup.h"
#include "player/GrabObject.h"
#include "story/ReactionController.h"

namespace ng {

void CoffeeStation::OnTriggerOrCollision(GrabObject* tempGrabObj) {
    TriggerObject::OnTriggerOrCollision(tempGrabObj);
    Cup* cup = currentCraftingObj.get();
    // The cup in place can report contact with its own station; it must not be handled as a new
    // item.
    if (cup && tempGrabObj == cup) return;
    const int id = tempGrabObj->grabObjectID;

    // Taking a cup.
    Cup* newCup = tempGrabObj->object().GetComponent<Cup>();
    if (id == ItemId::EmptyCup && !cup && newCup) {
        currentCraftingObj = newCup;
        if (RigidBody* body = newCup->getMyRb()) body->SetKinematic(true);
        newCup->Equip(cupPos ? &cupPos->transform() : nullptr, true);
        newCup->ResetScale();
        newCup->SetCanInteract(false);  // not while it is being filled
        newCup->SetMeshesLayer(Layer::Interactable);
        // With a capsule already loaded the cup was the missing part. Otherwise SetCoffeeCapsule
        // starts the brewing later.
        if (hasCoffeeCapsule) SetCanMakeCoffee();
        return;
    }
    // Putting the lid on a filled cup.
    if (cup && id == ItemId::CupLid && hasCoffeeCapsule && coffeePoured) {
        tempGrabObj->SetOnPlace(cup->lidPosition ? &cup->lidPosition->transform() : nullptr, cup, false);
        cup->grabObjectID = ItemId::Coffee;
        cup->SetCanInteract(true);
        cup->GetChildMeshes();
        cup->CoffeeCompleted();
        if (SceneObject* light = greenLight.get()) light->SetActive(false);
        // The capsule is spent, so the next cup needs a new one. The finished cup keeps the place
        // until it is picked up.
        hasCoffeeCapsule = false;
        coffeePoured = false;
    }
}

void CoffeeStation::PressVirtual() {
    Log::Info("Make coffee");
}

void CoffeeStation::SetCanMakeCoffee() {
    // Without power nothing starts; SetPower tries again when it comes on. The handle kept here is
    // what isBrewing reads.
    if (hasPower) tempCor = StartSequence(pouringCoffee());
}

void CoffeeStation::SetPower(bool b) {
    hasPower = b;
    if (b && currentCraftingObj && hasCoffeeCapsule) SetCanMakeCoffee();
}

void CoffeeStation::SetCoffeeCapsule(bool b) {
    if (b) {
        // The sequence waits 0.3 s before its slide, which leaves time for the capsule to be put
        // at its start and shown below.
        if (currentCraftingObj) SetCanMakeCoffee();
        if (SceneObject* capsule = fakeCapsuleObj.get()) {
            if (capsuleStartPos) capsule->transform().SetPosition(capsuleStartPos->transform().position());
            capsule->SetActive(true);
        }
    }
    hasCoffeeCapsule = b;
}

void CoffeeStation::OnGrabObjEquipped(GrabObject* tempGrabObj) {
    TriggerObject::OnGrabObjEquipped(tempGrabObj);
    Cup* cup = currentCraftingObj.get();
    // Only picking up the cup in place frees the station; other items are ignored.
    if (!cup || tempGrabObj != cup) return;
    cup->ResetScale();
    currentCraftingObj.reset();
}

Sequence CoffeeStation::pouringCoffee() {
    co_await WaitSeconds(kSettleSeconds);

    const glm::vec3 start = capsuleStartPos ? capsuleStartPos->transform().position() : glm::vec3(0.0f);
    // With no end marker the capsule stays at its start position.
    const glm::vec3 end = capsuleEndPos ? capsuleEndPos->transform().position() : start;
    co_await TimedMove(kSlideSeconds, [&](float t) {
        // The reference is looked up again at each step, since the capsule may be destroyed while
        // the sequence waits.
        if (SceneObject* capsule = fakeCapsuleObj.get())
            capsule->transform().SetPosition(glm::mix(start, end, t));
    });
    co_await WaitSeconds(kSettleSeconds);

    if (SceneObject* light = greenLight.get()) light->SetActive(true);
    if (SceneObject* capsule = fakeCapsuleObj.get()) {
        capsule->transform().SetPosition(end);
        capsule->SetActive(false);
    }
    if (Animator* stream = coffeePourObj.get()) {
        stream->object().SetActive(true);
        stream->Play("CoffeeAnimPour", -1, 0.0f);
    }
    if (ParticleSystem* steam = steamParticle.get()) steam->Play(true);
    ReactionController::Invoke(ReactionId::CoffeeSoundPlay);  // the scene's answer plays the machine

    // The cup in place may vanish meanwhile; the rest of the sequence runs all the same.
    co_await TimedMove(kFillSeconds, [&](float t) {
        // The progress t scales to the fill weight: 0.5 gives 50, and 1 gives the full 100.
        if (Cup* cup = currentCraftingObj.get()) cup->SetCoffeeValue(t * Cup::kFull);
    });
    if (ParticleSystem* steam = steamParticle.get()) steam->Stop(true);
    if (Animator* stream = coffeePourObj.get()) stream->Play("CoffeePourEnd", -1, 0.0f);

    co_await WaitSeconds(kEndSeconds);
    if (Animator* stream = coffeePourObj.get()) stream->object().SetActive(false);
    if (SceneObject* light = greenLight.get()) light->SetActive(false);
    tempCor.reset();
    // Set last, so a lid is accepted only after the whole run: 0.3 + 1 + 0.3 + 8 + 1, about 10.6
    // s.
    coffeePoured = true;
}

void CoffeeCapsule::OnTriggerOrCollision(GrabObject* tempGrabObj) {
    TriggerObject::OnTriggerOrCollision(tempGrabObj);
    CoffeeStation* station = coffeeStation.get();
    if (tempGrabObj->grabObjectID != ItemId::CoffeeCapsule || !station) return;
    // Returning before the Destroy below leaves a second capsule in the world. An accepted one is
    // removed, and the station shows its own capsule instead.
    if (station->alreadyHasCoffeeCapsule()) return;
    station->SetCoffeeCapsule(true);
    if (AudioController* audio = AudioController::instance.get())
        audio->SpawnCombineSoundAtPos(transform().position());
    object().scene().Destroy(&tempGrabObj->object());
}

}  // namespace ng
