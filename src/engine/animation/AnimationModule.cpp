/*
 * Walks a fresh snapshot of the registered animators in each pass, so that adding or removing one
 * from inside a pass does not disturb the loop.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace ng {

void AnimationModule::Add(Animator& animator) {
    // A second Add of the same animator changes nothing, so it is evaluated once per frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationModule::Remove(Animator& animator) {
    std::erase(animators_, &animator);
}

void AnimationModule::Animate(float dt) {
    // An animator destroyed during the pass leaves an empty Ref, which the loop skips.
    running_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& a : running_)
        if (a && a->isActiveAndEnabled()) a->Evaluate(dt);
}

void AnimationModule::AfterLookAt() {
    running_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& a : running_)
        if (a && a->isActiveAndEnabled()) a->ApplyLookAt();
}

}  // namespace ng
