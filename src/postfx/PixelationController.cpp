/*
 * Copies its fields over the record's values; the defaults here, 512 x 256 blocks and 16 levels,
 * replace the record's 512 x 512 and 32.
 */
#include "postfx/PixelationController.h"

namespace ng {

void PixelationController::SetParams() {
    if (!Record(pixelation)) return;
    pixelation->widthPixelation.value = widthPixelation;
    pixelation->heightPixelation.value = heightPixelation;
    pixelation->colorPrecision.value = colorPrecision;
}

}  // namespace ng
