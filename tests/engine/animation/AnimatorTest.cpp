/*
 * Drives an Animator on a small rig built in code and reads the result back from the transforms of
 * its parts. A test assigns states, parameters and transitions, runs frames of fixed length
 * through the Engine, then compares the arm's pitch, the head's direction or the recorded event
 * calls with values worked out from the clip and the elapsed time. Most clips hold the arm at one
 * constant pitch, so during a fade the measured pitch shows the blend weight directly. Errors
 * logged on the way are collected by the fixture, since several tests expect them.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ng {
namespace {

// Pitch of a part that hangs down along -y: how far it has swung toward +z, in degrees.
float Pitch(const glm::quat& q) {
    // For a rotation of -40 degrees about x, v is (0, -cos 40, sin 40), so atan2(sin 40, cos 40)
    // gives back +40. Negating y makes straight down the zero angle.
    const glm::vec3 v = q * glm::vec3(0, -1, 0);
    return glm::degrees(std::atan2(v.z, -v.y));
}

// Builds a clip with a single rotation key, so the pose is the same at any time and only the state
// and blend weight decide what is measured. The pitch is negated because a negative turn about x
// swings the arm forward.
std::shared_ptr<const AnimationClip> Holding(float armPitch, float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->tracks.push_back({"ArmR", {}, {{0.0f, QuatFromEuler({-armPitch, 0, 0})}}, {}});
    return clip;
}

// Lifts the arm by 0.1 and turns it by -90 degrees over one second, both in proportion to time, so
// a pose tells the clip time: halfway means 0.05 and -45 degrees. The length is left unset, and
// the tests rely on it being 1 s.
std::shared_ptr<const AnimationClip> Raising(bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = loop;
    clip->tracks.push_back({"ArmR",
                            {{0.0f, glm::vec3(0)}, {1.0f, glm::vec3(0, 0.1f, 0)}},
                            {{0.0f, QuatFromEuler({0, 0, 0})}, {1.0f, QuatFromEuler({-90, 0, 0})}},
                            {}});
    return clip;
}

// Records the argument of each call in order, so a test can check both how often clip events fired
// and in which sequence.
struct Bell : Component {
    std::vector<int> rings;
    void Ring(int times) { rings.push_back(times); }
};

// Repeats its look-at request whenever the animator calls OnLookAt. A request lasts for one pass
// only, so a component that wants the head held on a point has to renew it like this.
struct Follower : Component {
    Animator* animator = nullptr;
    glm::vec3 point{0.0f};
    float weight = 0.0f;
    void OnLookAt() override {
        animator->SetLookAtPosition(point);
        animator->SetLookAtWeight(weight);
    }
};

// Holds the engine, the rig and the errors logged during a test. The registry is declared before
// the engine because members are built in that order and the engine is constructed from it.
struct AnimatorTest : ::testing::Test {
    TypeRegistry registry;
    Engine engine{registry};
    std::vector<std::string> errors;
    int logId = 0;
    SceneObject *rig = nullptr, *body = nullptr, *head = nullptr, *arm = nullptr;
    Animator* animator = nullptr;

    // Registers Bell so that clip events can reach Ring by name, and turns the log echo off
    // because some tests cause errors on purpose. The positions are local: Body stands at height 1
    // and Head 0.6 above it, at 1.6.
    void SetUp() override {
        registry.Add<Bell>("Bell").Operation("Ring", &Bell::Ring);
        engine.AddModule<AnimationModule>();
        Log::SetEcho(false);
        logId = Log::Subscribe([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(m.text);
        });
        Scene& scene = engine.scene();
        rig = scene.CreateObject("Customer");
        body = scene.CreateObject("Body", &rig->transform());
        head = scene.CreateObject("Head", &body->transform());
        arm = scene.CreateObject("ArmR", &body->transform());
        body->transform().SetLocalPosition({0, 1, 0});
        head->transform().SetLocalPosition({0, 0.6f, 0});
        arm->transform().SetLocalPosition({0.3f, 0.4f, 0});
        animator = rig->AddComponent<Animator>();
    }
    void TearDown() override {
        // The subscribed function captures this fixture, so it has to be removed before the
        // fixture is destroyed.
        Log::Unsubscribe(logId);
        Log::SetEcho(true);
    }
    // With the default dt, n frames are n hundredths of a second; the comments and expectations
    // below count that way.
    void Frames(int n, float dt = 0.01f) {
        for (int i = 0; i < n; ++i) engine.RunFrame(dt);
    }
    float ArmPitch() const { return Pitch(arm->transform().localRotation()); }
};

TEST_F(AnimatorTest, BoolParametersDriveTheAuthoredTransitions) {
    animator->states = {{"Idle", Holding(0)}, {"Walk", Holding(40)}, {"Give", Holding(80, 0.5f)}};
    animator->parameters = {{"walk", false}};
    animator->transitions = {{"Idle", "Walk", "walk", true, false, 0.0f},
                             {"Walk", "Idle", "walk", false, false, 0.0f},
                             {"Give", "Idle", "", true, true, 0.0f}};
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3f);

    animator->SetBool("walk", true);
    EXPECT_TRUE(animator->GetBool("walk"));
    // A transition of zero duration takes effect within the frame: state and pose have both
    // switched after one step.
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_NEAR(ArmPitch(), 40.0f, 1e-3f);
    Frames(5);
    EXPECT_EQ(animator->currentState(), "Walk") << "the condition still holds, but Walk has no way back yet";

    animator->SetBool("walk", false);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");

    animator->Play("Give");  // leaves when its clip has played to the end
    // Give lasts 0.5 s. After 0.4 s it is still current; 15 more frames make 0.55 s, past the end,
    // and the transition to Idle has been taken.
    Frames(40);
    EXPECT_EQ(animator->currentState(), "Give");
    Frames(15);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(errors.empty());

    animator->SetBool("run", true);
    EXPECT_FALSE(animator->GetBool("run"));
    animator->Play("Dance");
    EXPECT_EQ(animator->currentState(), "Idle");
    // SetBool and GetBool on the unknown parameter and Play on the unknown state each log one
    // error, which puts the one about Dance at index 2. The current state stays as it was.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("no parameter 'run'"), std::string::npos);
    EXPECT_NE(errors[2].find("'Dance'"), std::string::npos);
}

TEST_F(AnimatorTest, AFadeOfAFixedTimeTakesItsSecondsAndBlendsHalfwayAtHalfTime) {
    animator->states = {{"Idle", Holding(0)}, {"Walk", Holding(60)}};
    animator->parameters = {{"walk", false}};
    animator->transitions = {{"", "Walk", "walk", true, false, 0.2f}};
    Frames(1);
    animator->SetBool("walk", true);
    Frames(10);  // 0.1 s into a 0.2 s fade
    EXPECT_TRUE(animator->isInTransition());
    // Half of the way from 0 to 60 degrees. One frame of this fade is worth 3 degrees, so the
    // tolerance of 0.5 would also catch a fade that is a single frame early or late.
    EXPECT_NEAR(ArmPitch(), 30.0f, 0.5f);
    Frames(11);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_NEAR(ArmPitch(), 60.0f, 1e-3f);
}

TEST_F(AnimatorTest, CrossFadeMeasuresItsDurationInTheCurrentClipsLength) {
    animator->states = {{"Idle", Holding(0, 2.0f)}, {"Give", Holding(80)}};
    Frames(1);
    animator->CrossFade("Give", 0.2f);  // of Idle's 2 s: 0.4 s
    // The target counts as the current state as soon as the fade begins, not when it ends.
    EXPECT_EQ(animator->currentState(), "Give");
    Frames(20);
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_NEAR(ArmPitch(), 40.0f, 0.5f);
    // 30 frames are 0.3 s of the 0.4 s fade, three quarters of the way to 80 degrees, hence 60.
    // The next fade takes half of Give's 1 s, so its first frame covers 1/50 of the way back,
    // about 1.2 degrees, within the 1.5 allowed.
    Frames(10);  // a new fade from three quarters of the way starts from the pose reached
    animator->CrossFade("Idle", 0.5f);
    const float reached = ArmPitch();
    EXPECT_NEAR(reached, 60.0f, 0.5f);
    Frames(1);
    EXPECT_NEAR(ArmPitch(), reached, 1.5f) << "no jump to either clip";
    Frames(60);
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3f);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, PlayStartsAtTheNormalisedTimeOnTopOfTheRestPose) {
    // The arm gets a tilt of its own before the first frame, so the test can tell a clip applied
    // on top of the rest pose from one that replaces it.
    arm->transform().SetLocalRotation(QuatFromEuler({0, 0, 10}));
    const glm::vec3 restPosition = arm->transform().localPosition();
    animator->states = {{"Idle", nullptr}, {"Raise", Raising(false)}, {"Wave", Raising(true)}};
    Frames(1);
    animator->Play("Raise", 0, 0.5f);
    Frames(1);
    EXPECT_NEAR(animator->normalizedTime(), 0.51f, 1e-4f);
    // The start at 0.5 plus one frame of 0.01 s gives 0.51, thus -45.9 degrees and a lift of
    // 0.051. The rest rotation stands on the left, so the clip turns the arm within its tilted
    // frame.
    const glm::quat expected = QuatFromEuler({0, 0, 10}) * QuatFromEuler({-90.0f * 0.51f, 0, 0});
    // q and -q describe the same rotation, so the absolute value of the dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(arm->transform().localRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_NEAR(arm->transform().localPosition().y, restPosition.y + 0.051f, 1e-4f);

    Frames(100);  // a clip that does not loop holds its last pose
    EXPECT_GT(animator->normalizedTime(), 1.0f);
    EXPECT_NEAR(arm->transform().localPosition().y, restPosition.y + 0.1f, 1e-4f);
    animator->Play("Wave", -1, 0.25f);
    // 100 frames are exactly one cycle of 1 s, so the clip is back at 0.25 and the lift at 0.025.
    Frames(100);  // a looping one comes round again
    EXPECT_NEAR(arm->transform().localPosition().y, restPosition.y + 0.025f, 1e-3f);

    animator->Play("Idle");  // a state without a clip puts the rig back at rest
    Frames(1);
    EXPECT_NEAR(arm->transform().localPosition().y, restPosition.y, 1e-6f);
    // Layers 0 and -1 were accepted above; layer 1 is refused with an error and leaves the current
    // state alone.
    animator->Play("Raise", 1, 0.0f);
    EXPECT_EQ(animator->currentState(), "Idle");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no layer 1"), std::string::npos);
}

TEST_F(AnimatorTest, LookAtTurnsTheHeadTowardThePointByTheWeightForOnePass) {
    animator->states = {{"Idle", Holding(0)}};
    auto* follower = rig->AddComponent<Follower>();
    follower->animator = animator;
    const glm::vec3 eye = head->transform().position();
    follower->point = eye + glm::vec3(1, 0, 1);  // 45 degrees to the side
    auto headAngleTo = [&](const glm::vec3& dir) {
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos
        // returns NaN, hence the clamp.
        return glm::degrees(
            std::acos(std::clamp(glm::dot(head->transform().forward(), glm::normalize(dir)), -1.0f, 1.0f)));
    };
    const struct {
        float weight;
        glm::vec3 target;
        // Despite its name, this is the angle left between the head's forward and the target. At
        // weight 0.5 the head covers 22.5 of the 45 degrees; in the last case 65 of 135 remain, so
        // the turn stops at 70.
        float angleFromForward;  // of the head after the pass
    } cases[] = {
        {1.0f, {1, 0, 1}, 0.0f},
        {0.5f, {1, 0, 1}, 22.5f},
        {0.0f, {1, 0, 1}, 45.0f},
        {1.0f, {1, 0, -1}, 65.0f},  // 135 degrees away: only as far as the limit
    };
    for (const auto& c : cases) {
        follower->point = eye + c.target;
        follower->weight = c.weight;
        Frames(3);
        EXPECT_NEAR(headAngleTo(c.target), c.angleFromForward, 0.5f) << "weight " << c.weight;
    }
    follower->SetEnabled(false);
    Frames(1);
    EXPECT_NEAR(glm::dot(head->transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f)
        << "without a look-at request the head keeps its animated pose";
}

TEST_F(AnimatorTest, ClipEventsCallOperationsOnTheAnimatorsObjectOncePerCycle) {
    auto* bell = rig->AddComponent<Bell>();
    // Copied because Holding returns a clip that is const, and the events have to be added.
    auto clip = std::make_shared<AnimationClip>(*Holding(0, 0.5f));
    clip->events = {{0.0f, "Ring", Argument{1}}, {0.25f, "Ring", Argument{2}}, {0.3f, "Wave", Argument{}}};
    animator->states = {{"Loop", clip}};
    Frames(30);  // 0.3 s
    EXPECT_EQ(bell->rings, (std::vector<int>{1, 2}));
    // The second cycle starts at 0.5 s, so 1 rings there and 2 at 0.75 s. The event at 0.3 s names
    // an operation Bell has not registered; it adds no ring and is reported.
    Frames(50);  // to 0.8 s: a second cycle begins at 0.5
    EXPECT_EQ(bell->rings, (std::vector<int>{1, 2, 1, 2}));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("'Wave'"), std::string::npos);
}

TEST_F(AnimatorTest, BuiltInClipsMoveTheConventionalParts) {
    SceneObject* legL = engine.scene().CreateObject("LegL", &body->transform());
    SceneObject* legR = engine.scene().CreateObject("LegR", &body->transform());
    animator->states = {{"Walk", std::make_shared<AnimationClip>(AnimationClip::Walk(1.0f))},
                        {"Give", std::make_shared<AnimationClip>(AnimationClip::Give(1.0f))},
                        {"Idle", std::make_shared<AnimationClip>(AnimationClip::Idle(2.0f))}};
    Frames(25);  // a quarter of the walk cycle: legs apart
    const float left = Pitch(legL->transform().localRotation()),
                right = Pitch(legR->transform().localRotation());
    EXPECT_GT(std::abs(left), 20.0f);
    EXPECT_NEAR(left, -right, 0.5f);
    EXPECT_LT(ArmPitch() * right, 0.0f) << "the right arm swings against the right leg";

    animator->Play("Give");
    Frames(50);
    // Halfway through the 1 s gesture. The 60 frames after it end at 1.1 s, beyond the clip's end,
    // when the arm is down again.
    EXPECT_GT(ArmPitch(), 70.0f) << "reaching forward";
    Frames(60);
    EXPECT_NEAR(ArmPitch(), 0.0f, 0.1f) << "and back";

    animator->Play("Idle");
    // Samples one whole 2 s cycle every 0.1 s, so the limits on body scale and arm sway are
    // checked all through it.
    for (int i = 0; i < 20; ++i) {
        Frames(10);
        EXPECT_NEAR(body->transform().localScale().y, 1.0f, 0.021f);
        EXPECT_NEAR(ArmPitch(), 0.0f, 3.0f);
    }
    EXPECT_TRUE(errors.empty()) << "a rig without some conventional parts is fine";
}

TEST_F(AnimatorTest, AnAuthoredClipNamingAMissingPartIsReported) {
    auto clip = std::make_shared<AnimationClip>(*Holding(10));
    clip->tracks.push_back({"Tail", {{0.0f, glm::vec3(1)}}, {}, {}});
    animator->states = {{"Wag", clip}};
    Frames(2);
    // Two frames have run but there is one error: the missing part is reported once, not each
    // frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Tail'"), std::string::npos);
    EXPECT_NEAR(ArmPitch(), 10.0f, 1e-3f) << "the parts that exist still move";
}

}  // namespace
}  // namespace ng
