#pragma once
// The knife (item 8). Thrown with force it flies point first without turning and cuts open every
// package its point passes; it sticks in whatever solid it hits, and a customer who has not
// ordered yet takes it as a threat. Taken back in hand, a stuck knife spins loose.
#include <vector>

#include "engine/core/Ref.h"
#include "player/GrabObject.h"

namespace ng {

class AudioObject;
class Collider;
class SceneObject;
class TypeRegistry;

// What a knife asks of a customer it hits; customers implement it.
class KnifeTarget {
  public:
    virtual ~KnifeTarget() = default;
    virtual bool DidOrder() const = 0;
    virtual void KnifeDialog() = 0;
};

class Knife : public GrabObject {
  public:
    static constexpr float kCutRadius = 0.15f;
    static constexpr float kStickDepth = 0.1f;
    static constexpr float kSpinLooseDelay = 0.08f;
    static constexpr float kThrowRoll = 5.0f;
    static constexpr float kSpinLooseImpulse = 180.0f;

    Ref<SceneObject> knifePoint;  // the blade's tip
    Ref<AudioObject> knifeAudio;  // the stab

    void Equip(Transform* parentTransform, bool resetRot) override;
    void Throw(bool addForce, bool addTorque) override;
    bool isStabbed() const { return stabbed; }
    bool isCutting() const { return canStab; }

    void OnFrame() override;
    void OnCollisionEntry(const Collision& collision) override;

  private:
    friend void RegisterKitchenTypes(TypeRegistry& registry);

    void Rotate();
    void CheckForCutObjects();

    bool canStab = false;
    bool stabbed = false;
    std::vector<Collider*> cutHits_;  // reused by the point's overlap test
};

}  // namespace ng
