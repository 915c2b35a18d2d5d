#pragma once
// The coffee machine. Its trigger volume is the cup place; the capsule slot is a CoffeeCapsule
// beside it. With a cup in place, a capsule loaded and power on, it brews: the capsule slides in,
// the green light comes on, the stream and steam play while the cup fills over 8 s, and the
// machine settles. A lid dropped on the filled cup makes it a finished coffee (item 7).
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "player/TriggerObject.h"

namespace ng {

class Animator;
class Cup;
class ParticleSystem;
class SceneObject;

class CoffeeStation : public TriggerObject {
  public:
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kFillSeconds = 8.0f;
    static constexpr float kEndSeconds = 1.0f;

    Ref<SceneObject> greenLight;
    bool hasPower = true;
    Ref<Cup> currentCraftingObj;  // the cup in place
    // The stream, with the states "CoffeeAnimPour" and "CoffeePourEnd"; inactive except while pouring.
    Ref<Animator> coffeePourObj;
    Ref<SceneObject> cupPos;
    Ref<SceneObject> fakeCapsuleObj;  // the capsule shown sliding in
    Ref<SceneObject> capsuleStartPos;
    Ref<SceneObject> capsuleEndPos;
    Ref<ParticleSystem> steamParticle;

    void SetPower(bool b);
    void SetCoffeeCapsule(bool b);
    bool alreadyHasCoffeeCapsule() const { return hasCoffeeCapsule; }
    bool isBrewing() const { return tempCor.running(); }
    bool isPoured() const { return coffeePoured; }

  protected:
    void OnTriggerOrCollision(GrabObject* tempGrabObj) override;
    void OnGrabObjEquipped(GrabObject* tempGrabObj) override;
    void PressVirtual() override;

  private:
    void SetCanMakeCoffee();
    Sequence pouringCoffee();

    bool hasCoffeeCapsule = false;
    SequenceHandle tempCor;
    bool coffeePoured = false;
};

// The capsule slot of a coffee machine: takes one capsule (item 6) at a time.
class CoffeeCapsule : public TriggerObject {
  public:
    Ref<CoffeeStation> coffeeStation;
    Ref<SceneObject> capsuleParent;

  protected:
    void OnTriggerOrCollision(GrabObject* tempGrabObj) override;
};

}  // namespace ng
