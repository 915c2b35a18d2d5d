/*
 * Hears the IDs raised through the controller, compares them with its own entries and hands the
 * matching lists back to the controller to run after their delay. The other methods are thin calls
 * for those lists to use, and each does nothing when its target is absent.
 */
#include "story/ReactionObject.h"

#include "player/PlayerController.h"
#include "story/CustomerQueue.h"
#include "story/DialogController.h"
#include "story/ReactionController.h"

namespace ng {

void ReactionObject::ReactionEvent::Describe(RecordFields<ReactionEvent>& f) {
    f("reactionID", &ReactionEvent::reactionID)("delay", &ReactionEvent::delay, bounds::kStoryDelay)(
        "reactionEvent", &ReactionEvent::reactionEvent);
}

void ReactionObject::SetupReactionObject() {
    ReactionController* controller = ReactionController::instance.get();
    // With no controller the flag stays false, so a later call can still subscribe. A second
    // subscription would schedule each answer twice.
    if (!controller || subscribed_) return;
    subscribed_ = true;
    controller->reactionEvent.Add(this, [this](const std::string& id) { ReactionInvokedWithId(id); });
}

void ReactionObject::ReactionInvokedWithId(const std::string& reactionId) {
    ReactionController* controller = ReactionController::instance.get();
    if (!controller) return;
    // The loop does not stop at the first match: two entries for one ID with delays 0 and 1.5 are
    // both scheduled, each with its own wait.
    for (const ReactionEvent& entry : allReactions)
        if (entry.reactionID == reactionId) controller->ScheduleAnswer(entry.reactionEvent, entry.delay);
}

// Goes through the broadcast, so other subscribed objects answer as well as this one.
void ReactionObject::ForceInvokeReactionWithID(const std::string& reactionId) {
    ReactionController::Invoke(reactionId);
}

void ReactionObject::StartDialog(int index) {
    if (DialogController* dialog = DialogController::instance.get()) dialog->StartDialog(index, false, true);
}

void ReactionObject::FocusOnTransform(Transform* focusPoint) {
    if (PlayerController* player = PlayerController::instance.get())
        player->FocusAndRelease(focusPoint, 0.15f);
}

void ReactionObject::NextCustomer(float delay) {
    if (CustomerQueue* customers = CustomerQueue::current()) customers->ForceSpawnNextCustomer(delay);
}

void ReactionObject::NextCustomerReal() {
    if (CustomerQueue* customers = CustomerQueue::current()) customers->NextCustomer();
}

}  // namespace ng
