#pragma once
// The burger station: one place on the counter for a bun. A bun dropped there becomes the base;
// a patty or sausage of its kind, then cheese (burger buns) and lettuce snap into it and become
// part of it. Taking the bun in hand frees the place.
#include "engine/core/Ref.h"
#include "player/TriggerObject.h"

namespace ng {

class SceneObject;

class CraftingStation : public TriggerObject {
  public:
    static constexpr float kBurgerClosedByMeat = 35.0f;  // blend shape 1 of a burger bun
    static constexpr float kBurgerClosedByTopping = 14.0f;
    static constexpr float kCheeseDraped = 62.0f;  // blend shape 0 of the cheese slice

    Ref<GrabObject> currentCraftingObj;  // the base
    Ref<SceneObject> bunPos;

  protected:
    void OnTriggerOrCollision(GrabObject* tempGrabObj) override;
    void OnGrabObjEquipped(GrabObject* tempGrabObj) override;
};

}  // namespace ng
