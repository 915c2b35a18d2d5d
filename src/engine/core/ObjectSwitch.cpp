/*
 * Switches the target, or its own object once the target is gone.
 */
#include "engine/core/ObjectSwitch.h"

#include "engine/core/SceneObject.h"

namespace ng {

void ObjectSwitch::Set(bool shown) {
    SceneObject* object = target ? target.get() : &this->object();
    object->SetActive(shown);
}

}  // namespace ng
