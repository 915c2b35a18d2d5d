#pragma once
// The shadow figure: a scare that, a moment after it is seen, bursts into dark particles and is
// gone. The burst is scheduled whether or not the reaction fired, so a figure seen from too far
// (or outside its box) still vanishes, silently.
#include "engine/core/Ref.h"
#include "scares/JumpScareObject.h"

namespace ng {

class ParticleSystem;

class ShadowGuy : public JumpScareObject {
  public:
    static constexpr float kBurstDelay = 0.15f;  // seconds from being seen to the burst

    bool invokeWhenSeen = true;
    Ref<ParticleSystem> shadowParticles;  // a child of the figure until it plays

    void InvokeReaction(bool invokeReaction) override;
    // Leaves the particles behind, playing, and hides the figure.
    void Explode();
    // Shows the figure again, armed.
    void ReturnToNormal();
};

}  // namespace ng
