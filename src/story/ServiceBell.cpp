/*
 * A press and a collision both end in BellRing, which raises one reaction; the collision's details
 * are not used.
 */
#include "story/ServiceBell.h"

#include "core/ReactionId.h"
#include "story/ReactionController.h"

namespace ng {

void ServiceBell::BellRing() {
    ReactionController::Invoke(ReactionId::ServiceBellSound);
}

void ServiceBell::OnCollisionEntry(const Collision& collision) {
    (void)collision;
    BellRing();
}

}  // namespace ng
