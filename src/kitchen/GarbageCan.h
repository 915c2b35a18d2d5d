#pragma once
// The bins: anything dropped into them is gone. The garbage can makes a sound; the trash can
// swallows silently.
#include "engine/core/Ref.h"
#include "player/TriggerObject.h"

namespace ng {

class AudioObject;

class GarbageCan : public TriggerObject {
  public:
    Ref<AudioObject> trashAudioObject;

  protected:
    void OnTriggerOrCollision(GrabObject* tempGrabObj) override;
};

class TrashCan : public TriggerObject {
  protected:
    void OnTriggerOrCollision(GrabObject* tempGrabObj) override;
};

}  // namespace ng
