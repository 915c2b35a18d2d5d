/*
 * Reads a 32-bit layer mask written as a whole number or as a list of layer numbers; anything else
 * is reported and leaves `out` as it was.
 */
#include <string>

#include "engine/content/ContentRead.h"

namespace ng {

void ReadValue(const ContentValue& v, std::uint32_t& out, LoadContext& ctx) {
    // The range is tested first because converting an out-of-range double to an integer is
    // undefined.
    if (v.isNumber() && v.integral && v.number >= 0.0 && v.number <= 4294967295.0) {
        out = std::uint32_t(v.number);
        return;
    }
    if (!v.isArray()) {
        ctx.Error(
            v, "expected a list of layer numbers or a whole-number mask, found " + std::string(v.KindName()));
        return;
    }
    // Collected aside so that a bad item cannot leave `out` half built. [0, 3] gives 1 | 8 = 9, a
    // repeated layer changes nothing, and an empty list gives 0.
    std::uint32_t mask = 0;
    for (const ContentValue& item : v.items) {
        if (!item.isNumber() || !item.integral || item.number < 0.0 || item.number > 31.0) {
            ctx.Error(item, "expected a layer number 0..31");
            return;
        }
        mask |= std::uint32_t(1) << int(item.number);
    }
    out = mask;
}

}  // namespace ng
