/*
 * While switched on, copies its fields over the record's values, so a direct edit to those values
 * lasts until the next copy.
 */
#include "postfx/DitheringController.h"

namespace ng {

void DitheringController::SetParams() {
    if (!Record(dithering)) return;
    dithering->patternIndex.value = patternIndex;
    dithering->ditherThreshold.value = ditherThreshold;
    dithering->ditherStrength.value = ditherStrength;
    dithering->ditherScale.value = ditherScale;
}

}  // namespace ng
