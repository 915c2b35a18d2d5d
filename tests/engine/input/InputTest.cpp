/*
 * Feeds raw events to an Input through its writer or a scripted backend, commits them with a
 * frame, then checks what the static queries return. Events wait until the commit, so the tests
 * follow a fixed order: write, Frame(), read. The static queries read the Input that the fixture
 * owns. The last two tests do without the fixture: one queries with no Input present, the other
 * drives the input through a simulated frame loop.
 */
#include "engine/input/Input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "support/LogRecorder.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

// Member order matters: script and writer are references obtained from input, so input has to be
// declared, and therefore constructed, before them.
struct InputTest : ::testing::Test {
    Input input;
    ScriptedInput& script = input.UseBackend<ScriptedInput>();
    InputWriter& writer = input.writer();

    void Frame() { input.BeginFrame(); }
    // Held, down and up are compared as one triple, so a stray edge fails a test as surely as a
    // missing one. The defaulted comparison is what EXPECT_EQ uses.
    struct Edges {
        bool held, down, up;
        bool operator==(const Edges&) const = default;
    };
    static Edges KeyEdges(Key key) {
        return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
    }
    static Edges ButtonEdges(int b) {
        return {Input::GetPointerButton(b), Input::GetPointerButtonDown(b), Input::GetPointerButtonUp(b)};
    }
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    script.Hold(Key::W);
    Frame();
    EXPECT_EQ(KeyEdges(Key::W), (Edges{true, true, false}));
    Frame();
    EXPECT_EQ(KeyEdges(Key::W), (Edges{true, false, false}));
    script.Release(Key::W);
    Frame();
    EXPECT_EQ(KeyEdges(Key::W), (Edges{false, false, true}));
    Frame();
    EXPECT_EQ(KeyEdges(Key::W), (Edges{false, false, false}));

    // A tap needs no Release call: the key is held for one committed frame and comes up by itself
    // in the next.
    script.Tap(Key::Escape);
    Frame();
    EXPECT_EQ(KeyEdges(Key::Escape), (Edges{true, true, false}));
    Frame();
    EXPECT_EQ(KeyEdges(Key::Escape), (Edges{false, false, true}));
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesStillCount) {
    // Both events arrive before one commit. The key ends up released, so held is false, yet both
    // edges are reported; comparing only the state before and after would lose the press.
    writer.SetKey(Key::Q, true);
    writer.SetKey(Key::Q, false);
    writer.SetPointerButton(0, true);
    writer.SetPointerButton(0, false);
    Frame();
    EXPECT_EQ(KeyEdges(Key::Q), (Edges{false, true, true}));
    EXPECT_EQ(ButtonEdges(0), (Edges{false, true, true}));
    Frame();
    EXPECT_EQ(KeyEdges(Key::Q), (Edges{false, false, false}));
}

TEST_F(InputTest, StateChangesOnlyBetweenFrames) {
    Frame();
    writer.SetKey(Key::E, true);
    // Motion is scaled by a tenth on its way to the axis: 30 units here read as 3.0 after the
    // commit.
    writer.AddMouseMotion({30.0f, 0.0f});
    writer.AddText("a");
    EXPECT_FALSE(Input::GetKey(Key::E));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::textTyped(), "");
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::E));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_EQ(Input::textTyped(), "a");
    // Motion and text belong to one frame; keys stay held.
    Frame();
    EXPECT_TRUE(Input::GetKey(Key::E));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::textTyped(), "");
}

