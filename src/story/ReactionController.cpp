/*
 * Subscribes the reaction objects below the holder, passes each raised ID to the listeners, and
 * runs their delayed answers as sequences of its own.
 */
#include "story/ReactionController.h"

#include "engine/core/Log.h"
#include "story/ReactionObject.h"

namespace ng {

void ReactionController::OnStart() {
    SceneObject* holder = reactionObjectHolder.get();
    if (!holder) return;
    for (ReactionObject* reactionObject : holder->GetComponentsInChildren<ReactionObject>(true))
        reactionObject->SetupReactionObject();
}

void ReactionController::InvokeReaction(const std::string& reactionId) {
    Log::Info("<color=green>Reaction with id = " + reactionId + " invoked!</color>");
    reactionEvent.Invoke(reactionId);
}

// Without a controller in the scene this does nothing, so callers need no check.
void ReactionController::Invoke(const std::string& reactionId) {
    if (ReactionController* controller = instance.get()) controller->InvokeReaction(reactionId);
}

void ReactionController::ScheduleAnswer(ListenerList<> eventToInvoke, float delay) {
    StartSequence(DelayEvent(std::move(eventToInvoke), delay));
}

// The list is taken by value because a coroutine keeps its parameters across the wait, where a
// reference could dangle.
Sequence ReactionController::DelayEvent(ListenerList<> eventToInvoke, float delay) {
    co_await WaitSeconds(delay);
    eventToInvoke.Invoke();
}

}  // namespace ng
