/*
 * Supplies the shared cooking code in Meat with the sausage's shown names and materials; without
 * ItemAssets the materials are null, and ShowState then swaps only the name.
 */
#include "kitchen/Hotdog.h"

#include "core/ItemAssets.h"

namespace ng {

Meat::CookedLook Hotdog::Look() const {
    const ItemAssets* assets = ItemAssets::instance.get();
    return {"煮熟的热狗", "烧焦的热狗", assets ? assets->cookedHotdogMat : nullptr,
            assets ? assets->burnedHotdogMat : nullptr};
}

}  // namespace ng
