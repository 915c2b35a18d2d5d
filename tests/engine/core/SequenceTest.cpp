/*
 * Exercises coroutine sequences, timed moves and delayed calls on a running engine. Sequencer
 * supplies small sequences that append to its step list after each wait, and the fixture advances
 * frames of a chosen length. Comparing the list after a number of frames shows in which frame each
 * wait ended. Several tests also check that the engine's count of sequences returns to zero, so
 * that stopped ones do not pile up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TimedMove.h"

namespace ng {
namespace {

struct Sequencer : Component {
    std::vector<std::string> steps;
    int pinged = 0;

    Sequence Inner() {
        steps.push_back("inner-begin");
        // Even a wait of zero seconds suspends, so the code after it cannot run inside
        // StartSequence.
        co_await WaitSeconds{0.0f};
        steps.push_back("inner-end");
    }
    Sequence Outer() {
        steps.push_back("outer-begin");
        co_await Inner();
        steps.push_back("outer-end");
    }
    Sequence Timed(float seconds, std::string label) {
        co_await WaitSeconds{seconds};
        steps.push_back(label);
    }
    Sequence RealTimed(float seconds) {
        co_await WaitRealSeconds{seconds};
        steps.push_back("real");
    }
    Sequence EndThenNext() {
        co_await EndOfFrame{};
        steps.push_back("end-of-frame");
        co_await NextFrame{};
        steps.push_back("next-frame");
    }
    // Takes a pointer because the handle does not exist yet when the sequence is created. It may
    // be read only after the first wait, once the caller has stored the result of StartSequence.
    Sequence StopsItself(SequenceHandle* self) {
        co_await NextFrame{};
        StopSequence(*self);
        steps.push_back("after-stop");  // runs: stopping takes effect at the next wait
        co_await NextFrame{};
        steps.push_back("never");
    }
    void Ping() { ++pinged; }

    std::vector<float> fractions;
    // Logs each fraction the move applies, then one step that shows when control came back from
    // it.
    Sequence Move(float seconds) {
        co_await TimedMove(seconds, [&](float t) { fractions.push_back(t); });
        steps.push_back("moved");
    }
};

struct SequenceTest : ::testing::Test {
    TypeRegistry registry;
    Engine engine{registry};
    Sequencer* s = nullptr;

    void SetUp() override {
        // CallLater finds its target by registered name, so Ping has to be registered before a
        // test can schedule it.
        registry.Add<Sequencer>("Sequencer").Operation("Ping", &Sequencer::Ping);
        s = engine.scene().CreateObject("o")->AddComponent<Sequencer>();
    }
    void Frames(int n, float dt = 0.01f) {
        for (int i = 0; i < n; ++i) engine.RunFrame(dt);
    }
};

TEST_F(SequenceTest, RunsToFirstWaitAndZeroSecondWaitsEndInALaterFrame) {
    // The body runs at once, through the nested sequence, up to the first wait.
    s->StartSequence(s->Outer());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    Frames(1);
    EXPECT_EQ(s->steps.back(), "outer-end") << "the nested step returns to its parent in the same resume";
}

TEST_F(SequenceTest, WaitKindsUseTheirClocks) {
    engine.clock().timeScale = 0.5f;
    s->StartSequence(s->Timed(0.1f, "scaled"));
    s->StartSequence(s->RealTimed(0.1f));
    Frames(12);  // 0.12 s real, 0.06 s scaled
    EXPECT_EQ(s->steps, (std::vector<std::string>{"real"}));
    // After 22 frames 0.22 s have passed in real time and 0.11 s in scaled time, so the scaled
    // wait of 0.1 s is over too.
    Frames(10);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(SequenceTest, EndOfFrameResumesInTheSameFrameAndNextFrameInTheFollowingOne) {
    s->StartSequence(s->EndThenNext());
    Frames(1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"end-of-frame"}));
    Frames(1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"end-of-frame", "next-frame"}));
}

TEST_F(SequenceTest, StoppingByHandleFromOutsideAndFromInside) {
    SequenceHandle outside = s->StartSequence(s->Timed(0.05f, "stopped"));
    EXPECT_TRUE(outside.running());
    s->StopSequence(outside);
    EXPECT_FALSE(outside.running());

    SequenceHandle self;
    self = s->StartSequence(s->StopsItself(&self));
    // 0.1 s is well past the first sequence's 0.05 s wait, so its label would show up here if
    // stopping had failed.
    Frames(10);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"after-stop"}));
    EXPECT_EQ(engine.sequences().count(), 0u) << "stopped frames are freed";
}

TEST_F(SequenceTest, DeactivationAndDestructionEndSequencesForGood) {
    SequenceHandle h = s->StartSequence(s->Timed(0.02f, "ran"));
    s->object().SetActive(false);
    EXPECT_FALSE(h.running());
    // Reactivating the object does not revive what deactivation stopped. The five frames below
    // cover 0.05 s, more than the 0.02 s wait.
    s->object().SetActive(true);
    Frames(5);
    EXPECT_TRUE(s->steps.empty()) << "a stopped sequence is never resumed";

    h = s->StartSequence(s->Timed(0.02f, "ran"));
    engine.scene().Destroy(&s->object());
    Frames(5);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(engine.sequences().count(), 0u);
}

TEST_F(SequenceTest, TimedMoveStepsByTheFrameTimeAndEndsAtTheFullFraction) {
    // 1/16 s frames: exact in binary, so the loop's "elapsed <= seconds" is decided exactly.
    const float frame = 0.0625f;
    Frames(1, frame);  // a started move counts the frame it starts in
    s->StartSequence(s->Move(0.125f));
    EXPECT_EQ(s->fractions, (std::vector<float>{0.0f})) << "the first step is applied at once";
    // Elapsed time reaches 0.0625 and then 0.125 s, giving 0.5 and 1. As 0.125 still satisfies the
    // loop condition, the move takes one more frame before the closing 1.
    Frames(2, frame);
    EXPECT_EQ(s->fractions, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(s->steps.empty()) << "the last in-loop step still waits a frame";
    Frames(1, frame);
    EXPECT_EQ(s->fractions, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(s->steps, (std::vector<std::string>{"moved"})) << "the caller goes on in the same resume";

    s->fractions.clear();
    // With zero seconds the loop still runs once, as 0 <= 0 holds, so the full fraction is applied
    // at the start and again at the end.
    s->StartSequence(s->Move(0.0f));
    Frames(1, frame);
    EXPECT_EQ(s->fractions, (std::vector<float>{1.0f, 1.0f})) << "no time: no division by zero";
}

TEST_F(SequenceTest, SequenceForASubjectEndsWhenTheSubjectIsDestroyedNotWhenItSleeps) {
    Sequencer* subject = engine.scene().CreateObject("subject")->AddComponent<Sequencer>();
    // The sequence runs on s, but its life is also tied to the subject.
    SequenceHandle h = s->StartSequenceFor(*subject, s->Timed(0.05f, "ran"));
    subject->object().SetActive(false);
    Frames(10);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"ran"})) << "the subject's activity does not matter";

    subject->object().SetActive(true);
    h = s->StartSequenceFor(*subject, s->Timed(0.05f, "never"));
    Frames(1);
    // Destroys just the component, not its object; that is enough to end the sequence.
    engine.scene().Destroy(subject);
    Frames(10);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"ran"}));
    EXPECT_EQ(engine.sequences().count(), 0u);

    Sequencer* doomed = engine.scene().CreateObject("doomed")->AddComponent<Sequencer>();
    // Destruction is deferred, so the component can still be referred to below although it is
    // already marked.
    engine.scene().Destroy(&doomed->object());
    EXPECT_FALSE(s->StartSequenceFor(*doomed, s->Timed(0.0f, "never")).running())
        << "a subject already being destroyed starts nothing";
}

TEST_F(SequenceTest, DelayedCallsRunOnceSurviveDeactivationAndCancel) {
    s->CallLater("Ping", 0.05f);
    EXPECT_TRUE(s->IsCallPending("Ping"));
    // Deactivation stops sequences but leaves a delayed call pending, so the ping still arrives
    // within the 0.1 s that follow.
    s->object().SetActive(false);
    Frames(10);
    EXPECT_EQ(s->pinged, 1);
    EXPECT_FALSE(s->IsCallPending("Ping"));

    s->object().SetActive(true);
    s->CallLater("Ping", 0.05f);
    s->StartSequence(s->Timed(0.05f, "kept"));
    s->CancelCallsLater();
    Frames(10);
    EXPECT_EQ(s->pinged, 1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"kept"})) << "cancelling calls leaves sequences alone";
}

TEST_F(SequenceTest, UnknownDelayedOperationIsAnError) {
    std::vector<std::string> errors;
    const int id = Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) errors.push_back(m.text);
    });
    // Keeps the expected error off the test output; subscribers still receive it.
    Log::SetEcho(false);
    s->CallLater("Nope", 0.1f);
    Log::SetEcho(true);
    Log::Unsubscribe(id);
    // No frame has run, so the error comes from the CallLater call itself, not from the moment the
    // delay ends.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nope"), std::string::npos);
}

}  // namespace
}  // namespace ng
