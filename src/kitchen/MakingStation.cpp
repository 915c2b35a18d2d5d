/*
 * Collects a burger bun, a hot-dog bun and a sausage and fuses them into one hot dog. Each
 * arriving item goes through isPosFreeWithID and SetObj; the sausage closes the station and
 * schedules MakeHotdog. The finished item takes over the middle slot, and equipping whatever that
 * slot holds empties and reopens the station.
 */
#include "kitchen/MakingStation.h"

#include "core/ItemId.h"
#include "core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "player/GrabObject.h"

namespace ng {

namespace {
// These are indices into objectPositions, and their order is also the filling order.
constexpr int kBurgerBunSlot = 0;
constexpr int kHotdogBunSlot = 1;
constexpr int kSausageSlot = 2;
constexpr glm::vec3 kHotdogSize{0.37f, 0.17f, 0.218f};
constexpr glm::vec3 kHotdogCenter{0.0f, -0.015f, 0.0f};
}  // namespace

void MakingStation::OnTriggerOrCollision(GrabObject* tempGrabObj) {
    TriggerObject::OnTriggerOrCollision(tempGrabObj);
    if (!canMake) return;
    const int id = tempGrabObj->grabObjectID;
    if (isPosFreeWithID(kBurgerBunSlot) && id == ItemId::BurgerBun) SetObj(tempGrabObj, kBurgerBunSlot);
    if (isPosFreeWithID(kHotdogBunSlot) && id == ItemId::HotdogBun) {
        SetObj(tempGrabObj, kHotdogBunSlot);
        return;
    }
    if (isPosFreeWithID(kSausageSlot) && id == ItemId::Sausage) {
        SetObj(tempGrabObj, kSausageSlot);
        // Stays false until the middle slot's object is equipped, so nothing can be added during
        // the delay or while the finished hot dog lies there.
        canMake = false;
        CallLater("MakeHotdog", kMakeDelay);
    }
}

// For the sausage slot, index 2, this is true only when slot 2 is empty and slots 0 and 1 are both
// filled. An index beyond the list counts as not free, so a short list is never overrun.
bool MakingStation::isPosFreeWithID(int index) const {
    if (index >= int(objectPositions.size()) || objectPositions[std::size_t(index)].grabObjOnPos)
        return false;
    for (int before = 0; before < index; ++before)
        if (!objectPositions[std::size_t(before)].grabObjOnPos) return false;
    return true;
}

// Expects an index already accepted by isPosFreeWithID, as it does no range check itself. A slot
// without a position object equips the item with no parent.
void MakingStation::SetObj(GrabObject* tempGrabObj, int index) {
    ObjectPosition& slot = objectPositions[std::size_t(index)];
    tempGrabObj->DisableGrabObject();
    tempGrabObj->SetMeshesLayer(Layer::Default);
    slot.grabObjOnPos = tempGrabObj;
    tempGrabObj->Equip(slot.objectPos ? &slot.objectPos->transform() : nullptr, true);
}

void MakingStation::ClearAll() {
    for (ObjectPosition& slot : objectPositions) slot.grabObjOnPos.reset();
}

void MakingStation::MakeHotdog() {
    if (objectPositions.size() <= std::size_t(kSausageSlot)) return;
    GrabObject* middle = objectPositions[kHotdogBunSlot].grabObjOnPos.get();
    // If the slots were emptied during the delay, there is nothing left to join.
    if (!middle) return;
    const RigidBody* middleBody = middle->getMyRb();

    SceneObject* hotdog = object().scene().CreateObject("CompleteHotdog");
    hotdog->transform().SetPosition(middle->transform().position());
    auto* grabObject = hotdog->AddComponent<GrabObject>();
    grabObject->grabObjectID = ItemId::HotDog;
    grabObject->throwForce = kHotdogThrowForce;
    grabObject->interactableName = "热狗";
    auto* body = hotdog->AddComponent<RigidBody>();
    body->SetMass(kHotdogMass);
    // The new body takes its damping, interpolation and collision mode from the hot-dog bun, whose
    // own body is destroyed further down.
    if (middleBody) {
        body->SetDrag(middleBody->drag());
        body->SetAngularDrag(middleBody->angularDrag());
        body->SetInterpolation(middleBody->interpolation());
        body->SetCollisionDetectionMode(middleBody->collisionDetectionMode());
    }
    body->SetUseGravity(false);
    body->SetKinematic(false);
    // Without gravity and with every axis frozen, the hot dog rests on the station although it is
    // not kinematic.
    body->SetConstraints(RigidBody::FreezeAll);
    auto* collider = hotdog->AddComponent<BoxCollider>();
    collider->SetSize(kHotdogSize);
    collider->SetCenter(kHotdogCenter);

    for (ObjectPosition& slot : objectPositions)
        if (GrabObject* part = slot.grabObjOnPos.get())
            part->transform().SetParent(&hotdog->transform(), true);
    Scene& scene = object().scene();
    // The parts stay as children for their looks, but lose their grab object, body and collider,
    // so that the hot dog is picked up and collides as one item.
    for (ObjectPosition& slot : objectPositions) {
        GrabObject* part = slot.grabObjOnPos.get();
        if (!part) continue;
        SceneObject& partObject = part->object();
        if (RigidBody* partBody = partObject.GetComponent<RigidBody>()) scene.Destroy(partBody);
        if (Collider* partCollider = partObject.GetComponent<Collider>()) scene.Destroy(partCollider);
        scene.Destroy(part);
    }
    // OnGrabObjEquipped compares against this slot, so without this line taking the hot dog would
    // not reopen the station.
    objectPositions[kHotdogBunSlot].grabObjOnPos = grabObject;
}

void MakingStation::OnGrabObjEquipped(GrabObject* tempGrabObj) {
    TriggerObject::OnGrabObjEquipped(tempGrabObj);
    if (objectPositions.size() <= std::size_t(kHotdogBunSlot)) return;
    if (tempGrabObj && tempGrabObj == objectPositions[kHotdogBunSlot].grabObjOnPos.get()) {
        canMake = true;
        ClearAll();
    }
}

}  // namespace ng
