/*
 * Extends the base scare with a delayed burst that hides the figure, and with a way to bring it
 * back.
 */
#include "scares/ShadowGuy.h"

#include "engine/animation/ParticleSystem.h"

namespace ng {

void ShadowGuy::InvokeReaction(bool invokeReaction) {
    JumpScareObject::InvokeReaction(invokeReaction);
    if (invokeWhenSeen) CallLater("Explode", kBurstDelay);
}

void ShadowGuy::Explode() {
    if (ParticleSystem* particles = shadowParticles.get()) {
        // Detached first, because hiding the figure would take a child's particles with it.
        particles->transform().SetParent(nullptr, true);
        particles->Play();
    }
    object().SetActive(false);
}

void ShadowGuy::ReturnToNormal() {
    object().SetActive(true);
    // Firing disabled the component as well as marking it fired, so showing the object alone would
    // not arm it.
    ResetObj();
}

}  // namespace ng
