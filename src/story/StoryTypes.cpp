#include "story/StoryTypes.h"

#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Text.h"
#include "story/DialogController.h"
#include "story/ReactionController.h"
#include "story/ReactionObject.h"
#include "story/TriggerBox.h"

namespace ng {

void RegisterStoryTypes(TypeRegistry& registry) {
    registry.Add<ReactionController>("ReactionController")
        .Field("reactionObjectHolder", &ReactionController::reactionObjectHolder)
        .Operation("InvokeReaction", &ReactionController::InvokeReaction);

    registry.Add<ReactionObject>("ReactionObject")
        .Field("allReactions", &ReactionObject::allReactions)
        .Operation("SetupReactionObject", &ReactionObject::SetupReactionObject)
        .Operation("ForceInvokeReactionWithID", &ReactionObject::ForceInvokeReactionWithID)
        .Operation("StartDialog", &ReactionObject::StartDialog)
        .Operation("FocusOnTransform", &ReactionObject::FocusOnTransform)
        .Operation("NextCustomer", &ReactionObject::NextCustomer)
        .Operation("NextCustomerReal", &ReactionObject::NextCustomerReal);

    registry.Add<TriggerBox>("TriggerBox").Field("reactionName", &TriggerBox::reactionName);

    registry.Add<DialogController>("DialogController")
        .Field("dialogTextNormal", &DialogController::dialogTextNormal)
        .Field("dialogPanel", &DialogController::dialogPanel)
        .Field("letterShowSpeed", &DialogController::letterShowSpeed)
        .Field("dialogDoneEvent", &DialogController::dialogDoneEvent)
        .Field("charactersInfo", &DialogController::charactersInfo)
        .Field("allDialogs", &DialogController::allDialogs)
        .Operation("StopDialog", &DialogController::StopDialog);
}

}  // namespace ng
