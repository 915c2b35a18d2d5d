#pragma once
// The grill: a trigger volume that cooks the patties and sausages lying in it, every physics
// step, and silences them when they leave.
#include "player/TriggerObject.h"

namespace ng {

class Grill : public TriggerObject {
  public:
    float grillSpeed = 2.0f;  // cook value per second of physics time

  protected:
    void OnTriggerOrCollision(GrabObject* tempGrabObj) override;
    void OnTriggerExitEvent(GrabObject* tempGrabObj) override;
};

}  // namespace ng
