/*
 * One press raises two reactions: the blast at once, and the credits through a delayed call to
 * EndCredit.
 */
#include "story/Gift.h"

#include "core/ReactionId.h"
#include "core/ScreenRequests.h"
#include "story/ReactionController.h"

namespace ng {

void Gift::PressVirtual() {
    canInteract = false;
    ReactionController::Invoke(ReactionId::GiftBomb);
    // EndCredit is named by a string here, so renaming the method means changing this text too.
    CallLater("EndCredit", kCreditsDelay);
}

void Gift::EndCredit() {
    ReactionController::Invoke(ReactionId::EndCredit);
    if (ScreenRequests* screens = ScreenRequests::current()) screens->EndCredit();
}

}  // namespace ng
