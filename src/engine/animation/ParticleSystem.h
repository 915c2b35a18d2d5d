#pragma once
// A particle effect: sizzle, sauce streams, steam, shards of a broken cup, a figure bursting
// into smoke. Particles are emitted in bursts and at a rate, live for a while, fly off in a cone
// around the object's forward axis, fall with gravity and change colour over their life. They
// are simulated on the frame tick in scaled time; the renderer draws each live particle as a
// camera-facing quad (see AppendParticles).
//
// Playing follows the usual effect rules: Play on a playing system does nothing; a stopped one
// restarts its cycle. A non-looping system stops playing by itself once its duration has passed
// and its last particle has died. Stop only ends emission (live particles fade out) unless asked
// to clear. Deactivating the object stops the system and clears it.
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"

namespace ng {

// A value drawn uniformly between min and max for each particle; authored as a number or as
// [min, max].
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}
};
void ReadValue(const ContentValue& v, FloatRange& out, LoadContext& ctx);

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;
    static void Describe(RecordFields<ParticleBurst>& f) {
        f("time", &ParticleBurst::time, bounds::kParticleSeconds)("count", &ParticleBurst::count,
                                                                  bounds::kParticleCount);
    }
};

struct ColorKey {
    float time = 0.0f;  // 0 at birth, 1 at death
    Color color{1.0f};
    static void Describe(RecordFields<ColorKey>& f) { f("time", &ColorKey::time)("color", &ColorKey::color); }
};

enum class SimulationSpace { Local, World };
template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::array names{"Local", "World"};
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// What the renderer needs of one live particle.
struct RenderParticle {
    glm::vec3 position;  // world
    float size;
    Color color;
};

class ParticleSystem : public Component {
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Authored.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{2.0f};
    FloatRange startSize{0.1f};
    Color startColor{1.0f};
    float gravityModifier = 0.0f;  // times 9.81 units/s^2 downward
    float coneAngle = 25.0f;       // degrees between the forward axis and the widest direction
    float emitterRadius = 0.0f;    // particles start anywhere on a disc of this radius
    float rateOverTime = 10.0f;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    std::vector<ColorKey> colorOverLifetime;  // multiplies startColor; none: constant
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;

    // withChildren: also every particle system in the active objects below this one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true) { Stop(withChildren, ParticleStopBehavior::StopEmitting); }
    void Stop(bool withChildren, ParticleStopBehavior behavior);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (looping || cycleTime_ < duration); }
    int particleCount() const { return int(particles_.size()); }
    float time() const { return cycleTime_; }

    // Advances the simulation; the frame tick calls it with the scaled frame time.
    void Simulate(float dt);

    // Appends the live particles, in world space, with their colour over life applied.
    void AppendParticles(std::vector<RenderParticle>& out) const;
    // Systems on active objects, for the renderer.
    static const std::vector<ParticleSystem*>& ActiveSystems();

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

  private:
    struct Particle {
        glm::vec3 position;  // in the simulation space
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
    };
    std::vector<ParticleSystem*> WithChildren(bool withChildren);
    void Emit(int count);
    float Draw(const FloatRange& range);
    Color ColorAt(float lifeFraction) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate emission
    std::minstd_rand random_;
};

}  // namespace ng
