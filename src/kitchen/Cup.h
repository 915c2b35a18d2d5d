#pragma once
// A paper cup: empty it is item 4; the coffee machine fills it and, once the lid is on, makes it
// a finished coffee (item 7) that spills when it breaks.
#include "engine/core/Ref.h"
#include "player/GrabObject.h"

namespace ng {

class ParticleSystem;
class SceneObject;
class SkinnedMeshRenderer;

class Cup : public GrabObject {
  public:
    static constexpr float kFull = 100.0f;

    Ref<SceneObject> lidPosition;  // where the lid sits
    // The coffee inside; blend shape 0 is the fill level, 0 empty to 100 full.
    Ref<SkinnedMeshRenderer> liquidMesh;
    Ref<ParticleSystem> fakeCoffeeParticle;  // spilled coffee, the break effect of a full cup

    void SetCoffeeValue(float value);
    void PourCoffee() { SetCoffeeValue(kFull); }
    void SetBreakParticle();
    void CoffeeCompleted();
};

}  // namespace ng
