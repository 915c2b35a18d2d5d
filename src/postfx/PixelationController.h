#pragma once
// Writes its pixelation values into the profile's Pixelation record every frame.
#include "postfx/EffectController.h"
#include "postfx/Pixelation.h"

namespace ng {

class PixelationController : public EffectController {
  public:
    Pixelation* pixelation = nullptr;  // the profile's record, once found
    float widthPixelation = 512.0f;
    float heightPixelation = 256.0f;
    float colorPrecision = 16.0f;

  protected:
    void SetParams() override;
};

}  // namespace ng
