#pragma once
// An interactable that reacts to loose grab objects touching it or inside its trigger volume,
// and to the player taking any grab object in hand: the base of stations, the grill, bins, the
// coffee machine and customers. An item in the player's hand never triggers anything.
#include "player/Interactable.h"

namespace ng {

class GrabObject;

class TriggerObject : public Interactable {
  public:
    // When false the object moves to the default layer at start: the player can neither hover
    // nor press it, and it only reacts to grab objects.
    bool isClickable = false;

    void OnTriggerEntry(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEntry(const Collision& collision) override;

    // Breakable items thrown at it arrive whole (customers take their food however hard it
    // flies).
    virtual bool TakesItemsWhole() const { return false; }

  protected:
    void SecondStart() override;

    // A loose grab object entered, stays in (every physics step) or hit this object: overrides
    // must be safe to repeat.
    virtual void OnTriggerOrCollision(GrabObject* tempGrabObj) { (void)tempGrabObj; }
    virtual void OnTrigger(GrabObject* tempGrabObj) { (void)tempGrabObj; }
    // A loose grab object left the trigger volume.
    virtual void OnTriggerExitEvent(GrabObject* tempGrabObj) { (void)tempGrabObj; }
    virtual void OnCollision(GrabObject* tempGrabObj) { (void)tempGrabObj; }
    // The player has just taken a grab object in hand (any one, anywhere).
    virtual void OnGrabObjEquipped(GrabObject* tempGrabObj) { (void)tempGrabObj; }
    virtual void OnTriggerUpdate() {}

  private:
    // The loose grab object on `other`, if it may trigger this object now.
    GrabObject* LooseGrabObjectOn(SceneObject* other) const;
};

}  // namespace ng
