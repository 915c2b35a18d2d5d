/*
 * Bursts a cut package: it hides itself, releases each piece from its centre at a random tilt,
 * plays the puff and break sound, then destroys itself after a short delay.
 */
#include "kitchen/ExplodeGrabObj.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kitchen/Release.h"

namespace ng {

void ExplodeGrabObj::CutVirtual() {
    object().SetActive(false);
    if (Collider* collider = object().GetComponent<Collider>()) collider->SetEnabled(false);
    const glm::vec3 centre = transform().position();
    bool puffReleased = false;
    for (const Ref<GrabObject>& piece : allExplodePieces) {
        GrabObject* item = piece.get();
        if (!item) continue;
        item->object().SetActive(true);
        item->transform().SetEulerAngles(
            {Random::Range(0.0f, kMaxTilt), Random::Range(0.0f, kMaxTilt), Random::Range(0.0f, kMaxTilt)});
        ReleaseFromPackage(*item, centre, explosionForce);
        if (ParticleSystem* puff = cutParticle.get()) {
            // Unparented so that the puff is not destroyed along with the package.
            puff->transform().SetParent(nullptr, true);
            puff->Play(true);
            puffReleased = true;
        }
    }
    // Once free of the package the puff belongs to no one: it goes when its last particle has.
    if (puffReleased) {
        ParticleSystem& puff = *cutParticle;
        // Emission time plus the longest particle lifetime covers the last particle. If no piece
        // was released, the puff was never detached and needs no removal of its own.
        object().scene().Destroy(&puff.object(), puff.duration + puff.startLifetime.max);
    }
    PlayBreakSound();
    object().scene().Destroy(&object(), kVanishDelay);
}

}  // namespace ng
