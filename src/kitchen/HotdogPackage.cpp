/*
 * Keeps the sausages inert while the package is whole and turns them loose when it is cut.
 * SecondStart switches off their colliders and physics, and CutVirtual has ReleaseFromPackage undo
 * both for each one.
 */
#include "kitchen/HotdogPackage.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "kitchen/Release.h"

namespace ng {

void HotdogPackage::SecondStart() {
    GrabObject::SecondStart();
    // Carried inside until the cut: no collider and no physics of their own.
    for (const Ref<GrabObject>& sausage : allHotdogs) {
        GrabObject* item = sausage.get();
        // Empty references in the list are tolerated here and in CutVirtual.
        if (!item) continue;
        if (Collider* collider = item->object().GetComponent<Collider>()) collider->SetEnabled(false);
        if (RigidBody* body = item->getMyRb()) body->SetKinematic(true);
    }
}

void HotdogPackage::CutVirtual() {
    // Goes first, so the sausages do not burst against their own package and the knife's next
    // overlap test no longer finds it.
    if (Collider* collider = object().GetComponent<Collider>()) collider->SetEnabled(false);
    const glm::vec3 centre = transform().position();
    for (const Ref<GrabObject>& sausage : allHotdogs)
        if (GrabObject* item = sausage.get()) ReleaseFromPackage(*item, centre, explosionForce);
    // Hidden at once, while the object itself lives on for another 0.2 seconds.
    object().SetActive(false);
    object().scene().Destroy(&object(), kVanishDelay);
}

}  // namespace ng
