/*
 * Runs the day's queue of customers from the counters held in GameManager. SpawnCustomer reads the
 * counters and creates the customer they point at, while NextCustomer advances them and either
 * schedules that spawn or raises the reaction that closes the day or the game. At most one
 * customer is tracked at a time, and spawning removes the tracked one first.
 */
#include "shift/CustomersController.h"

#include "core/ReactionId.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "shift/Customer.h"
#include "shift/GameManager.h"
#include "story/ReactionController.h"

namespace ng {

void CustomersController::Day::Describe(RecordFields<Day>& f) {
    f("customerTemplates", &Day::customerTemplates, bounds::kCustomersPerDay);
}

void CustomersController::OnCreate() {
    SceneInstance<CustomersController>::OnCreate();
    // Lets story code reach this controller through the CustomerQueue interface.
    CustomerQueue::SetCurrent(this);
}

void CustomersController::SpawnCustomer() {
    // The previous customer goes even if the checks below then refuse to spawn a new one. Passing
    // false leaves other pending delayed calls alone.
    DestroyCurrentCustomer(false);
    const GameManager* manager = GameManager::instance.get();
    if (!manager || !startPos) return;
    const int day = manager->currentDay, customer = manager->currentCustomer;
    // The signs are tested before the casts, because a negative counter would turn into a huge
    // unsigned index.
    if (day < 0 || std::size_t(day) >= days.size() || customer < 0 ||
        std::size_t(customer) >= days[day].customerTemplates.size() ||
        !days[day].customerTemplates[customer]) {
        Log::Error("No customer " + std::to_string(customer) + " on day " + std::to_string(day) + ".",
                   &object());
        return;
    }
    SceneObject* copy = Spawn(*days[day].customerTemplates[customer], startPos->transform().position(),
                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    currentCustomer = copy ? copy->GetComponent<Customer>() : nullptr;
    if (Customer* spawned = currentCustomer.get(); spawned && kioskPos)
        spawned->UpdateDestination(&kioskPos->transform());
}

void CustomersController::NextCustomer() {
    GameManager* manager = GameManager::instance.get();
    if (!manager) return;
    manager->currentCustomer += 1;
    const int day = manager->currentDay;
    const std::size_t count =
        day >= 0 && std::size_t(day) < days.size() ? days[day].customerTemplates.size() : 0;
    // The counter is already advanced here: with 3 customers, going from 1 to 2 schedules the last
    // one, and going from 2 to 3 ends the day. An unknown day counts 0 customers.
    if (std::size_t(manager->currentCustomer) < count) {
        CallLater("SpawnCustomer", Random::Range(kMinNextCustomerDelay, kMaxNextCustomerDelay));
        return;
    }
    if (day >= kLastDay) {
        Log::Info("<color=green>Game over!</color>", &object());
        ReactionController::Invoke(ReactionId::EndGame);
    } else {
        ReactionController::Invoke(ReactionId::Clock);
    }
}

// Leaves the counter as it is, so the same customer index is used when the call fires.
void CustomersController::ForceSpawnNextCustomer(float delay) {
    CallLater("SpawnCustomer", delay);
}

void CustomersController::DestroyCurrentCustomer(bool andCancelInvoke) {
    if (Customer* customer = currentCustomer.get()) object().scene().Destroy(&customer->object());
    currentCustomer.reset();
    if (andCancelInvoke) CancelCallsLater();
}

int CustomersController::CurrentCustomerID() const {
    const Customer* customer = currentCustomer.get();
    return customer ? customer->customerID : -1;
}

}  // namespace ng
