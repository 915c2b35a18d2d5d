#pragma once
// The hot-dog making station: three slots filled strictly in order, a burger bun, a hot-dog bun
// and a sausage. The third item closes the station, and a moment later the three are joined into
// one new grab object, the complete hot dog (item 3). Taking it in hand empties the slots.
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/core/Ref.h"
#include "player/TriggerObject.h"

namespace ng {

class SceneObject;
class TypeRegistry;

class MakingStation : public TriggerObject {
  public:
    static constexpr float kMakeDelay = 0.3f;
    static constexpr float kHotdogMass = 0.13f;
    static constexpr float kHotdogThrowForce = 60.0f;

    struct ObjectPosition {
        Ref<SceneObject> objectPos;  // where an item lies in this slot
        Ref<GrabObject> grabObjOnPos;
        static void Describe(RecordFields<ObjectPosition>& f) { f("objectPos", &ObjectPosition::objectPos); }
    };

    std::vector<ObjectPosition> objectPositions;

    bool isOpen() const { return canMake; }

  protected:
    void OnTriggerOrCollision(GrabObject* tempGrabObj) override;
    void OnGrabObjEquipped(GrabObject* tempGrabObj) override;

  private:
    friend void RegisterKitchenTypes(TypeRegistry& registry);

    // Slot `index` is empty and every slot before it is filled.
    bool isPosFreeWithID(int index) const;
    void SetObj(GrabObject* tempGrabObj, int index);
    void ClearAll();
    void MakeHotdog();

    bool canMake = true;
};

}  // namespace ng
