/*
 * Simulates one particle effect and hands its particles to the renderer. Activation puts a system
 * in a list shared by all systems and may start it; deactivation and destruction take it out
 * again. On the frame tick Simulate ages, culls and moves the live particles first, then walks the
 * elapsed time through the emission cycle and calls Emit for bursts and for the steady rate.
 * AppendParticles later turns the stored state into world positions, sizes and colours without
 * changing it.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace ng {
namespace {

constexpr float kGravity = 9.81f;

std::vector<ParticleSystem*>& ActiveList() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

// Each system draws from a stream of its own, the same in every run, and apart from the game's
// Random so that effects never shift the draws gameplay depends on.
unsigned NextSeed() {
    // Starts at 1 because std::minstd_rand treats a seed of 0 as 1, which would give two systems
    // the same stream. Seeds follow construction order, so creating systems in another order
    // changes how each one looks.
    static unsigned next = 1;
    return next++;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}

ParticleSystem::~ParticleSystem() {
    // Covers a system destroyed without OnDeactivate; if it has already left the list, this erases
    // nothing.
    std::erase(ActiveList(), this);
}

const std::vector<ParticleSystem*>& ParticleSystem::ActiveSystems() {
    return ActiveList();
}

void ParticleSystem::OnActivate() {
    ActiveList().push_back(this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDeactivate() {
    std::erase(ActiveList(), this);
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::OnFrame() {
    Simulate(Time::deltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren) {
    // This system comes first, and the check below keeps it from being handled twice if the search
    // returns it too.
    std::vector<ParticleSystem*> systems{this};
    if (withChildren)
        for (ParticleSystem* child : object().GetComponentsInChildren<ParticleSystem>())
            if (child != this) systems.push_back(child);
    return systems;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : WithChildren(withChildren)) {
        if (s->playing_) continue;
        s->playing_ = true;
        s->cycleTime_ = 0.0f;
        // Dropping the owed fraction makes a restarted cycle begin with nothing due; particles
        // still alive from before are kept.
        s->rateCarry_ = 0.0f;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* s : WithChildren(withChildren)) {
        s->playing_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : WithChildren(withChildren)) s->particles_.clear();
}

float ParticleSystem::Draw(const FloatRange& range) {
    // A fixed or reversed range takes nothing from random_, so giving a fixed value a spread
    // shifts the later draws of this system.
    if (range.max <= range.min) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

void ParticleSystem::Emit(int count) {
    // What does not fit is dropped, not queued: with 990 of 1000 alive, a burst of 30 emits 10.
    count = std::min(count, maxParticles - int(particles_.size()));
    if (count <= 0) return;
    const Transform& t = transform();
    const glm::vec3 origin = t.position();
    const glm::quat rotation = t.rotation();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float cosCone = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    for (int i = 0; i < count; ++i) {
        // Directions spread evenly over the cone's cap, start points evenly over the disc.
        const float cosTheta = 1.0f - unit(random_) * (1.0f - cosCone);
        // Rounding can push the difference slightly below zero, and the square root would then be
        // NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = 2.0f * std::numbers::pi_v<float> * unit(random_);
        glm::vec3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        // The square root keeps the disc even: a draw of 0.25 gives half the radius, and that
        // inner circle holds a quarter of the area.
        const float r = emitterRadius * std::sqrt(unit(random_));
        const float psi = 2.0f * std::numbers::pi_v<float> * unit(random_);
        glm::vec3 start(r * std::cos(psi), r * std::sin(psi), 0.0f);
        glm::vec3 velocity = direction * Draw(startSpeed);
        if (simulationSpace == SimulationSpace::World) {
            start = origin + rotation * start;
            velocity = rotation * velocity;
        }
        // The lifetime floor keeps AppendParticles from dividing by zero. Braces evaluate left to
        // right, so lifetime is drawn before size in a fixed order.
        particles_.push_back({start, velocity, 0.0f, std::max(Draw(startLifetime), 1e-4f), Draw(startSize)});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    // Local particles are stored in the object's frame, so world-down is turned into that frame to
    // keep them falling downward when the object is tilted.
    if (simulationSpace == SimulationSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
    // Ageing comes before emission, so particles born in this step stay at age 0 and at their
    // start until the next one. Survivors have an age below their lifetime.
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }

    if (!isEmitting()) {
        if (playing_ && particles_.empty()) playing_ = false;  // a finished one-shot
        return;
    }
    // Walk the step through the cycle, wrapping for looping systems, so every burst whose time
    // falls inside the step fires once.
    float left = dt;
    // With a duration of 5, cycleTime_ at 4.9 and a step of 0.2, the first pass covers 4.9 to 5.0
    // and the second 0 to 0.1, so a burst at time 0 fires again.
    while (left > 0.0f && isEmitting()) {
        const float cycleEnd = std::max(duration, 1e-4f);
        const float step = std::min(left, cycleEnd - cycleTime_);
        const float from = cycleTime_, to = cycleTime_ + step;
        for (const ParticleBurst& b : bursts)
            if (b.time >= from && b.time < to) Emit(b.count);
        // At 10 per second and steps of 0.016, each adds 0.16; the seventh reaches 1.12, emits one
        // particle and carries 0.12.
        rateCarry_ += rateOverTime * step;
        const int due = int(rateCarry_);
        rateCarry_ -= float(due);
        Emit(due);
        left -= step;
        cycleTime_ = to;
        if (cycleTime_ >= cycleEnd && looping) cycleTime_ = 0.0f;
    }
}

Color ParticleSystem::ColorAt(float f) const {
    if (colorOverLifetime.empty()) return startColor;
    // Keys are expected in ascending time. With keys at 0.2 and 0.6, a fraction of 0.3 blends a
    // quarter of the way; outside the keys the nearest end colour holds.
    if (f <= colorOverLifetime.front().time) return startColor * colorOverLifetime.front().color;
    for (std::size_t i = 1; i < colorOverLifetime.size(); ++i) {
        const ColorKey& a = colorOverLifetime[i - 1];
        const ColorKey& b = colorOverLifetime[i];
        if (f <= b.time) {
            const float span = b.time - a.time;
            return startColor * glm::mix(a.color, b.color, span > 0.0f ? (f - a.time) / span : 1.0f);
        }
    }
    return startColor * colorOverLifetime.back().color;
}

void ParticleSystem::AppendParticles(std::vector<RenderParticle>& out) const {
    const Transform& t = transform();
    const glm::vec3 origin = t.position();
    const glm::quat rotation = t.rotation();
    const bool local = simulationSpace == SimulationSpace::Local;
    for (const Particle& p : particles_)
        out.push_back(
            {local ? origin + rotation * p.position : p.position, p.size, ColorAt(p.age / p.lifetime)});
}

}  // namespace ng
