#include "shift/ShiftTypes.h"

#include "engine/content/Registry.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "shift/GameManager.h"

namespace ng {

void RegisterShiftTypes(TypeRegistry& registry) {
    registry.Add<ItemAssets>("ItemAssets")
        .Field("allObjects", &ItemAssets::allObjects)
        .Field("cookedHotdogMat", &ItemAssets::cookedHotdogMat)
        .Field("burnedHotdogMat", &ItemAssets::burnedHotdogMat)
        .Field("cookedBurgerMat", &ItemAssets::cookedBurgerMat)
        .Field("burnedBurgerMat", &ItemAssets::burnedBurgerMat)
        .Field("currentGrabObjects", &ItemAssets::currentGrabObjects)
        .Field("grabObjectsTemplate", &ItemAssets::grabObjectsTemplate);

    registry.Add<GameManager, ItemAssets>("GameManager")
        .Field("currentDay", &GameManager::currentDay)
        .Field("currentCustomer", &GameManager::currentCustomer)
        .Field("playerMask", &GameManager::playerMask)
        .Field("coins", &GameManager::coins)
        .Field("startingPos", &GameManager::startingPos)
        .Field("mainMenuPos", &GameManager::mainMenuPos);
}

}  // namespace ng
