/*
 * Runs particle systems through the Engine at 60 frames a second and checks how many particles
 * live, where they are and what they look like. The fixture's Add creates a quiet one-shot system
 * and each test changes only the settings it is about, before the first frame. Tests often run a
 * single frame first, which fires the burst at time 0, and then a longer stretch whose length
 * alone decides ages and distances. Counts and play state are read from the system itself;
 * positions, sizes and colours come from what it hands to the renderer.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace ng {
namespace {

struct ParticleTest : ::testing::Test {
    TypeRegistry registry;
    Engine engine{registry};

    // A one-shot burst that stays put, unless a test changes it.
    ParticleSystem* Add(const char* name, Transform* parent = nullptr) {
        // The system is already playing when this returns, but emission waits for a frame, so a
        // test can still set bursts and rates afterwards. The 10 s lifetime outlasts the tests, so
        // particles do not die unless a test shortens it.
        SceneObject* o = engine.scene().CreateObject(name, parent);
        auto* p = o->AddComponent<ParticleSystem>();
        p->looping = false;
        p->duration = 1.0f;
        p->rateOverTime = 0.0f;
        p->startLifetime = 10.0f;
        p->startSpeed = 0.0f;
        return p;
    }
    void Run(float seconds) {
        // Rounded rather than truncated, because a product that falls just under a whole number
        // would otherwise lose a frame. 0.5 s makes 30 frames.
        for (int i = 0, frames = int(std::lround(seconds * 60.0f)); i < frames; ++i)
            engine.RunFrame(1.0f / 60.0f);
    }
    static std::vector<RenderParticle> Live(const ParticleSystem& p) {
        std::vector<RenderParticle> out;
        p.AppendParticles(out);
        return out;
    }
};

TEST_F(ParticleTest, BurstsFireOncePerCycleAndLoopingRepeatsThem) {
    ParticleSystem* once = Add("once");
    once->bursts = {{0.0f, 12}, {0.5f, 3}};
    ParticleSystem* looping = Add("looping");
    looping->looping = true;
    looping->duration = 0.5f;
    looping->bursts = {{0.0f, 5}};
    ParticleSystem* capped = Add("capped");
    capped->bursts = {{0.0f, 50}};
    capped->maxParticles = 20;

    Run(1.0f / 60.0f);
    EXPECT_EQ(once->particleCount(), 12);
    EXPECT_EQ(looping->particleCount(), 5);
    EXPECT_EQ(capped->particleCount(), 20);
    // 31 frames have now run, 0.517 s. The burst at 0.5 s has added 3 to the 12, and the looping
    // system has begun its second cycle.
    Run(0.5f);
    EXPECT_EQ(once->particleCount(), 15);
    EXPECT_EQ(looping->particleCount(), 10);
    // The total is 97 frames, about 1.62 s, so the looping system has burst at 0, 0.5, 1.0 and 1.5
    // s: 4 times 5. The one-shot ended its emission at 1 s.
    Run(1.1f);
    EXPECT_EQ(once->particleCount(), 15);
    EXPECT_EQ(looping->particleCount(), 20);
    EXPECT_TRUE(once->isPlaying()) << "a one-shot plays on while its particles live";
    EXPECT_FALSE(once->isEmitting());
}

TEST_F(ParticleTest, RateEmissionCountsWholeParticlesOverTime) {
    ParticleSystem* p = Add("steam");
    p->looping = true;
    // At 60 frames a second this is half a particle per frame, so fractions have to be carried
    // over from frame to frame. Dropping them would emit nothing at all.
    p->rateOverTime = 30.0f;
    Run(1.0f);
    EXPECT_NEAR(p->particleCount(), 30, 1);
}

TEST_F(ParticleTest, ParticlesDieAtTheirLifetimeAndAOneShotThenStops) {
    ParticleSystem* p = Add("sizzle");
    p->startLifetime = {0.2f, 0.3f};
    p->duration = 0.1f;
    p->bursts = {{0.0f, 8}};
    // Emission ended at 0.1 s, yet all 8 particles live, since the shortest lifetime is 0.2 s.
    Run(0.15f);
    EXPECT_EQ(p->particleCount(), 8);
    EXPECT_TRUE(p->isPlaying());
    Time::SetTimeScale(0.0f);  // paused game time: nothing ages
    Run(1.0f);
    EXPECT_EQ(p->particleCount(), 8);
    // The time scale is shared by the whole program, so it has to go back to 1. Another 0.2 s
    // brings the age to about 0.35 s, beyond the longest lifetime.
    Time::SetTimeScale(1.0f);
    Run(0.2f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());

    p->Play();  // a finished one-shot starts a new cycle
    Run(1.0f / 60.0f);
    EXPECT_EQ(p->particleCount(), 8);
}

TEST_F(ParticleTest, PlayOnAPlayingSystemDoesNotRestartIt) {
    ParticleSystem* p = Add("grill");
    p->bursts = {{0.0f, 4}};
    Run(0.5f);
    p->Play();
    Run(0.2f);
    // A restart would have fired the burst at time 0 again and left 8 particles.
    EXPECT_EQ(p->particleCount(), 4);
}

TEST_F(ParticleTest, StopEndsEmissionWhileClearRemovesTheParticles) {
    ParticleSystem* stopped = Add("stopped");
    ParticleSystem* cleared = Add("cleared");
    ParticleSystem* wiped = Add("wiped");
    for (ParticleSystem* p : {stopped, cleared, wiped}) {
        p->looping = true;
        p->rateOverTime = 60.0f;
    }
    Run(0.5f);
    const int before = stopped->particleCount();
    // Makes sure there is something to keep or clear; with no particles the comparisons below
    // would hold trivially.
    ASSERT_GT(before, 20);

    stopped->Stop();
    cleared->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    wiped->Clear();
    // A stopped system no longer counts as playing even though its particles live on, unlike a
    // one-shot that runs out by itself.
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_EQ(stopped->particleCount(), before);
    EXPECT_FALSE(cleared->isPlaying());
    EXPECT_EQ(cleared->particleCount(), 0);
    EXPECT_TRUE(wiped->isPlaying());
    EXPECT_EQ(wiped->particleCount(), 0);

    Run(0.5f);
    EXPECT_EQ(stopped->particleCount(), before);
    EXPECT_EQ(cleared->particleCount(), 0);
    // Clear leaves emission running, so 60 a second over 0.5 s fills the system with about 30
    // again.
    EXPECT_NEAR(wiped->particleCount(), 30, 1);
}

TEST_F(ParticleTest, ChildrenFollowOnlyWhenAsked) {
    ParticleSystem* parent = Add("shards");
    ParticleSystem* child = Add("dust", &parent->transform());
    for (ParticleSystem* p : {parent, child}) {
        // Both began playing when they were added, so they are stopped first to give the checks a
        // known start.
        p->Stop();
        p->looping = true;
    }
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // The parent is playing already, but the call still reaches the child and starts it.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Play(false);
    parent->Stop();
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeAndDeactivation) {
    ParticleSystem* p = Add("smoke");
    EXPECT_TRUE(p->isPlaying()) << "plays on activation by default";
    p->bursts = {{0.0f, 6}};
    Run(0.1f);
    EXPECT_EQ(ParticleSystem::ActiveSystems().size(), 1u);
    // Deactivation takes effect at once: no frame runs before the particles are gone and the
    // system has left the active list.
    p->object().SetActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(ParticleSystem::ActiveSystems().empty());
    p->playOnAwake = false;
    // playOnAwake is consulted on this later activation too, not only when the component is added.
    p->object().SetActive(true);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, ParticlesFlyForwardFallAndKeepToTheirSpace) {
    ParticleSystem* local = Add("sauce");
    ParticleSystem* world = Add("spill");
    for (ParticleSystem* p : {local, world}) {
        p->coneAngle = 0.0f;
        p->startSpeed = 2.0f;
        p->gravityModifier = 1.0f;
        p->bursts = {{0.0f, 1}};
        p->transform().SetPosition({0, 1, 0});
        p->transform().SetEulerAngles({0, 90, 0});  // forward is +x
    }
    world->simulationSpace = SimulationSpace::World;
    Run(1.0f / 60.0f);
    // The frame before emits the particle and this is its 0.5 s of flight: 2 * 0.5 = 1 along x,
    // and a fall of 0.5 * 9.81 * 0.25 = 1.23. The wider tolerance on y allows for gravity being
    // applied in steps.
    Run(0.5f);
    for (ParticleSystem* p : {local, world}) {
        const glm::vec3 at = Live(*p).at(0).position;
        EXPECT_NEAR(at.x, 1.0f, 0.05f);
        EXPECT_NEAR(at.y, 1.0f - 0.5f * 9.81f * 0.25f, 0.1f);
        EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    }
    // Moving the emitter carries local particles along and leaves world ones where they are.
    const glm::vec3 localBefore = Live(*local)[0].position, worldBefore = Live(*world)[0].position;
    // No frame runs between the two readings, so the difference comes from the move alone: local
    // particles are placed by the emitter's transform when they are read.
    for (ParticleSystem* p : {local, world}) p->transform().Translate({0, 0, 3});
    EXPECT_NEAR(glm::distance(Live(*local)[0].position, localBefore + glm::vec3(0, 0, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Live(*world)[0].position, worldBefore), 0.0f, 1e-4f);
}

TEST_F(ParticleTest, StartValuesStayInTheirRangesAndTheConeHoldsTheDirections) {
    ParticleSystem* p = Add("steam");
    p->coneAngle = 30.0f;
    p->startSpeed = {1.0f, 2.0f};
    p->startSize = {0.1f, 0.2f};
    p->bursts = {{0.0f, 200}};
    Run(1.0f / 60.0f);
    // Each particle flies for 1 s from the origin, so the distance it has travelled equals its
    // start speed and must lie between 1 and 2.
    Run(1.0f);
    float widest = 0.0f;
    for (const RenderParticle& r : Live(*p)) {
        EXPECT_GE(r.size, 0.1f);
        EXPECT_LE(r.size, 0.2f);
        const float travelled = glm::length(r.position);
        EXPECT_GE(travelled, 1.0f - 1e-3f);
        EXPECT_LE(travelled, 2.0f + 1e-3f);
        // The emitter faces +z, so z over the distance is the cosine of the angle to the cone's
        // axis.
        widest = std::max(widest, glm::degrees(std::acos(r.position.z / travelled)));
    }
    EXPECT_LE(widest, 30.0f + 0.01f);
    EXPECT_GT(widest, 20.0f) << "the cone is used, not only its axis";
}

TEST_F(ParticleTest, ColourFollowsTheKeysOverEachParticlesLife) {
    ParticleSystem* p = Add("ember");
    // Key times are fractions of the particle's life; a lifetime of 1 s makes them equal to
    // seconds.
    p->startLifetime = 1.0f;
    p->startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    p->colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.5f, {1, 1, 1, 1}}, {1.0f, {0, 0, 0, 0}}};
    p->bursts = {{0.0f, 1}};
    Run(1.0f / 60.0f);
    EXPECT_EQ(Live(*p)[0].color, p->startColor);
    // 0.75 lies midway between the keys at 0.5 and 1, so the factor is 0.5. It multiplies the
    // start colour: 1 becomes 0.5 and the green of 0.5 becomes 0.25.
    Run(0.75f);
    const Color c = Live(*p)[0].color;
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.g, 0.25f, 0.01f);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
}

}  // namespace
}  // namespace ng
