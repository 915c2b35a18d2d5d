#pragma once
// Fog from the scene's depth and the world height: it starts at `fogNear`, thickens by
// `fogDensity` every `fogDistance` units and is complete at `fogFar`; it thins above the ground
// over `fogAltScale` units, and the sky counts as `fogThinning` units away, so the fog swallows
// the horizon and clears toward the zenith. Slowly drifting noise of `noiseScale` hundredths of
// a unit stirs it by `noiseStrength`. The colour's alpha is the most the fog can cover.
#include "engine/content/ContentRead.h"
#include "engine/render/Volume.h"

namespace ng {

class Fog : public VolumeComponent {
  public:
    VolumeParameter<float> fogDensity{this, "fogDensity", 1.0f, bounds::kFogDensity};
    VolumeParameter<float> fogDistance{this, "fogDistance", 10.0f, bounds::kFogDistance};
    VolumeParameter<Color> fogColor{this, "fogColor", Color(1.0f, 1.0f, 1.0f, 1.0f), bounds::kEffectShare};
    VolumeParameter<float> fogNear{this, "fogNear", 1.0f, bounds::kFogDistance};
    VolumeParameter<float> fogFar{this, "fogFar", 100.0f, bounds::kFogDistance};
    VolumeParameter<float> fogAltScale{this, "fogAltScale", 10.0f, bounds::kFogDistance};
    VolumeParameter<float> fogThinning{this, "fogThinning", 100.0f, bounds::kFogReach};
    VolumeParameter<float> noiseScale{this, "noiseScale", 100.0f, bounds::kNoiseCell};
    VolumeParameter<float> noiseStrength{this, "noiseStrength", 0.05f, bounds::kEffectShare};
};

}  // namespace ng
