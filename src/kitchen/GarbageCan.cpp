/*
 * Destroys whatever touches either bin; GarbageCan first runs the base trigger handling and plays
 * its sound if one is set, while TrashCan does neither.
 */
#include "kitchen/GarbageCan.h"

#include "audio/AudioObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "player/GrabObject.h"

namespace ng {

void GarbageCan::OnTriggerOrCollision(GrabObject* tempGrabObj) {
    TriggerObject::OnTriggerOrCollision(tempGrabObj);
    if (AudioObject* sound = trashAudioObject.get()) sound->PlayAudioOnThisObject();
    object().scene().Destroy(&tempGrabObj->object());
}

void TrashCan::OnTriggerOrCollision(GrabObject* tempGrabObj) {
    object().scene().Destroy(&tempGrabObj->object());
}

}  // namespace ng
