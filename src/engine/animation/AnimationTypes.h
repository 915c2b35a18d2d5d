#pragma once
// Registration of the animation and effect components: ParticleSystem and Animator. Scenes that
// use animators also need the engine's AnimationModule.
namespace ng {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace ng
