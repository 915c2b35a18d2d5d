/*
 * Builds a burger or hot dog on the bun held at the station. The first bun to touch becomes the
 * base; each later item is checked against the base's ID and what its Bun already records. A
 * fitting item is placed on the base, recorded in the Bun, and may change the bun's blend shapes.
 * Meat has to come first, since cheese and lettuce both require it.
 */
#include "kitchen/CraftingStation.h"

#include "core/ItemId.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kitchen/Bun.h"
#include "kitchen/Meat.h"
#include "player/GrabObject.h"

namespace ng {

namespace {
// Adds to the current weight, so toppings stack in either order; a missing mesh is skipped.
void AddBlendShapeWeight(SkinnedMeshRenderer* mesh, int index, float weight) {
    if (mesh) mesh->SetBlendShapeWeight(index, mesh->GetBlendShapeWeight(index) + weight);
}
void SetBlendShapeWeight(SkinnedMeshRenderer* mesh, int index, float weight) {
    if (mesh) mesh->SetBlendShapeWeight(index, weight);
}
}  // namespace

void CraftingStation::OnTriggerOrCollision(GrabObject* tempGrabObj) {
    TriggerObject::OnTriggerOrCollision(tempGrabObj);
    GrabObject* base = currentCraftingObj.get();
    // The base can report contact with its own station and must not be treated as an ingredient.
    if (base && tempGrabObj == base) return;
    const int id = tempGrabObj->grabObjectID;
    Transform* place = bunPos ? &bunPos->transform() : nullptr;

    // Taking a base.
    if ((id == ItemId::BurgerBun || id == ItemId::HotdogBun) && !base) {
        currentCraftingObj = tempGrabObj;
        if (RigidBody* body = tempGrabObj->getMyRb()) body->SetKinematic(true);
        tempGrabObj->Equip(place, true);
        tempGrabObj->ResetScale();
        return;
    }
    Bun* bun = base ? base->object().GetComponent<Bun>() : nullptr;
    // The steps below read and write the Bun's records, so an empty place or a base without a Bun
    // component stops here.
    if (!bun) return;
    SkinnedMeshRenderer* bunMesh = bun->bunSkinMesh.get();
    const int baseId = base->grabObjectID;
    const bool hasMeat = bun->meatType != Bun::MeatType::None;

    // The meat of the bun's kind, first.
    if (!hasMeat && ((id == ItemId::BurgerPatty && baseId == ItemId::BurgerBun) ||
                     (id == ItemId::Sausage && baseId == ItemId::HotdogBun))) {
        tempGrabObj->SetOnPlace(place, base, true);
        if (baseId == ItemId::BurgerBun) {
            base->SetInteractableName("汉堡");
            // Meat sets the weight to 35, then cheese and lettuce add 14 each: 35 + 14 + 14 = 63
            // for a full burger.
            SetBlendShapeWeight(bunMesh, 1, kBurgerClosedByMeat);
        } else {
            base->SetInteractableName("热狗面包");
            SetBlendShapeWeight(bunMesh, 0, 0.0f);
        }
        // A type other than None is what unlocks the toppings and blocks a second piece of meat.
        if (const Meat* meat = tempGrabObj->object().GetComponent<Meat>())
            bun->meatType = meat->GetMeatType();
        base->GetChildMeshes();
        return;
    }
    // Cheese, on a burger bun that holds meat.
    if (id == ItemId::CheeseSlice && !bun->hasCheddar && baseId == ItemId::BurgerBun && hasMeat) {
        bun->hasCheddar = true;
        tempGrabObj->SetOnPlace(place, base, true);
        SetBlendShapeWeight(tempGrabObj->object().GetComponentInChildren<SkinnedMeshRenderer>(true), 0,
                            kCheeseDraped);
        AddBlendShapeWeight(bunMesh, 1, kBurgerClosedByTopping);
        base->GetChildMeshes();
        return;
    }
    // Lettuce, on either bun once it holds meat; a hot-dog bun shows its own lettuce instead.
    if (id == ItemId::Lettuce && !bun->hasLettuce && hasMeat) {
        bun->hasLettuce = true;
        if (baseId == ItemId::HotdogBun && bun->lettuceObj)
            tempGrabObj->SetHelpLettuceObj(bun->lettuceObj.get());
        tempGrabObj->SetOnPlace(place, base, true);
        if (baseId == ItemId::BurgerBun) AddBlendShapeWeight(bunMesh, 1, kBurgerClosedByTopping);
        base->GetChildMeshes();
        return;
    }
    base->GetChildMeshes();
}

void CraftingStation::OnGrabObjEquipped(GrabObject* tempGrabObj) {
    TriggerObject::OnGrabObjEquipped(tempGrabObj);
    GrabObject* base = currentCraftingObj.get();
    // Only picking up the base itself frees the place for another bun; the ingredients stay with
    // the base.
    if (!base || tempGrabObj != base) return;
    base->ResetScale();
    currentCraftingObj.reset();
}

}  // namespace ng
