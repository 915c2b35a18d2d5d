#pragma once
// Writes its dithering values into the profile's Dithering record every frame.
#include "postfx/Dithering.h"
#include "postfx/EffectController.h"

namespace ng {

class DitheringController : public EffectController {
  public:
    Dithering* dithering = nullptr;  // the profile's record, once found
    int patternIndex = 0;
    float ditherThreshold = 1.0f;
    float ditherStrength = 1.0f;
    float ditherScale = 2.0f;

  protected:
    void SetParams() override;
};

}  // namespace ng