TEST_F(InputTest, MovementAxesMergeKeysJoystickAndStick) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        glm::vec2 joystick, leftStick;
        float horizontal, vertical;
    };
    // Columns are name, keys, joystick, left stick, then the expected horizontal and vertical.
    // Keys count as 1 in their direction and add to the joystick before clamping: A with 0.25
    // gives -0.75, D with 0.5 gives 1. The stick figures fit a dead zone of 0.2 with the rest
    // stretched to the full range: (0.6 - 0.2) / 0.8 = 0.5, while (0.1, -0.15) has length 0.18 and
    // reads as zero.
    const Case cases[] = {
        {"W", {Key::W}, {}, {}, 0.0f, 1.0f},
        {"arrows", {Key::Left, Key::Down}, {}, {}, -1.0f, -1.0f},
        {"opposite keys cancel", {Key::A, Key::Right, Key::W, Key::S}, {}, {}, 0.0f, 0.0f},
        {"WASD and arrows together stay at 1", {Key::D, Key::Right}, {}, {}, 1.0f, 0.0f},
        {"joystick alone", {}, {-0.3f, 0.4f}, {}, -0.3f, 0.4f},
        {"key plus joystick clamps", {Key::D, Key::S}, {0.5f, -0.5f}, {}, 1.0f, -1.0f},
        {"key against joystick", {Key::A}, {0.25f, 0.0f}, {}, -0.75f, 0.0f},
        {"stick inside dead zone", {}, {}, {0.1f, -0.15f}, 0.0f, 0.0f},
        {"stick at full deflection", {}, {}, {0.0f, 1.0f}, 0.0f, 1.0f},
        {"stick past the dead zone is rescaled", {}, {}, {0.6f, 0.0f}, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous row's keys. Joystick and stick are overwritten below in every row, so
        // nothing carries over from one case to the next.
        writer.ReleaseAll();
        for (Key key : c.keys) writer.SetKey(key, true);
        writer.SetVirtualJoystick(c.joystick);
        writer.SetGamepadAxes(c.leftStick, {});
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical);
    }
}

TEST_F(InputTest, LookAxesMergeMouseTouchDragAndStick) {
    // The size has to be known before the touches: it decides which half a finger lands in and how
    // far a drag turns the view.
    writer.SetWindowSize({1280.0f, 720.0f});
    writer.AddMouseMotion({10.0f, -20.0f});  // right and up
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2.0f);

    // Fingers: one on the right half drags the view, one on the left does not, nor one that an
    // on-screen control captured.
    writer.TouchDown(1, {1000.0f, 300.0f});
    // At x = 200 this finger is left of the middle at 640. Finger 3 lands on the right half, so
    // only its capture keeps it from turning the view.
    writer.TouchDown(2, {200.0f, 300.0f});
    writer.TouchDown(3, {1100.0f, 500.0f});
    Frame();
    // Captured after the frame in which the finger began and before it moves, so none of its
    // motion reaches the look axes.
    Input::CaptureTouch(3);
    // Moves 30 right and 10 up, which gives 3.0 and 1.0. Upward motion lowers the window's y but
    // raises the axis.
    writer.TouchMove(1, {1030.0f, 290.0f});
    writer.TouchMove(2, {300.0f, 200.0f});
    writer.TouchMove(3, {1200.0f, 100.0f});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f);

    // The same fraction of a wider screen turns as far.
    writer.SetWindowSize({2560.0f, 1440.0f});
    // 60 units of 2560 equal 30 of 1280, hence 3.0 again. The finger is now left of the new middle
    // at 1280 and still drags, so a resize does not take the view away from it.
    writer.TouchMove(1, {1090.0f, 290.0f});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);

    // Lifts the finger and commits that, so the stick is the only source left for the next check.
    writer.ReleaseAll();
    Frame();
    writer.SetGamepadAxes({}, {0.6f, -0.8f});  // full deflection: turns at the look rate
    // Commits with an explicit frame length, because the stick turns at a rate over time whereas
    // mouse motion is a distance. The deflection (0.6, -0.8) has length 1, so the dead zone leaves
    // it unchanged.
    input.Commit(0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.6f * Input::kGamepadLookPerSecond * 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.8f * Input::kGamepadLookPerSecond * 0.5f);
}

