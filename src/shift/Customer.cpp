/*
 * Runs one customer's visit as a chain of events. UpdateDestination starts the walk; OnFrame
 * notices the arrival and starts the turn, which makes the customer pressable. A press opens the
 * day's talk dialog, and its end, reported through DialogEventDone, sets ordered. From then on,
 * items that touch the customer are checked against the day's order, and completing it opens the
 * closing dialog. When that ends, the customer leaves or turns into a scare.
 */
#include "shift/Customer.h"

#include <algorithm>
#include <cmath>

#include "core/DialogIndex.h"
#include "core/ItemId.h"
#include "core/ReactionId.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registry.h"
#include "engine/core/Angles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "kitchen/Bun.h"
#include "player/PlayerController.h"
#include "shift/CustomersController.h"
#include "shift/GameManager.h"
#include "story/DialogController.h"
#include "story/ReactionController.h"
#include "story/ReactionObject.h"

namespace ng {

void Customer::OrderedItem::Describe(RecordFields<OrderedItem>& f) {
    f("objectID", &OrderedItem::objectID)("wantLettuce", &OrderedItem::wantLettuce)(
        "wantCheddar", &OrderedItem::wantCheddar)("wantKetchup", &OrderedItem::wantKetchup)(
        "wantMustard", &OrderedItem::wantMustard);
}

void Customer::OrderMenu::Describe(RecordFields<OrderMenu>& f) {
    f("orderItems", &OrderMenu::orderItems, bounds::kOrderItems);
}

void Customer::OnCreate() {
    navigationAgent = object().GetComponent<NavMeshAgent>();
    // The event carries dialog numbers but no customer, so DialogEventDone picks out its own by
    // comparing them with the day's talk dialog.
    if (DialogController* dialog = DialogController::instance.get())
        dialog->dialogDoneEvent.Add(
            this, [this](int index, int child, bool last) { DialogEventDone(index, child, last); });
    if (ReactionObject* reactions = object().GetComponent<ReactionObject>()) reactions->SetupReactionObject();
    // Not pressable until the turn at the end of the walk is done.
    canInteract = false;
}

// The whole body lights up under the crosshair.
void Customer::SecondStart() {
    TriggerObject::SecondStart();
    GetChildMeshes();
}

// The day indexes the list directly: with three entries, days 0 to 2 have a dialog, while day 3
// logs an error and gives -1. Without a manager, day 0 is used.
int Customer::TalkDialog() const {
    const int day = GameManager::instance ? GameManager::instance->currentDay : 0;
    if (day < 0 || std::size_t(day) >= dayTextDialogID.size()) {
        Log::Error(object().name() + " has no talk dialog for day " + std::to_string(day) + ".", &object());
        return -1;
    }
    return dayTextDialogID[day];
}

// Null means the day has no entry at all; an entry with an empty item list is different, as
// orderCompleted accepts anything for it.
const Customer::OrderMenu* Customer::TodaysOrder() const {
    const int day = GameManager::instance ? GameManager::instance->currentDay : 0;
    if (day < 0 || std::size_t(day) >= dayOrders.size()) return nullptr;
    return &dayOrders[day];
}

// A negative index is ignored, so PressVirtual can pass on TalkDialog's -1 unchecked.
void Customer::StartDialog(int index, bool setSkipFirstTimeTrue) {
    if (DialogController* dialog = DialogController::instance.get(); dialog && index >= 0)
        dialog->StartDialog(index, false, setSkipFirstTimeTrue);
}

void Customer::FocusOnHead() {
    PlayerController* player = PlayerController::instance.get();
    if (player && headRotate) player->FocusViewOn(&headRotate->transform());
}

void Customer::UpdateDestination(Transform* newDestination) {
    if (!navigationAgent) navigationAgent = NavMeshAgent::Require(object());
    if (!navigationAgent || !newDestination) return;
    destination = &newDestination->object();
    // This flag also tells OnFrame that an arrival is still due; clearing it there makes each walk
    // end in one turn.
    if (Animator* animator = characterAnimator.get()) animator->SetBool("walk", true);
    navigationAgent->SetDestination(newDestination->position());
}

void Customer::OnFrame() {
    MatchWalkCycleToSpeed();
    if (!destination) return;
    Animator* animator = characterAnimator.get();
    if (glm::distance(destination->transform().position(), transform().position()) < kArrivalDistance &&
        animator && animator->GetBool("walk")) {
        animator->SetBool("walk", false);
        // A turn left over from an earlier arrival is stopped first, or two sequences would write
        // the rotation at once.
        StopSequence(tempCor);
        tempCor = StartSequence(rotateToTarget(180.0f));
    }
}

// The walk clip's feet cover walkCycleDistance per cycle at speed 1: play it as fast as the agent
// walks now, so the soles stay put on the ground while accelerating and braking too.
void Customer::MatchWalkCycleToSpeed() {
    Animator* animator = characterAnimator.get();
    if (!animator || !navigationAgent) return;
    const glm::vec3 velocity = navigationAgent->velocity();
    const float speed = std::hypot(velocity.x, velocity.z);
    // With a cycle distance of 1.5, a speed of 3 plays the clip at 2, a speed of 6 is held at 3,
    // and an agent barely moving still steps at 0.2. Outside the walk the rate returns to 1, so
    // other clips keep their own timing.
    animator->speed = animator->GetBool("walk") && walkCycleDistance > 0.0f
                          ? std::clamp(speed / walkCycleDistance, 0.2f, 3.0f)
                          : 1.0f;
}

// Turns the body, opens the customer to presses, then raises the look-at weight. The angle is
// local to the parent.
Sequence Customer::rotateToTarget(float newAngle) {
    const glm::vec3 startAngles = transform().localEulerAngles();
    const glm::vec3 endAngles(0.0f, newAngle, 0.0f);
    float elapsed = 0.0f;
    while (elapsed <= kTurnSeconds) {
        transform().SetLocalEulerAngles(AngleLerp(startAngles, endAngles, elapsed / kTurnSeconds));
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    // The loop rarely ends on the exact moment, so the final angle is set outright.
    transform().SetLocalEulerAngles(endAngles);
    tempCor.reset();
    followWithTheHead = true;
    // The bell is for a customer who has yet to order; one who has ordered arrives without it, as
    // on the way out.
    if (!ordered) ReactionController::Invoke(ReactionId::ServiceBellSound);
    canInteract = true;

    // Set to 0 before the sequence next yields, so the head eases round to the player instead of
    // snapping.
    lookAtWeight = 0.0f;
    elapsed = 0.0f;
    while (elapsed <= kHeadRampSeconds) {
        lookAtWeight = elapsed / kHeadRampSeconds;
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    lookAtWeight = 1.0f;
}

glm::vec3 Customer::AngleLerp(const glm::vec3& StartAngle, const glm::vec3& FinishAngle, float t) {
    return LerpAngles(StartAngle, FinishAngle, t);
}

void Customer::OnLookAtPass(int layerIndex) {
    (void)layerIndex;
    Animator* animator = characterAnimator.get();
    if (!animator) return;
    // GoAway clears this flag, and writing a weight of 0 keeps the last look-at from lingering.
    if (!followWithTheHead) {
        animator->SetLookAtWeight(0.0f);
        return;
    }
    const PlayerController* player = PlayerController::instance.get();
    const Camera* camera = player ? player->mainCamera.get() : nullptr;
    if (!camera) return;
    animator->SetLookAtPosition(camera->transform().position() - glm::vec3(0.0f, kLookBelowEyes, 0.0f));
    animator->SetLookAtWeight(lookAtWeight);
}

void Customer::PressVirtual() {
    StartDialog(TalkDialog(), true);
    FocusOnHead();
}

void Customer::OnTriggerOrCollision(GrabObject* tempGrabObj) {
    TriggerObject::OnTriggerOrCollision(tempGrabObj);
    // An item already taken may still report a contact in the step it was taken in.
    if (!tempGrabObj || tempGrabObj->object().destroying() || !ordered) return;
    if (!orderCompleted(tempGrabObj)) return;
    const int talk = TalkDialog();
    // The closing dialog is numbered one above the talk dialog: 12 is followed by 13. The -1 has
    // to be caught first, since adding one would start dialog 0.
    if (talk >= 0) StartDialog(talk + 1, false);
    FocusOnHead();
    canInteract = false;
}

// Takes the item even when it is refused or the day has no order. True means nothing is left to
// deliver, so a right item in an unfinished order also returns false.
bool Customer::orderCompleted(GrabObject* currentGrabObj) {
    const int itemId = currentGrabObj->grabObjectID;
    const Bun* bun = currentGrabObj->object().GetComponent<Bun>();  // still readable once destroyed
    object().scene().Destroy(&currentGrabObj->object());

    const int day = GameManager::instance ? GameManager::instance->currentDay : 0;
    if (day < 0 || std::size_t(day) >= dayOrders.size()) {
        Log::Error(object().name() + " has no order for day " + std::to_string(day) + ".", &object());
        return false;
    }
    // A reference, not a copy: deliveries shrink dayOrders itself, so TodaysOrder then shows what
    // is still owed.
    std::vector<OrderedItem>& items = dayOrders[day].orderItems;
    if (items.empty()) {
        ReactionController::Invoke(ReactionId::positiveFeedback);
        return true;
    }
    // Searched from the back, so among equal ids the last is served first: 3, 5, 3 becomes 3, 5
    // when a 3 is handed over. A bun is judged against that entry alone.
    const auto match = std::find_if(items.rbegin(), items.rend(),
                                    [itemId](const OrderedItem& item) { return item.objectID == itemId; });
    if (match == items.rend()) {
        if (itemId == ItemId::Knife) {
            KnifeDialog();
        } else {
            Complain(DialogIndex::WrongItem);
        }
        return false;
    }
    // Only buns are looked into; other items pass on their id.
    if ((itemId == ItemId::BurgerBun || itemId == ItemId::HotdogBun) && bun) {
        if (const int complaint = BunComplaint(*match, *bun); complaint >= 0) {
            Complain(complaint);
            return false;
        }
    }
    // erase needs a forward iterator, and base() points one past the reverse iterator's element.
    // For a match at index 2, match.base() is at 3 and stepping on first gives 2.
    items.erase(std::next(match).base());
    ReactionController::Invoke(ReactionId::positiveFeedback);
    return items.empty();
}

// The first fault found is the one voiced, so the order of the checks is their priority: meat,
// then cheese and lettuce, then sauces. Raw meat on a bun that also lacks its cheese gives only
// MeatRaw; -1 accepts the bun.
int Customer::BunComplaint(const OrderedItem& wanted, const Bun& bun) {
    using namespace DialogIndex;
    if (bun.meatType == MeatType::None) return WrongItem;
    if (bun.meatType == MeatType::Burned) return MeatBurned;
    if (bun.meatType == MeatType::Raw) return MeatRaw;
    if (wanted.wantCheddar && !bun.hasCheddar) return CheeseMissing;
    if (wanted.wantLettuce && !bun.hasLettuce) return LettuceMissing;
    if (!wanted.wantCheddar && bun.hasCheddar) return CheeseUnwanted;
    if (!wanted.wantLettuce && bun.hasLettuce) return LettuceUnwanted;
    if (wanted.wantKetchup && !bun.hasKetchup) return KetchupMissing;
    if (wanted.wantMustard && !bun.hasMustard) return MustardMissing;
    if (!wanted.wantKetchup && bun.hasKetchup) return KetchupUnwanted;
    if (!wanted.wantMustard && bun.hasMustard) return MustardUnwanted;
    return -1;
}

void Customer::Complain(int dialogIndex) {
    Log::Info("Wrong order!", &object());
    StartDialog(dialogIndex, false);
    FocusOnHead();
}

void Customer::DialogEventDone(int doneDialogIndex, int doneChildDialogIndex, bool lastText) {
    if (!lastText) {
        ReactionController::Invoke(ReactionId::DialogStep(doneDialogIndex, doneChildDialogIndex));
        return;
    }
    const std::string reaction = ReactionId::DialogDone(doneDialogIndex);
    // Raised before the dialog number is compared, so other customers' dialogs and complaints
    // raise their reactions too.
    ReactionController::Invoke(reaction);
    const int talk = TalkDialog();
    if (talk < 0) return;
    // With talk dialog 12, the end of 13 closes the visit and the end of 12 marks the order as
    // given. Another number, such as a complaint's, changes nothing here, so the customer goes on
    // waiting.
    if (doneDialogIndex == talk + 1) {
        if (doneDialogIndex == DialogIndex::ClosingStaysAsScare) {
            canInteract = false;
            EnableScare();
        } else if (std::ranges::find(DialogIndex::ClosingLeavesAlone, doneDialogIndex) !=
                   std::end(DialogIndex::ClosingLeavesAlone)) {
            // These customers walk off without the next one being called in.
            GoAway(false);
        } else {
            GoAway(true);
        }
    } else if (doneDialogIndex == talk) {
        ordered = true;
    }
}

// The scare that the staying customer turns into; found by its registered name, because the
// scares sit above the shift.
void Customer::EnableScare() {
    // The name has to match exactly, so a component registered as ShadowGuy is passed over
    // although it derives from this type.
    for (const auto& component : object().components())
        if (component->type() && component->type()->name == "JumpScareObject") component->SetEnabled(true);
}

void Customer::GoAway(bool nextCustomer) {
    canInteract = false;
    CustomersController* customers = CustomersController::instance.get();
    // Without an end position the customer stays put, yet the next one can still be called.
    if (customers && customers->endPos) UpdateDestination(&customers->endPos->transform());
    if (nextCustomer && customers) customers->NextCustomer();
    followWithTheHead = false;
}

void Customer::KnifeDialog() {
    StartDialog(DialogIndex::Knife, false);
    FocusOnHead();
}

void Customer::PlayInteractAnim() {
    if (Animator* animator = characterAnimator.get()) animator->CrossFade("Give", kGiveFade);
    CallShowCoins();
}

void Customer::CallShowCoins() {
    if (GameManager* manager = GameManager::instance.get()) manager->ShowCoins(kCoinsDelay);
    // Set on the class rather than an instance, so it outlasts this customer; nothing in this
    // class lifts it.
    DialogController::blockSkipDialog = true;
}

void Customer::DestroyCurrentCustomer() {
    CustomersController* customers = CustomersController::instance.get();
    if (!customers) return;
    // After the removal only the local pointer is used, none of this customer's own fields.
    customers->DestroyCurrentCustomer(false);
    customers->NextCustomer();
}

}  // namespace ng
