#pragma once
// Ordered dithering: each colour channel is cut to a few levels, and a Bayer matrix decides per
// pixel whether it rounds up or down, so flat and smooth areas break into the matrix's pattern.
#include "engine/render/Volume.h"

namespace ng {

class Dithering : public VolumeComponent {
  public:
    // 0: 2 x 2, 1: 4 x 4, 2: 8 x 8, 3: 16 x 16.
    VolumeParameter<int> patternIndex{this, "patternIndex", 0, bounds::kDitherPattern};
    // Steps per channel between black and full brightness (1: each channel on or off).
    VolumeParameter<float> ditherThreshold{this, "ditherThreshold", 512.0f, bounds::kDitherSteps};
    // 0 keeps the picture, 1 shows only the dithered colours.
    VolumeParameter<float> ditherStrength{this, "ditherStrength", 1.0f, bounds::kEffectShare};
    // Screen pixels per matrix cell.
    VolumeParameter<float> ditherScale{this, "ditherScale", 2.0f, bounds::kDitherScale};
};

}  // namespace ng
