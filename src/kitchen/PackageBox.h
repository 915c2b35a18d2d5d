#pragma once
// A box of items (buns, patties, sausages, cheese, lettuce, cups, lids, capsules): each press
// hands the player a fresh copy of the item template of its package ID.
#include "engine/core/Ref.h"
#include "player/Interactable.h"

namespace ng {

class SceneObject;

class PackageBox : public Interactable {
  public:
    int packageID = 0;  // index into the game manager's allObjects
    Ref<SceneObject> spawnPos;

  protected:
    void PressVirtual() override;
};

}  // namespace ng
