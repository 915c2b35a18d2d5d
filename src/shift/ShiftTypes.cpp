#include "shift/ShiftTypes.h"

#include "engine/content/Registry.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "shift/GameManager.h"

namespace ng {

void RegisterShiftTypes(TypeRegistry& registry) {
    registry.Add<GameManager>("GameManager")
        .Field("currentDay", &GameManager::currentDay)
        .Field("currentCustomer", &GameManager::currentCustomer)
        .Field("playerMask", &GameManager::playerMask)
        .Field("allObjects", &GameManager::allObjects)
        .Field("coins", &GameManager::coins)
        .Field("cookedHotdogMat", &GameManager::cookedHotdogMat)
        .Field("burnedHotdogMat", &GameManager::burnedHotdogMat)
        .Field("cookedBurgerMat", &GameManager::cookedBurgerMat)
        .Field("burnedBurgerMat", &GameManager::burnedBurgerMat)
        .Field("startingPos", &GameManager::startingPos)
        .Field("mainMenuPos", &GameManager::mainMenuPos)
        .Field("currentGrabObjects", &GameManager::currentGrabObjects)
        .Field("grabObjectsTemplate", &GameManager::grabObjectsTemplate);
}

}  // namespace ng
