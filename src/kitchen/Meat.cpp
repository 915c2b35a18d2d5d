/*
 * Advances a piece from Raw through Done to Burned as AddCookValue is called, and keeps its sound,
 * particles, name and material in step. Look and CookedMesh supply what differs between kinds of
 * meat. StopSizzle silences the sound, and the next cooking step brings it back.
 */
#include "kitchen/Meat.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "player/PlayerController.h"

namespace ng {

void Meat::SecondStart() {
    GrabObject::SecondStart();
    // A reference to the subclass's own member, so the assignment below fills that member.
    Ref<MeshRenderer>& mesh = CookedMesh();
    mesh = object().GetComponentInChildren<MeshRenderer>(true);
    // Only the meat itself is outlined, not the sizzle or anything else below it.
    allObjectMeshes.clear();
    if (mesh) allObjectMeshes.push_back(mesh);
    if (AudioSource* sound = sizzlingSound.get())
        sound->pitch += Random::Range(-randomPitchValue, randomPitchValue);
}

void Meat::AddCookValue(float newValue) {
    cookValue += newValue;
    AudioSource* sound = sizzlingSound.get();
    if (sound && !sound->isPlaying()) sound->Play();
    // Set on every step, because StopSizzle leaves the volume at 0.
    if (sound) sound->volume = maxSizzleVolume;
    if (cookValue < kBurnedValue)
        if (ParticleSystem* particles = sizzlingParticle.get()) particles->Play(true);

    // The else allows one stage per step: a raw piece jumping from 90 to 160 becomes Done now and
    // Burned on the next call.
    if (cookValue >= kCookedValue && meatType == Bun::MeatType::Raw) {
        meatType = Bun::MeatType::Done;
        const CookedLook look = Look();
        ShowState(look.doneName, look.doneMaterial);
    } else if (cookValue >= kBurnedValue && meatType == Bun::MeatType::Done) {
        meatType = Bun::MeatType::Burned;
        const CookedLook look = Look();
        ShowState(look.burnedName, look.burnedMaterial);
        // Takes effect from the next step, since this step's volume is already set.
        maxSizzleVolume = kBurnedSizzleVolume;
    }
}

void Meat::ShowState(const char* name, const std::shared_ptr<Material>& material) {
    SetInteractableName(name);
    // The player may be looking at this piece while its name changes.
    if (PlayerController* player = PlayerController::instance.get()) player->UpdateHoverName();
    MeshRenderer* mesh = CookedMesh().get();
    if (mesh && material) mesh->SetSharedMaterial(material);
}

void Meat::PressVirtual() {
    GrabObject::PressVirtual();
    StopSizzle();
}

void Meat::StopSizzle() {
    if (AudioSource* sound = sizzlingSound.get()) {
        sound->volume = 0.0f;
        sound->Stop();
    }
}

}  // namespace ng
