#include "kitchen/Grill.h"

#include "core/ItemId.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "kitchen/Burger.h"
#include "kitchen/Hotdog.h"
#include "player/GrabObject.h"

namespace ng {

namespace {
// The meat the grill cooks: sausages and patties only, by item ID. The grab object is normally the
// meat itself; the grill asks every step, so the object's other components are searched only
// when it is not.
template <class T>
T* MeatOf(GrabObject* item) {
    if (T* meat = dynamic_cast<T*>(item)) return meat;
    return item->object().GetComponent<T>();
}

Meat* GrillableMeat(GrabObject* item) {
    if (item->grabObjectID == ItemId::Sausage) return MeatOf<Hotdog>(item);
    if (item->grabObjectID == ItemId::BurgerPatty) return MeatOf<Burger>(item);
    return nullptr;
}
}  // namespace

void Grill::OnTriggerOrCollision(GrabObject* tempGrabObj) {
    TriggerObject::OnTriggerOrCollision(tempGrabObj);
    if (Meat* meat = GrillableMeat(tempGrabObj)) meat->AddCookValue(Time::fixedDeltaTime() * grillSpeed);
}

void Grill::OnTriggerExitEvent(GrabObject* tempGrabObj) {
    TriggerObject::OnTriggerExitEvent(tempGrabObj);
    if (Meat* meat = GrillableMeat(tempGrabObj)) meat->StopSizzle();
}

}  // namespace ng
