#pragma once
// A customer: a character spawned by the customers controller that walks over the navigation
// mesh to the kiosk window, turns to face it, rings and waits. Pressed, it speaks the day's talk
// dialog; once that has ended, every item thrown or dropped into it is taken and checked against
// the day's order. A wrong item draws a complaint that names the fault, the knife a line of its
// own; once the last ordered item is taken it speaks the closing dialog, pays and walks away.
// At the window its head follows the player's view.
//
// Its talk dialog for a day is dayTextDialogID[day]; the closing dialog is the one after it.
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "kitchen/Knife.h"
#include "player/TriggerObject.h"

namespace ng {

class Animator;
class Bun;
class NavMeshAgent;

class Customer : public TriggerObject, public KnifeTarget {
  public:
    static constexpr float kArrivalDistance = 0.2f;
    static constexpr float kTurnSeconds = 0.6f;
    static constexpr float kHeadRampSeconds = 0.6f;
    static constexpr float kLookBelowEyes = 0.2f;  // looks at the player's chin, not the eyes
    static constexpr float kGiveFade = 0.2f;
    static constexpr float kCoinsDelay = 1.4f;

    struct OrderedItem {
        int objectID = 0;
        // For buns only: each topping must be there when wanted and absent when not.
        bool wantLettuce = false;
        bool wantCheddar = false;
        bool wantKetchup = false;
        bool wantMustard = false;
        static void Describe(RecordFields<OrderedItem>& f);
    };
    struct OrderMenu {
        std::vector<OrderedItem> orderItems;
        static void Describe(RecordFields<OrderMenu>& f);
    };

    int customerID = 0;  // the speaker of lines said by "the customer at the window"
    Ref<Animator> characterAnimator;
    Ref<SceneObject> headRotate;  // where the player's view turns when it talks
    std::vector<int> dayTextDialogID;
    std::vector<OrderMenu> dayOrders;
    // How far the walk clip carries the body in one cycle at speed 1, so the feet do not slide.
    float walkCycleDistance = 1.5f;

    void OnCreate() override;
    void OnFrame() override;

    void UpdateDestination(Transform* newDestination);
    void OnLookAtPass(int layerIndex);
    void GoAway(bool nextCustomer);
    void KnifeDialog() override;
    void PlayInteractAnim();
    void DestroyCurrentCustomer();
    bool DidOrder() const override { return ordered; }
    bool TakesItemsWhole() const override { return true; }

    // The order still open today (the copy's own list).
    const OrderMenu* TodaysOrder() const;
    bool isFollowingWithTheHead() const { return followWithTheHead; }
    float GetLookAtWeight() const { return lookAtWeight; }
    Transform* GetDestination() const { return destination ? &destination->transform() : nullptr; }

  protected:
    void SecondStart() override;
    void PressVirtual() override;
    void OnTriggerOrCollision(GrabObject* tempGrabObj) override;

  private:
    Sequence rotateToTarget(float newAngle);
    static glm::vec3 AngleLerp(const glm::vec3& StartAngle, const glm::vec3& FinishAngle, float t);
    bool orderCompleted(GrabObject* currentGrabObj);
    // The complaint for a bun handed against `wanted`, or -1 when it is right.
    static int BunComplaint(const OrderedItem& wanted, const Bun& bun);
    void Complain(int dialogIndex);
    void DialogEventDone(int doneDialogIndex, int doneChildDialogIndex, bool lastText);
    void CallShowCoins();
    void EnableScare();
    void MatchWalkCycleToSpeed();
    int TalkDialog() const;
    void StartDialog(int index, bool setSkipFirstTimeTrue);
    void FocusOnHead();

    Ref<SceneObject> destination;
    Ref<NavMeshAgent> navigationAgent;
    SequenceHandle tempCor;
    bool ordered = false;
    bool followWithTheHead = false;
    float lookAtWeight = 0.5f;
};

}  // namespace ng
