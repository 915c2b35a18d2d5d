/*
 * Describes the particle system and the animator to the type registry, tying names to member
 * pointers. The fields are the members that content can author, some with a bounds constant, and
 * the operations are methods that can be called by name. Clip events use the same table:
 * Animator::FireEvents looks up an event's operation in the type of each component on its object.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/content/Registry.h"

namespace ng {

// Stop is cast to its bool overload, since the name alone does not say which function to register.
void RegisterAnimationTypes(TypeRegistry& registry) {
    // Authored listeners pass withChildren as the argument.
    registry.Add<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration, bounds::kParticleSeconds)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime, bounds::kParticleSeconds)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("emitterRadius", &ParticleSystem::emitterRadius, bounds::kColliderSize)
        .Field("rateOverTime", &ParticleSystem::rateOverTime, bounds::kParticleRate)
        .Field("bursts", &ParticleSystem::bursts, bounds::kParticleBursts)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles, bounds::kParticleCount)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Stop))
        .Operation("Clear", &ParticleSystem::Clear);

    // The cast picks the Play that takes just a state name, so a clip event with a text argument
    // can switch states.
    registry.Add<Animator>("Animator")
        .Field("states", &Animator::states)
        .Field("defaultState", &Animator::defaultState)
        .Field("transitions", &Animator::transitions)
        .Field("parameters", &Animator::parameters)
        .Field("headPart", &Animator::headPart)
        .Field("lookAtMaxAngle", &Animator::lookAtMaxAngle)
        .Field("speed", &Animator::speed)
        .Operation("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
}

}  // namespace ng