TEST_F(InputTest, KeyStaysHeldWhileAnySourceHoldsIt) {
    Input::SetVirtualKey(Key::Q, true);
    Frame();
    EXPECT_EQ(KeyEdges(Key::Q), (Edges{true, true, false}));
    writer.SetKey(Key::Q, true);
    writer.SetGamepadButton(GamepadButton::South, true);  // South is Q as well
    Frame();
    EXPECT_EQ(KeyEdges(Key::Q), (Edges{true, false, false}));
    // Two of the three sources let go, but the gamepad button still holds Q: no up edge appears,
    // and no second down edge. Only the last release ends the press.
    Input::SetVirtualKey(Key::Q, false);
    writer.SetKey(Key::Q, false);
    Frame();
    EXPECT_EQ(KeyEdges(Key::Q), (Edges{true, false, false}));
    writer.SetGamepadButton(GamepadButton::South, false);
    Frame();
    EXPECT_EQ(KeyEdges(Key::Q), (Edges{false, false, true}));
}

TEST_F(InputTest, GamepadButtonsActAsTheGameKeys) {
    const std::pair<GamepadButton, Key> map[] = {
        {GamepadButton::South, Key::Q},      {GamepadButton::East, Key::L},
        {GamepadButton::West, Key::E},       {GamepadButton::North, Key::LeftControl},
        {GamepadButton::Start, Key::Escape}, {GamepadButton::DpadUp, Key::Up},
    };
    // Each button is released and committed before the next is pressed, so every down edge comes
    // from the button under test.
    for (auto [button, key] : map) {
        writer.SetGamepadButton(button, true);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(key)) << int(button);
        writer.SetGamepadButton(button, false);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(key)) << int(button);
    }
    // The dpad's arrows move like the arrow keys.
    writer.SetGamepadButton(GamepadButton::DpadLeft, true);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

TEST_F(InputTest, AutoRepeatIsReportedWithoutNewPress) {
    // The first press counts as a repeat too, so code that reads only GetKeyRepeat still gets the
    // initial stroke.
    writer.SetKey(Key::Backspace, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyRepeat(Key::Backspace));
    Frame();
    EXPECT_FALSE(Input::GetKeyRepeat(Key::Backspace));
    // The third argument marks an auto-repeat event. The key is already held, so the repeat shows
    // for this frame without a new down edge.
    writer.SetKey(Key::Backspace, true, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyRepeat(Key::Backspace));
    EXPECT_FALSE(Input::GetKeyDown(Key::Backspace));
}

TEST_F(InputTest, ScriptedTypingAndClicks) {
    // Text from several calls before one commit is joined in order.
    script.Type("ad");
    script.Type("d 你好");
    script.Tap(Key::Return);
    script.Click({640.0f, 360.0f});
    Frame();
    EXPECT_EQ(Input::textTyped(), "add 你好");
    EXPECT_TRUE(Input::GetKeyDown(Key::Return));
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(640.0f, 360.0f));
    EXPECT_EQ(ButtonEdges(0), (Edges{true, true, false}));
    Frame();
    EXPECT_EQ(Input::textTyped(), "");
    EXPECT_EQ(ButtonEdges(0), (Edges{false, false, true}));
}

