/*
 * Registers the story's component types under string names, so that content can refer to them,
 * their fields and their operations. Field ties a name to a member, in some cases with a bound,
 * and Operation ties a name to a method. Nothing checks these strings against the content at
 * compile time, so a renamed entry must be renamed in the content that uses it too.
 */
#include "story/StoryTypes.h"

#include "audio/AudioObject.h"
#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/widgets/Text.h"
#include "story/Coins.h"
#include "story/Cookbook.h"
#include "story/DialogController.h"
#include "story/Gift.h"
#include "story/Phone.h"
#include "story/ReactionController.h"
#include "story/ReactionObject.h"
#include "story/ServiceBell.h"
#include "story/StickyNote.h"
#include "story/TriggerBox.h"

namespace ng {

void RegisterStoryTypes(TypeRegistry& registry) {
    registry.Add<ReactionController>("ReactionController")
        .Field("reactionObjectHolder", &ReactionController::reactionObjectHolder)
        .Operation("InvokeReaction", &ReactionController::InvokeReaction);

    // These operations are the steps an authored listener list can call on a reaction object.
    // ReactionInvokedWithId is not among them, as it is reached through the subscription.
    registry.Add<ReactionObject>("ReactionObject")
        .Field("allReactions", &ReactionObject::allReactions, bounds::kReactionEntries)
        .Operation("SetupReactionObject", &ReactionObject::SetupReactionObject)
        .Operation("ForceInvokeReactionWithID", &ReactionObject::ForceInvokeReactionWithID)
        .Operation("StartDialog", &ReactionObject::StartDialog)
        .Operation("FocusOnTransform", &ReactionObject::FocusOnTransform)
        .Operation("NextCustomer", &ReactionObject::NextCustomer)
        .Operation("NextCustomerReal", &ReactionObject::NextCustomerReal);

    registry.Add<TriggerBox>("TriggerBox").Field("reactionName", &TriggerBox::reactionName);

    // StartDialog is not an operation here; a list starts a dialog through
    // ReactionObject::StartDialog, which needs only the index and fills in the two flags.
    registry.Add<DialogController>("DialogController")
        .Field("dialogTextNormal", &DialogController::dialogTextNormal)
        .Field("dialogPanel", &DialogController::dialogPanel)
        .Field("letterShowSpeed", &DialogController::letterShowSpeed, bounds::kLetterSeconds)
        .Field("dialogDoneEvent", &DialogController::dialogDoneEvent)
        .Field("charactersInfo", &DialogController::charactersInfo, bounds::kSpeakers)
        .Field("allDialogs", &DialogController::allDialogs, bounds::kDialogs)
        .Operation("StopDialog", &DialogController::StopDialog);

    // SetDialogID lets a list choose which dialog the next press will play.
    registry.Add<Phone, Interactable>("Phone")
        .Field("dialogID", &Phone::dialogID, bounds::kDialogIndex)
        .Operation("PhoneCall", &Phone::PhoneCall)
        .Operation("SetDialogID", &Phone::SetDialogID);
    // No operation is offered: ReadNote is private and runs from the press.
    registry.Add<StickyNote, Interactable>("StickyNote")
        .Field("dialogID", &StickyNote::dialogID, bounds::kDialogIndex)
        .Field("noteSound", &StickyNote::noteSound);
    // The name matches the string Gift passes to its delayed call.
    registry.Add<Gift, Interactable>("Gift").Operation("EndCredit", &Gift::EndCredit);
    // As an operation, BellRing can also be called from a list, without a press or a collision.
    registry.Add<ServiceBell, Interactable>("ServiceBell").Operation("BellRing", &ServiceBell::BellRing);
    registry.Add<Coins, Interactable>("Coins")
        .Field("coinObjects", &Coins::coinObjects)
        .Field("paperBill", &Coins::paperBill)
        .Field("moneyTakeSoundObject", &Coins::moneyTakeSoundObject);
    registry.Add<Cookbook, Interactable>("Cookbook").Field("bookAudioObject", &Cookbook::bookAudioObject);
}

}  // namespace ng
