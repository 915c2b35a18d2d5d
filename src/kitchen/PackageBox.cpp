/*
 * Turns a press on the box into a new item in the player's hand, by spawning the template that
 * packageID selects. A missing asset list, a bad ID or an empty entry makes the press do nothing
 * more.
 */
#include "kitchen/PackageBox.h"

#include "core/ItemAssets.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "player/GrabObject.h"

namespace ng {

void PackageBox::PressVirtual() {
    Interactable::PressVirtual();
    const ItemAssets* assets = ItemAssets::instance.get();
    if (!assets || packageID < 0 || packageID >= int(assets->allObjects.size())) return;
    const Template* item = assets->allObjects[std::size_t(packageID)].get();
    if (!item) return;
    // Without a spawn point the item appears at the box itself.
    const glm::vec3 at = spawnPos ? spawnPos->transform().position() : transform().position();
    SceneObject* looseItems = assets->currentGrabObjects.get();
    SceneObject* copy =
        Spawn(*item, at, glm::quat(1, 0, 0, 0), looseItems ? &looseItems->transform() : nullptr);
    // A template without a grab object is still spawned, but is not put in hand.
    if (GrabObject* grabObject = copy ? copy->GetComponent<GrabObject>() : nullptr)
        grabObject->InstantEquip();
}

}  // namespace ng
