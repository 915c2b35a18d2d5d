#pragma once
// Pixelation: the picture is cut into `widthPixelation` x `heightPixelation` blocks of one colour
// each, and every channel keeps `colorPrecision` levels.
#include "engine/render/Volume.h"

namespace ng {

class Pixelation : public VolumeComponent {
  public:
    VolumeParameter<float> widthPixelation{this, "widthPixelation", 512.0f, bounds::kPixelBlocks};
    VolumeParameter<float> heightPixelation{this, "heightPixelation", 512.0f, bounds::kPixelBlocks};
    VolumeParameter<float> colorPrecision{this, "colorPrecision", 32.0f, bounds::kColorLevels};
};

}  // namespace ng
