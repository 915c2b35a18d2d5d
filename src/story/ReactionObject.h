#pragma once
// Answers reactions: each authored entry names a reaction ID (matched exactly, case-sensitive),
// a delay in seconds of game time and the listener list to run then. Several entries may answer
// one ID. Besides the entries, it offers listener lists a few story steps of its own.
#include <string>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"

namespace ng {

class Transform;

class ReactionObject : public Component {
  public:
    struct ReactionEvent {
        std::string reactionID;
        float delay = 0.0f;
        ListenerList<> reactionEvent;
        static void Describe(RecordFields<ReactionEvent>& f);
    };

    std::vector<ReactionEvent> allReactions;

    // Subscribes to the scene's reaction controller (once; a second call adds nothing).
    void SetupReactionObject();

    // For authored listener lists.
    void ForceInvokeReactionWithID(const std::string& reactionId);
    void StartDialog(int index);
    void FocusOnTransform(Transform* focusPoint);
    void NextCustomer(float delay);
    void NextCustomerReal();

  private:
    void ReactionInvokedWithId(const std::string& reactionId);

    bool subscribed_ = false;
};

}  // namespace ng
