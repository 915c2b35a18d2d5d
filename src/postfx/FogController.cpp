/*
 * Copies its fog fields over the record's values. The default colour here has alpha 0 where the
 * record's has 1, so a controller left at its defaults writes a fog that covers nothing.
 */
#include "postfx/FogController.h"

namespace ng {

void FogController::SetParams() {
    if (!Record(fog)) return;
    fog->fogDensity.value = fogDensity;
    fog->fogDistance.value = fogDistance;
    fog->fogNear.value = fogNear;
    fog->fogFar.value = fogFar;
    fog->fogAltScale.value = fogAltScale;
    fog->fogThinning.value = fogThinning;
    fog->noiseScale.value = noiseScale;
    fog->noiseStrength.value = noiseStrength;
    fog->fogColor.value = fogColor;
}

}  // namespace ng
