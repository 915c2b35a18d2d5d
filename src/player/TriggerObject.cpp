/*
 * Turns physics callbacks into the hooks that derived classes override. Entry, stay and collision
 * pass through LooseGrabObjectOn and end in OnTriggerOrCollision; exit uses the same filter and
 * ends in OnTriggerExitEvent. Equip events come by another path, the player's onGrabObjEquip.
 */
#include "player/TriggerObject.h"

#include "core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "player/GrabObject.h"
#include "player/PlayerController.h"

namespace ng {

void TriggerObject::SecondStart() {
    Interactable::SecondStart();
    // The player instance must exist by now, as this is where the subscription is made.
    if (PlayerController* player = PlayerController::instance.get())
        player->onGrabObjEquip.Add(this, [this](GrabObject* grabbed) { OnGrabObjEquipped(grabbed); });
    // The start step has just put us on the interactable layer; out of the ray's reach instead.
    if (!isClickable) object().SetLayer(Layer::Default);
}

GrabObject* TriggerObject::LooseGrabObjectOn(SceneObject* other) const {
    if (!canInteract || !other) return nullptr;
    GrabObject* grabObject = other->GetComponent<GrabObject>();
    if (!grabObject) return nullptr;
    // Without a player nothing can be in hand, so the object counts as loose.
    const PlayerController* player = PlayerController::instance.get();
    if (player && player->isCurrentGrabObject(grabObject)) return nullptr;
    return grabObject;
}

void TriggerObject::OnTriggerEntry(Collider& other) {
    if (GrabObject* grabObject = LooseGrabObjectOn(&other.object())) OnTriggerOrCollision(grabObject);
}

// Repeating the entry reaction lets an item carried in by hand trigger once it is released inside.
void TriggerObject::OnTriggerStay(Collider& other) {
    if (GrabObject* grabObject = LooseGrabObjectOn(&other.object())) OnTriggerOrCollision(grabObject);
}

void TriggerObject::OnCollisionEntry(const Collision& collision) {
    if (GrabObject* grabObject = LooseGrabObjectOn(collision.object)) OnTriggerOrCollision(grabObject);
}

// An item carried out in the player's hand gives no exit event.
void TriggerObject::OnTriggerExit(Collider& other) {
    Log::Info(other.object().name(), &other.object());
    if (GrabObject* grabObject = LooseGrabObjectOn(&other.object())) OnTriggerExitEvent(grabObject);
}

}  // namespace ng
