#pragma once
// The broadcast of the game's scripting: a component raises a named reaction and every
// subscribed reaction object answers the entries authored for that ID. The reaction objects
// below `reactionObjectHolder` subscribe when the controller starts; customers subscribe their
// own when they are spawned. The answers run on this controller, so they outlive the reaction
// object that scheduled them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

namespace ng {

class ReactionController : public SceneInstance<ReactionController> {
  public:
    using ReactionEvent = ListenerList<std::string>;

    ReactionEvent reactionEvent;            // one listener per subscribed reaction object
    Ref<SceneObject> reactionObjectHolder;  // the level's reaction objects, at any depth below

    void OnStart() override;

    void InvokeReaction(const std::string& reactionId);
    // Raises through the scene's controller, if there is one.
    static void Invoke(const std::string& reactionId);

    // Runs `eventToInvoke` once after `delay` seconds of game time (always in a later frame).
    void ScheduleAnswer(ListenerList<> eventToInvoke, float delay);

  private:
    Sequence DelayEvent(ListenerList<> eventToInvoke, float delay);
};

}  // namespace ng
