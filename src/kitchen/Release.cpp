#include "kitchen/Release.h"

#include "core/ItemAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/GrabObject.h"

namespace ng {

void ReleaseFromPackage(GrabObject& item, const glm::vec3& centre, float explosionForce) {
    const ItemAssets* assets = ItemAssets::instance.get();
    SceneObject* looseItems = assets ? assets->currentGrabObjects.get() : nullptr;
    item.transform().SetParent(looseItems ? &looseItems->transform() : nullptr, true);
    if (Collider* collider = item.object().GetComponent<Collider>()) collider->SetEnabled(true);
    if (RigidBody* body = item.getMyRb()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
        // No fall-off; the centre lowered by the force itself for the direction, so it flies up.
        body->AddExplosionForce(explosionForce, centre, 0.0f, explosionForce);
    }
}

}  // namespace ng
