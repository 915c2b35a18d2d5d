/*
 * Loads scenes written as JSON text and checks two things: that an authored rig with its animator
 * and steam effect reaches the components with the values written and then plays, and that bad
 * clips and effects are refused with one exact message. Scene text goes through a SimHarness,
 * which loads it, steps it frame by frame and collects errors. Clips named by path are first
 * written to a ScratchContent, because loading the scene already reads them. The first test steps
 * a single scene throughout, so its later expectations depend on the time spent in the earlier
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// A customer-like rig with an authored animator and a steam effect.
const char* kRigScene = R"({"objects": [
  {"name": "Customer", "components": [
     {"type": "Animator",
      "parameters": [{"name": "walk"}],
      "states": [
        {"name": "Idle", "clip": {"procedural": "idle", "length": 2}},
        {"name": "Walk", "clip": "animations/walk.json", "speed": 2},
        {"name": "Give", "clip": {"procedural": "give", "events": [{"time": 1.0, "operation": "Ping"}]}},
        {"name": "Nod", "clip": {"loop": false, "tracks": {"Head": [
            {"time": 0, "rotation": [0, 0, 0]}, {"time": 0.5, "rotation": [20, 0, 0], "position": [0, 0.01, 0]}]}}}
      ],
      "transitions": [
        {"from": "Idle", "to": "Walk", "parameter": "walk", "duration": 0.1},
        {"from": "Walk", "to": "Idle", "parameter": "walk", "value": false},
        {"from": "Give", "to": "Idle", "atEnd": true}
      ]},
     {"type": "Grill"}],
   "children": [
     {"name": "Body", "position": [0, 1, 0], "children": [{"name": "Head", "position": [0, 0.6, 0]},
                                                          {"name": "ArmR", "position": [0.3, 0.4, 0]}]},
     {"name": "Steam", "components": [
        {"type": "ParticleSystem", "looping": false, "duration": 0.5, "startLifetime": [0.5, 1.5],
         "startSpeed": 1, "startColor": "#FFFFFF80", "simulationSpace": "World", "rateOverTime": 0,
         "bursts": [{"time": 0, "count": 7}],
         "colorOverLifetime": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 1, 1, 0]}]}]}
   ]}
]})";

// A rotation of -30 degrees about x turns the hanging direction (0, -1, 0) to a z of sin 30 = 0.5,
// so the middle key is the furthest forward swing. The first and last keys hold the same pose,
// which closes the cycle without a jump.
const char* kWalkClip = R"({ "length": 1, "tracks": {
    "ArmR": [ {"time": 0, "rotation": [0, 0, 0]}, {"time": 0.5, "rotation": [-30, 0, 0]}, {"time": 1, "rotation": [0, 0, 0]} ]
}})";

TEST(AnimationContent, AnAuthoredRigAndEffectLoadAndPlay) {
    ScratchContent content;
    content.Write("animations/walk.json", kWalkClip);
    SimOptions options = ContentTestOptions();
    // With 0.01 s per frame, the step counts below read as hundredths of a second.
    options.frameSeconds = 0.01f;
    SimHarness sim(options);
    // Fatal on failure, since the lines below dereference objects and components that exist only
    // once the scene has loaded.
    ASSERT_TRUE(sim.LoadSceneText(kRigScene)) << testing::PrintToString(sim.errors());

    auto* animator = sim.scene().Find("Customer")->GetComponent<Animator>();
    ASSERT_EQ(animator->states.size(), 4u);
    EXPECT_EQ(animator->states[1].speed, 2.0f);
    EXPECT_EQ(animator->states[1].clip->tracks.size(), 1u);
    EXPECT_FALSE(animator->states[3].clip->loop);
    EXPECT_FLOAT_EQ(animator->states[3].clip->length, 0.5f) << "the last key ends an unmeasured clip";
    ASSERT_EQ(animator->transitions.size(), 3u);
    // The scene gives no value for this transition, so this checks the default: it waits for its
    // parameter to be true.
    EXPECT_TRUE(animator->transitions[0].value);
    EXPECT_TRUE(animator->transitions[2].atEnd);

    sim.Step(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetBool("walk", true);
    sim.Step(36);  // a 0.1 s fade, then a quarter of the walk at double speed
    EXPECT_EQ(animator->currentState(), "Walk");
    const SceneObject* arm = sim.scene().Find("Customer/Body/ArmR");
    // Counted from the switch, 0.36 s at double speed is 0.72 s of the clip, between the -30
    // degree key and the closing one: about -17 degrees, or a z near 0.29.
    EXPECT_GT((arm->transform().localRotation() * glm::vec3(0, -1, 0)).z, 0.2f) << "the arm swings forward";

    // Cleared before the gesture because Give ends in Idle, and Idle would move straight on to
    // Walk if the parameter were still true.
    animator->SetBool("walk", false);
    animator->Play("Give");
    // 1.25 s carries Give past its event at 1.0 s and on through its end, where the atEnd
    // transition leads back to Idle.
    sim.Step(125);
    EXPECT_EQ(animator->currentState(), "Idle") << "back after the gesture";
    const Grill* grill = sim.scene().Find("Customer")->GetComponent<Grill>();
    EXPECT_EQ(grill->calls, std::vector<std::string>{"Ping"}) << "the clip event called the operation";

    auto* steam = sim.scene().Find("Customer/Steam")->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(steam->startLifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(steam->startLifetime.max, 1.5f);
    // A single number in the scene fills both ends of the range.
    EXPECT_FLOAT_EQ(steam->startSpeed.min, 1.0f);
    EXPECT_FLOAT_EQ(steam->startSpeed.max, 1.0f);
    EXPECT_EQ(steam->simulationSpace, SimulationSpace::World);
    EXPECT_EQ(steam->colorOverLifetime.size(), 2u);
    // 162 steps have run by now, 1.62 s in all. The burst came at time 0 and a particle lives 1.5
    // s at the longest, so none is left.
    EXPECT_FALSE(steam->isPlaying()) << "the one-shot has burst and died out by now";
    steam->Play();
    sim.Step(1);
    EXPECT_EQ(steam->particleCount(), 7);
    EXPECT_TRUE(sim.errors().empty()) << testing::PrintToString(sim.errors());
}

TEST(AnimationContent, BadClipsAndEffectsAreReportedAtTheirLines) {
    ScratchContent content;
    content.Write("animations/late.json",
                  "{\n \"length\": 0.5,\n \"tracks\": {\"Head\": [{\"time\": 0.8, \"scale\": [1, 2, 1]}]}}");
    auto animatorWith = [](const std::string& state) {
        return "{\"objects\": [{\"name\": \"Rig\", \"components\": [{\"type\": \"Animator\",\n\"states\": "
               "[\n" +
               state + "]}]}]}";
    };
    auto effectWith = [](const std::string& field) {
        return "{\"objects\": [{\"name\": \"Fx\", \"components\": [{\"type\": \"ParticleSystem\",\n" + field +
               "}]}]}";
    };
    const std::string at = "test.json:3: Rig: Animator.states[0].clip";
    const struct {
        std::string scene;
        std::string error;
    } cases[] = {
        {animatorWith(R"({"name": "A", "clip": {"procedural": "dance"}})"),
         at + R"(.procedural: unknown built-in clip "dance" (idle, walk or give))"},
        {animatorWith(R"({"name": "A", "clip": {"procedural": "walk", "tracks": {}}})"),
         at + ".tracks: not a setting of a built-in clip"},
        {animatorWith("{\"name\": \"A\", \"clip\": {\"tracks\": {\"Head\": [{\"time\": 0.5, \"rotation\": "
                      "[0, 0, 0]},\n"
                      "{\"time\": 0.2, \"rotation\": [0, 0, 0]}]}}}"),
         "test.json:4: Rig: Animator.states[0].clip.tracks.Head[1]: keys must be in time order"},
        {animatorWith(R"({"name": "A", "clip": {"tracks": {"Head": [{"time": 0}]}}})"),
         at + ".tracks.Head[0]: a key needs a position, rotation or scale"},
        {animatorWith(
             R"({"name": "A", "clip": {"length": 1, "events": [{"time": 2, "operation": "Ping"}]}})"),
         at + ".events: event 'Ping' lies outside the clip"},
        {animatorWith(R"({"name": "A", "clip": "animations/late.json"})"),
         at + ": animations/late.json:2: a key lies beyond the clip's length"},
        {animatorWith(R"({"name": "A", "clip": 3})"),
         at + ": expected a clip path or an inline clip, found a number"},
        {effectWith(R"("startSpeed": [3, 1])"),
         "test.json:2: Fx: ParticleSystem.startSpeed: a range is written [min, max], with min not above max"},
        {effectWith(R"("startSize": "big")"),
         "test.json:2: Fx: ParticleSystem.startSize: expected a number or [min, max], found a string"},
        {effectWith(R"("simulationSpace": "Screen")"),
         R"(test.json:2: Fx: ParticleSystem.simulationSpace: unknown value "Screen" (one of Local, World))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // A harness per case starts with an empty error list. Nothing is stepped, because the
        // mistakes are found during the load.
        SimHarness sim(ContentTestOptions());
        EXPECT_FALSE(sim.LoadSceneText(c.scene));
        // Comparing the whole list also demands that one mistake yields one message, with no
        // follow-up errors.
        EXPECT_EQ(sim.errors(), std::vector<std::string>{c.error});
    }
}

}  // namespace
}  // namespace ng
