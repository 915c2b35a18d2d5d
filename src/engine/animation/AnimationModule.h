#pragma once
// Drives every active animator: evaluation in the engine's Animate step, head look-at after the
// components' look-at pass. Installed once per engine: engine.AddModule<AnimationModule>().
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace ng {

class Animator;

class AnimationModule : public EngineModule {
  public:
    void Animate(float dt) override;
    void AfterLookAt() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);

  private:
    std::vector<Animator*> animators_;
    std::vector<Ref<Animator>> running_;  // this frame's list: animators may come and go meanwhile
};

}  // namespace ng
