#pragma once
// Writes its fog values into the profile's Fog record every frame.
#include "postfx/EffectController.h"
#include "postfx/Fog.h"

namespace ng {

class FogController : public EffectController {
  public:
    Fog* fog = nullptr;  // the profile's record, once found
    float fogDensity = 1.0f;
    float fogDistance = 10.0f;
    float fogNear = 1.0f;
    float fogFar = 100.0f;
    float fogAltScale = 10.0f;
    float fogThinning = 100.0f;
    float noiseScale = 100.0f;
    float noiseStrength = 0.05f;
    Color fogColor{0.0f, 0.0f, 0.0f, 0.0f};

  protected:
    void SetParams() override;
};

}  // namespace ng
