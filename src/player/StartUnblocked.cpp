/*
 * Clears the shared PlayerController::blockGlobal flag when the component starts.
 */
#include "player/StartUnblocked.h"

#include "player/PlayerController.h"

namespace ng {

void StartUnblocked::OnStart() {
    PlayerController::blockGlobal = false;
}

}  // namespace ng
