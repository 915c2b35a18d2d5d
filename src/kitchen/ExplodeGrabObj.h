#pragma once
// A package that bursts into pieces when cut: the hidden pieces appear and fly apart, with a
// puff of the cut particle and the break sound.
#include <vector>

#include "engine/core/Ref.h"
#include "player/GrabObject.h"

namespace ng {

class ExplodeGrabObj : public GrabObject {
  public:
    static constexpr float kVanishDelay = 0.2f;
    static constexpr float kMaxTilt = 35.0f;  // degrees, each axis, of a released piece

    std::vector<Ref<GrabObject>> allExplodePieces;  // inactive until the burst
    float explosionForce = 0.4f;
    Ref<ParticleSystem> cutParticle;

  protected:
    void CutVirtual() override;
};

}  // namespace ng
