/*
 * Describes the shift's components to the type registry, so that their settings and callable
 * operations can be reached by name. Each entry pairs a name with a member, and a type that
 * extends another names its base instead of listing the inherited members again. State that exists
 * only while the game runs, such as the customer being tracked, is left out.
 */
#include "shift/ShiftTypes.h"

#include "engine/animation/Animator.h"
#include "engine/content/Registry.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "shift/AnimIKHelper.h"
#include "shift/Clock.h"
#include "shift/Customer.h"
#include "shift/CustomerLook.h"
#include "shift/CustomersController.h"
#include "shift/ElectricBox.h"
#include "shift/GameManager.h"

namespace ng {

// The strings are independent of the C++ identifiers: renaming a member does not change its
// string, and changing a string breaks whatever refers to the old name.
void RegisterShiftTypes(TypeRegistry& registry) {
    registry.Add<ItemAssets>("ItemAssets")
        .Field("allObjects", &ItemAssets::allObjects)
        .Field("cookedHotdogMat", &ItemAssets::cookedHotdogMat)
        .Field("burnedHotdogMat", &ItemAssets::burnedHotdogMat)
        .Field("cookedBurgerMat", &ItemAssets::cookedBurgerMat)
        .Field("burnedBurgerMat", &ItemAssets::burnedBurgerMat)
        .Field("currentGrabObjects", &ItemAssets::currentGrabObjects)
        .Field("grabObjectsTemplate", &ItemAssets::grabObjectsTemplate);

    // Naming ItemAssets as the base covers the materials and loose item fields above, so only the
    // shift's own members follow.
    registry.Add<GameManager, ItemAssets>("GameManager")
        .Field("currentDay", &GameManager::currentDay)
        .Field("currentCustomer", &GameManager::currentCustomer)
        .Field("playerMask", &GameManager::playerMask)
        .Field("coins", &GameManager::coins)
        .Field("startingPos", &GameManager::startingPos)
        .Field("mainMenuPos", &GameManager::mainMenuPos)
        .Operation("ShowCoins", &GameManager::ShowCoins)
        .Operation("ShowCoinInvoke", &GameManager::ShowCoinInvoke)
        .Operation("SpawnNewGrabObjects", &GameManager::SpawnNewGrabObjects);

    // Only the number of days is bounded here; the customers within a day get their bound in
    // Day::Describe.
    registry.Add<CustomersController>("CustomersController")
        .Field("startPos", &CustomersController::startPos)
        .Field("kioskPos", &CustomersController::kioskPos)
        .Field("endPos", &CustomersController::endPos)
        .Field("days", &CustomersController::days, bounds::kDays)
        .Operation("SpawnCustomer", &CustomersController::SpawnCustomer)
        .Operation("NextCustomer", &CustomersController::NextCustomer)
        .Operation("ForceSpawnNextCustomer", &CustomersController::ForceSpawnNextCustomer)
        .Operation("DestroyCurrentCustomer", &CustomersController::DestroyCurrentCustomer);

    // Both per-day lists carry the same bound as the controller's days, since all three are
    // indexed by the day. The order progress and head-follow weight are private and not
    // registered.
    registry.Add<Customer, TriggerObject>("Customer")
        .Field("customerID", &Customer::customerID)
        .Field("characterAnimator", &Customer::characterAnimator)
        .Field("headRotate", &Customer::headRotate)
        .Field("dayTextDialogID", &Customer::dayTextDialogID, bounds::kDays)
        .Field("dayOrders", &Customer::dayOrders, bounds::kDays)
        .Field("walkCycleDistance", &Customer::walkCycleDistance, bounds::kWalkCycle)
        .Operation("GoAway", &Customer::GoAway)
        .Operation("KnifeDialog", &Customer::KnifeDialog)
        .Operation("PlayInteractAnim", &Customer::PlayInteractAnim)
        .Operation("DestroyCurrentCustomer", &Customer::DestroyCurrentCustomer);

    // CustomerLook reads these values once, in its OnCreate, and bakes them into vertex colours.
    // Changing one after that does not recolour the body.
    registry.Add<CustomerLook>("CustomerLook")
        .Field("skinColor", &CustomerLook::skinColor)
        .Field("shirtColor", &CustomerLook::shirtColor)
        .Field("pantsColor", &CustomerLook::pantsColor)
        .Field("hairColor", &CustomerLook::hairColor)
        .Field("shoeColor", &CustomerLook::shoeColor)
        .Field("hatColor", &CustomerLook::hatColor)
        .Field("wearsHat", &CustomerLook::wearsHat);

    registry.Add<AnimIKHelper>("AnimIKHelper").Field("customerObj", &AnimIKHelper::customerObj);

    // The alarm animation is exposed as an operation besides the clock's field.
    registry.Add<Clock, Interactable>("Clock")
        .Field("alarmAnim", &Clock::alarmAnim)
        .Operation("PlayClockAnim", &Clock::PlayClockAnim);
    // SetGameEnded sets the same flag as the gameEnded field, so the box can be switched to its
    // final behaviour during play.
    registry.Add<ElectricBox, Interactable>("ElectricBox")
        .Field("gameEnded", &ElectricBox::gameEnded)
        .Field("objectOne", &ElectricBox::objectOne)
        .Field("objectTwo", &ElectricBox::objectTwo)
        .Operation("SetGameEnded", &ElectricBox::SetGameEnded);
}

}  // namespace ng
