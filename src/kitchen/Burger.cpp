/*
 * Supplies the patty's cooked and burned names and materials; without ItemAssets both materials
 * are null.
 */
#include "kitchen/Burger.h"

#include "core/ItemAssets.h"

namespace ng {

Meat::CookedLook Burger::Look() const {
    const ItemAssets* assets = ItemAssets::instance.get();
    return {"煮熟的汉堡肉", "烧焦的汉堡肉", assets ? assets->cookedBurgerMat : nullptr,
            assets ? assets->burnedBurgerMat : nullptr};
}

}  // namespace ng
