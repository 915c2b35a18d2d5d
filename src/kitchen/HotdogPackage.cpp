#include "kitchen/HotdogPackage.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kitchen/Release.h"

namespace ng {

void HotdogPackage::CutVirtual() {
    if (Collider* collider = object().GetComponent<Collider>()) collider->SetEnabled(false);
    const glm::vec3 centre = transform().position();
    for (const Ref<GrabObject>& sausage : allHotdogs)
        if (GrabObject* item = sausage.get()) ReleaseFromPackage(*item, centre, explosionForce);
    object().SetActive(false);
    object().scene().Destroy(&object(), kVanishDelay);
}

}  // namespace ng