TEST_F(InputTest, ScriptedAxesHoldUntilChanged) {
    script.SetAxis("Vertical", 1.0f);
    script.SetAxis("Horizontal", -0.5f);
    // A scripted mouse axis keeps its value in every frame until it is set again, unlike
    // AddMouseMotion, whose motion is used up by one frame.
    script.SetAxis("Mouse X", 2.0f);
    script.SetAxis("Mouse Y", -0.3f);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.3f);
    }
    script.SetAxis("Vertical", 0.0f);
    script.SetAxis("Mouse X", 0.0f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, TouchPhasesAndFirstFingerAsPointer) {
    // Lists id and phase in the order touches() reports them, so the comparisons below also check
    // that order: the finger that landed earlier comes first.
    auto phases = [] {
        std::vector<std::pair<int, TouchPhase>> out;
        for (const Touch& t : Input::touches()) out.emplace_back(t.id, t.phase);
        return out;
    };
    using P = std::vector<std::pair<int, TouchPhase>>;
    writer.TouchDown(4, {100.0f, 100.0f});
    Frame();
    EXPECT_EQ(phases(), (P{{4, TouchPhase::Began}}));
    EXPECT_EQ(ButtonEdges(0), (Edges{true, true, false}));
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(100.0f, 100.0f));

    writer.TouchMove(4, {110.0f, 100.0f});
    writer.TouchDown(9, {900.0f, 100.0f});  // a second finger does not move the pointer
    Frame();
    EXPECT_EQ(phases(), (P{{4, TouchPhase::Moved}, {9, TouchPhase::Began}}));
    EXPECT_EQ(Input::touches()[0].delta, glm::vec2(10.0f, 0.0f));
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(110.0f, 100.0f));

    // The pointer button comes up with finger 4 although finger 9 is still down; the remaining
    // finger does not take the pointer over.
    writer.TouchUp(4, {110.0f, 100.0f});
    Frame();
    EXPECT_EQ(phases(), (P{{4, TouchPhase::Ended}, {9, TouchPhase::Stationary}}));
    EXPECT_EQ(ButtonEdges(0), (Edges{false, false, true}));

    // A tap shorter than a frame: Began, then Ended in the next frame.
    writer.TouchDown(5, {50.0f, 50.0f});
    // Unlike a key, whose two edges share a frame, a touch has one phase per frame, so its end is
    // held back until the next commit.
    writer.TouchUp(5, {50.0f, 50.0f});
    Frame();
    EXPECT_EQ(phases(), (P{{9, TouchPhase::Stationary}, {5, TouchPhase::Began}}));
    Frame();
    EXPECT_EQ(phases(), (P{{9, TouchPhase::Stationary}, {5, TouchPhase::Ended}}));

    // A finger still down is reported as Canceled for one frame, not Ended, and then leaves the
    // list.
    writer.ReleaseAll();
    Frame();
    EXPECT_EQ(phases(), (P{{9, TouchPhase::Canceled}}));
    Frame();
    EXPECT_TRUE(phases().empty());
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
    writer.SetKey(Key::W, true);
    // Keys held through SetVirtualKey are let go as well, with a normal up edge like the others.
    Input::SetVirtualKey(Key::E, true);
    writer.SetPointerButton(1, true);
    writer.SetVirtualJoystick({1.0f, 0.0f});
    Frame();
    writer.ReleaseAll();
    Frame();
    EXPECT_EQ(KeyEdges(Key::W), (Edges{false, false, true}));
    EXPECT_EQ(KeyEdges(Key::E), (Edges{false, false, true}));
    EXPECT_EQ(ButtonEdges(1), (Edges{false, false, true}));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, UnknownAxisIsReportedOnce) {
    // The recorder has to exist before the first query, since that is the one that logs.
    test::LogRecorder log;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_TRUE(log.HasError("\"Jump\""));
}

// A plain TEST, so no fixture creates an Input here and the queries have none to read.
TEST(InputWithoutModuleTest, QueriesReadNothing) {
    EXPECT_FALSE(Input::GetKey(Key::Q));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::touches().empty());
    Input::SetVirtualKey(Key::Q, true);  // no module: ignored, no crash
}

// Through the frame loop: the module commits at the start of each frame, so every component
// sees the key go down in the same frame, and only in that one.
struct KeyWatcher : Component {
    // Not owned. It must be set before E goes down, as OnFrame writes through it at that moment.
    std::vector<long>* downFrames = nullptr;
    void OnFrame() override {
        if (Input::GetKeyDown(Key::E)) downFrames->push_back(Time::frameCount());
    }
};

TEST(InputEngineTest, ComponentsSeeOneStatePerFrame) {
    SimHarness sim;
    std::vector<long> first, second;
    SceneObject* object = sim.scene().CreateObject("watchers");
    object->AddComponent<KeyWatcher>()->downFrames = &first;
    object->AddComponent<KeyWatcher>()->downFrames = &second;
    sim.Step();
    sim.input().Tap(Key::E);
    // Runs past the frame of the press, so an edge that lasted longer would add a second entry.
    // Comparing the vectors then checks that both watchers saw it at the same frame number.
    sim.Step(3);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace ng
