// The SDL backend fed real SDL events on the offscreen video driver, and a virtual game
// controller: what the touch input layer then reports.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/window/SdlInput.h"
#include "engine/window/Window.h"

namespace ng {
namespace {

// Runs an engine whose Input module reads from SdlInput on a hidden window. Tests queue SDL events
// and then call Frame; Input reports them in that frame.
struct SdlInputTest : ::testing::Test {
    std::unique_ptr<Window> window;
    TypeRegistry registry;
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        Window::Options options;
        options.width = 320;
        options.height = 180;
        options.hidden = true;
        std::string error;
        window = Window::Open(options, error);
        ASSERT_NE(window, nullptr) << error;
        engine = std::make_unique<Engine>(registry);
        engine->AddModule<Input>().UseBackend<SdlInput>(*window);
        Frame();  // the window's own start-up events
    }
    void TearDown() override {
        // The backend was given a reference to the window, so the engine that owns it goes first.
        engine.reset();
        window.reset();
    }
    void Frame() { engine->RunFrame(0.02f); }

    // Only queues the event; Input sees it at the next Frame. This function does not hide the Key
    // enum in the tests, because a name before :: is looked up among types and namespaces only, so
    // Key::W still means the enum.
    static void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    // SDL copies the event into its queue, so a test may change its own event and push it again.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
};

TEST_F(SdlInputTest, KeysGoDownStayHeldAndComeUpAndDriveTheAxes) {
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_D, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::W)) << "down for one frame only";
    EXPECT_TRUE(Input::GetKey(Key::W));

    // D is not released here, so this frame mixes a key coming up, a key going down and one still
    // held.
    Key(SDL_SCANCODE_W, false);
    Key(SDL_SCANCODE_Q, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(Input::GetKeyDown(Key::Q));
}

TEST_F(SdlInputTest, TextMouseAndFingers) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds a fixed char array, so the text must stay short: these two characters take
    // six bytes in UTF-8, plus the terminator.
    std::strcpy(text.text.text, "开门");
    Push(text);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    motion.motion.xrel = 20;
    motion.motion.yrel = -10;  // up the screen: looking up
    Push(motion);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 50;
    Push(click);
    Frame();
    EXPECT_EQ(Input::textTyped(), "开门");
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 20 * Input::kMousePixelsToAxis);
    // SDL counts y downwards and the axis counts up, so a yrel of -10 becomes +10 before scaling.
    // The pointer position below keeps SDL's direction.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 10 * Input::kMousePixelsToAxis);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(100, 50));
    EXPECT_TRUE(Input::GetPointerButtonDown(0));

    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "motion counts in its own frame";
    EXPECT_TRUE(Input::textTyped().empty());

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.25 * 320 = 80 and 0.5 * 180 = 90.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    Push(finger);
    Frame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].position, glm::vec2(80, 90)) << "in window pixels";
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    // The same event goes out again with only its type changed, so the finger id still matches the
    // touch that began.
    finger.type = SDL_FINGERUP;
    Push(finger);
    Frame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    // An ended touch is listed for one frame, so that its end can be seen, and is gone in the
    // next.
    Frame();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(SdlInputTest, AControllerPluggedInBeforeTheFirstFrameDrivesTheSameActionsAsTheKeys) {
    // The hidden window never has the focus, and SDL drops a controller's events without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The backend looks for controllers only once the first frame is shown (SetUp's frame), so
    // this one is already there when it starts looking.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    // The axis and button counts cover the whole SDL game controller layout, so the
    // SDL_CONTROLLER_ constants can serve directly as indices below.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The test's own handle, used to set the virtual state. The backend opens the device
    // separately during the next Frame.
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    Frame();  // the backend starts looking and opens the controller it finds

    // A stick pushed forward reads negative in SDL, while the Vertical axis is expected at +1, so
    // the sign is turned on the way.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed forward
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // Values set on a virtual joystick take effect at an update, so this has to come before the
    // Frame that should see them.
    SDL_JoystickUpdate();
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_GT(Input::GetAxis("Mouse X"), 0.0f) << "the right stick looks around";
    EXPECT_TRUE(Input::GetKeyDown(Key::Q)) << "the south button interacts, as Q does";

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTX, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    // Start goes down in the same update that lets A go, so one frame must report both Q up and
    // Escape down.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickUpdate();
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(Input::GetKeyUp(Key::Q));
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "start pauses";

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    // Gives the backend a frame to handle the removal while the joystick subsystem is still
    // running. The quit below then balances this test's own SDL_InitSubSystem.
    Frame();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
}  // namespace ng
