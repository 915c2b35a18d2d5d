#pragma once
// The single global manager of the shift: the day and customer counters and the scene-wide
// references (player positions, the coins on the counter, the container of loose items and the
// kitchen's item assets).
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"

namespace ng {

class Material;
class Template;

class GameManager : public SceneInstance<GameManager> {
  public:
    int currentDay = 0;       // index of the day being played, from 0
    int currentCustomer = 0;  // index of the current customer in the day's list
    LayerMask playerMask = 0;
    std::vector<std::shared_ptr<const Template>> allObjects;  // item templates, by package ID
    Ref<SceneObject> coins;
    std::shared_ptr<Material> cookedHotdogMat;
    std::shared_ptr<Material> burnedHotdogMat;
    std::shared_ptr<Material> cookedBurgerMat;
    std::shared_ptr<Material> burnedBurgerMat;
    Ref<SceneObject> startingPos;  // where a day starts
    Ref<SceneObject> mainMenuPos;  // the view behind the main menu
    // Loose items live under it; thrown items are re-parented to it.
    Ref<SceneObject> currentGrabObjects;
    std::shared_ptr<const Template> grabObjectsTemplate;
};

}  // namespace ng
