#include "kitchen/Grill.h"

#include "core/ItemId.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "kitchen/Burger.h"
#include "kitchen/Hotdog.h"
#include "player/GrabObject.h"

namespace ng {

namespace {
// The meat the grill cooks: sausages and patties only, by item ID.
Meat* GrillableMeat(GrabObject* item) {
    if (item->grabObjectID == ItemId::Sausage) return item->object().GetComponent<Hotdog>();
    if (item->grabObjectID == ItemId::BurgerPatty) return item->object().GetComponent<Burger>();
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
