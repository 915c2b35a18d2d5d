/*
 * Chooses how a day opens: by the phone call on day 0, otherwise by spawning directly, which is
 * also the path when no GameManager exists.
 */
#include "shift/StartShift.h"

#include "core/ReactionId.h"
#include "shift/CustomersController.h"
#include "shift/GameManager.h"
#include "story/ReactionController.h"

namespace ng {

void StartShift::BeginDay() {
    const GameManager* manager = GameManager::instance.get();
    if (manager && manager->currentDay == 0) {
        ReactionController::Invoke(ReactionId::PhoneCallStart);
    } else if (CustomersController* customers = CustomersController::instance.get()) {
        customers->SpawnCustomer();
    }
}

}  // namespace ng
