/*
 * Runs the squeeze from start to stop. StartUseVirtual sets startedUsing, UseVirtual then pours
 * and turns the bottle, and StopUsing resets sound, particles, offset and flag. Letting go and
 * throwing both end in StopUsing.
 */
#include "kitchen/SauceBottle.h"

#include "core/ItemId.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Angles.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "kitchen/Bun.h"
#include "player/PlayerController.h"

namespace ng {

void SauceBottle::StartUseVirtual() {
    GrabObject::StartUseVirtual();
    if (ParticleSystem* particles = sauceParticle.get()) particles->Play(true);
    startedUsing = true;
    SetDragOffset(offsetPos);
}

void SauceBottle::UseVirtual() {
    GrabObject::UseVirtual();
    // After a throw has ended the squeeze, further use calls pour nothing until use starts anew.
    if (!startedUsing) return;
    const PlayerController* player = PlayerController::instance.get();
    SceneObject* target = player ? player->ShootRay() : nullptr;
    SetSqueezeVolume(kSqueezeVolume);
    Bun* bun = target ? target->GetComponent<Bun>() : nullptr;
    // A bun without meat takes no sauce, though the bottle still streams and sounds.
    const bool bunTakesSauce =
        bun && (bun->grabObjectID == ItemId::BurgerBun || bun->grabObjectID == ItemId::HotdogBun) &&
        bun->meatType != Bun::MeatType::None;
    if (bunTakesSauce) {
        if (grabObjectID == ItemId::MustardBottle) bun->AddMustardValue();
        if (grabObjectID == ItemId::KetchupBottle) bun->AddKetchupValue();
    }
    // Leftover spin would work against the turn set below.
    if (RigidBody* body = getMyRb()) body->SetAngularVelocity(glm::vec3(0.0f));
    // Covers a share of the remaining angle each call: at 60 frames per second 15 / 60 = 0.25, a
    // quarter, so the turn slows as it nears the pose.
    transform().SetLocalEulerAngles(
        AngleLerp(transform().localEulerAngles(), goodAngleTest, moveSpeed * Time::deltaTime()));
}

void SauceBottle::StopUseVirtual() {
    GrabObject::StopUseVirtual();
    // Once a throw has cleared the flag, a later stop does not replace the thrown bottle's spin
    // with the random one.
    if (!startedUsing) return;
    StopUsing();
    if (RigidBody* body = getMyRb())
        body->SetAngularVelocity({Random::Range(-randomTorqueValue, randomTorqueValue),
                                  Random::Range(-randomTorqueValue, randomTorqueValue),
                                  Random::Range(-randomTorqueValue, randomTorqueValue)});
}

void SauceBottle::Throw(bool addForce, bool addTorque) {
    GrabObject::Throw(addForce, addTorque);
    StopUsing();
}

// Does not look at startedUsing, so it can run on a bottle that is not squeezing, as Throw does.
void SauceBottle::StopUsing() {
    SetSqueezeVolume(0.0f);
    startedUsing = false;
    SetDragOffset(glm::vec3(0.0f));
    if (ParticleSystem* particles = sauceParticle.get()) {
        // Stop ends the emission, and Clear removes the drops already in the air.
        particles->Stop(true);
        particles->Clear(true);
    }
}

void SauceBottle::SetSqueezeVolume(float volume) {
    if (AudioSource* sound = bottleSqueezeSound.get()) sound->volume = volume;
}

// Halfway from 350 to 10 degrees is 0, not 180.
glm::vec3 SauceBottle::AngleLerp(const glm::vec3& start, const glm::vec3& finish, float t) {
    return LerpAngles(start, finish, t);
}

}  // namespace ng
