/*
 * Puts scripted fingers on an on-screen joystick and button and reads the result through Input's
 * axes and keys, as game code would. The constructor builds the controls under one touch-only
 * panel, and SetUp activates them. A test then queues finger events and runs frames, so that the
 * touch can travel through the controls and back into Input. The other tests cover hidden
 * controls, devices without touch and key names that are not known.
 */
#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceModule.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/ImageWidget.h"

namespace ng {
namespace {

// The real input path: scripted fingers into Input, Input into the interface, the controls back
// into Input's virtual joystick and keys.
class UiTouchControlsTest : public testing::Test {
  protected:
    // Members are built in the order they stand here: the engine takes the registry, and both
    // modules are added to the finished engine.
    TypeRegistry registry;
    Engine engine{registry};
    ScriptedInput& fingers = engine.AddModule<Input>().UseBackend<ScriptedInput>();
    InterfaceModule& ui = engine.AddModule<InterfaceModule>();
    SceneObject* root = nullptr;
    SceneObject* panel = nullptr;
    TouchJoystick* stick = nullptr;
    TouchButton* interact = nullptr;

    UiTouchControlsTest() {
        ui.SetScreenSize({1280, 720});
        ui.touchControls = true;
        // The scope lasts to the end of the constructor, so the knob and the key name are set
        // before SetUp activates the tree.
        Scene::BuildScope build(engine.scene());
        root = engine.scene().CreateObject("Canvas");
        root->AddComponent<Canvas>();
        panel = Place("controls", root, {640, 360}, {1280, 720});
        panel->AddComponent<TouchOnly>();
        // The joystick on the lower left (window centre 160, 560), radius 100; Q on the right.
        SceneObject* stickObject = Place("joystick", panel, {160, 160}, {200, 200});
        stickObject->AddComponent<ImageWidget>()->shape = ImageShape::Ellipse;
        stick = stickObject->AddComponent<TouchJoystick>();
        stick->knob = Ref<UiRect>(Place("knob", stickObject, {100, 100}, {80, 80})->GetComponent<UiRect>());
        SceneObject* q = Place("Q", panel, {1150, 150}, {100, 100});
        q->AddComponent<ImageWidget>();
        interact = q->AddComponent<TouchButton>();
        interact->key = "Q";
    }
    void SetUp() override { engine.scene().Activate(*root); }

    SceneObject* Place(const char* name, SceneObject* parent, glm::vec2 center, glm::vec2 size) {
        SceneObject* o = engine.scene().CreateObject(name, &parent->transform());
        auto* r = o->AddComponent<UiRect>();
        // Centres count from the parent's lower left corner, while fingers count y from the top of
        // the window: the button at y 150 is touched at 720 - 150 = 570.
        r->anchorMin = r->anchorMax = glm::vec2(0.0f);
        r->anchoredPosition = center;
        r->sizeDelta = size;
        return o;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60.0f);
    }
};

TEST_F(UiTouchControlsTest, JoystickAndButtonWorkTogether) {
    fingers.TouchDown(0, {160, 560});
    Frames(2);
    // The offset from the centre is 50 each way against a radius of 100, which gives 0.5 on both
    // axes. Up is positive although the window's y shrinks.
    fingers.TouchMove(0, {210, 510});  // right and up, half the radius each way
    Frames(2);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-4f);
    EXPECT_EQ(stick->knob->anchoredPosition, glm::vec2(50, 50));

    fingers.TouchDown(1, {1150, 570});
    Frames(2);
    fingers.TouchMove(1, {1160, 575});
    Frames(1);
    EXPECT_TRUE(Input::GetKey(Key::Q));
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f) << "the stick keeps its finger";
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "a finger on a control does not turn the view";

    // The offset of 440 is held to the radius of 100, so the axis reads 1 and not 4.4. The finger
    // has also left the joystick's area, yet it goes on steering it.
    fingers.TouchMove(0, {600, 560});  // far past the rim: full deflection
    fingers.TouchUp(1, {1160, 575});
    Frames(2);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f, 1e-4f);
    EXPECT_FALSE(Input::GetKey(Key::Q));
    fingers.TouchUp(0, {600, 560});
    Frames(2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(UiTouchControlsTest, HidingAControlLetsGo) {
    // This finger is 60 left of the centre, so the axis stands near -0.6 before the joystick is
    // hidden.
    fingers.TouchDown(0, {100, 560});
    fingers.TouchDown(1, {1150, 570});
    Frames(2);
    // These must hold first, as the checks for zero and a released key would otherwise pass
    // without proving anything. Both fingers stay down to the end, so only the hiding can let go.
    ASSERT_LT(Input::GetAxis("Horizontal"), -0.5f);
    ASSERT_TRUE(Input::GetKey(Key::Q));
    stick->object().SetActive(false);  // a dialog hides the joystick
    interact->object().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetKey(Key::Q));
}

TEST_F(UiTouchControlsTest, OnlyTouchDevicesShowThem) {
    ui.touchControls = false;
    Frames(1);
    // Everything visible in this scene hangs below the touch-only panel, so the whole draw list is
    // empty.
    EXPECT_TRUE(ui.drawList().vertices.empty());
    fingers.TouchDown(1, {1150, 570});
    Frames(2);
    EXPECT_FALSE(Input::GetKey(Key::Q));
}

TEST_F(UiTouchControlsTest, UnknownKeyNamesAreReported) {
    // The error is expected here, so it is kept out of the test's output.
    Log::SetEcho(false);
    std::vector<std::string> errors;
    const int id = Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) errors.push_back(m.text);
    });
    interact->key = "Space";
    // Called again by hand, because the key name is looked up there and the fixture already
    // created the button with a valid one.
    interact->OnCreate();
    // The subscriber refers to local variables, so it has to go before they do. It is removed
    // ahead of the ASSERT, which would leave the test early on failure and skip this.
    Log::Unsubscribe(id);
    Log::SetEcho(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Space"), std::string::npos);
}

}  // namespace
}  // namespace ng
