#pragma once
// The single global manager of the shift: the day and customer counters and the scene-wide
// references (player positions, the coins on the counter, the container of loose items and the
// kitchen's item assets).
#include "core/ItemAssets.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace ng {

// The kitchen's item assets (materials, item templates, loose items) are in ItemAssets.
class GameManager : public ItemAssets {
  public:
    static inline Ref<GameManager> instance;

    int currentDay = 0;       // index of the day being played, from 0
    int currentCustomer = 0;  // index of the current customer in the day's list
    LayerMask playerMask = 0;
    Ref<SceneObject> coins;        // the payment on the counter
    Ref<SceneObject> startingPos;  // where a day starts
    Ref<SceneObject> mainMenuPos;  // the view behind the main menu

    // Stored beside the item assets' own instance, which is this same component.
    void OnCreate() override {
        ItemAssets::OnCreate();
        instance = this;
    }

    // The coins appear after `delay` seconds (at once for 0 or less), and the paying customer's
    // last line may then be dismissed.
    void ShowCoins(float delay);
    void ShowCoinInvoke();
    // Replaces the container of loose items by a fresh copy of the full kitchen set.
    void SpawnNewGrabObjects();
};

}  // namespace ng
