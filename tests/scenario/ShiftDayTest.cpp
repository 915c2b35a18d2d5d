// The test day in the kiosk, played with the player's own input in simulated time: the first
// customer walks up and rings, is pressed and talked to; a wrong item draws its complaint; the
// ordered burger and coffee are thrown to it; it pays, the coins are taken, it leaves; the second
// comes 8 to 15 s later and is served; after the last one the clock ends the day and stores it.
//
// With NG_SHIFT_PICTURES=<folder> in the environment the run is drawn offscreen and two pictures
// are written there: walk.png (the first customer on the forecourt, seen through the window) and
// talk.png (the customer at the window with the dialog box typing its first line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/DialogIndex.h"
#include "core/PreferenceKey.h"
#include "engine/content/Resources.h"
#include "engine/core/Angles.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/ImageFile.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "player/GrabObject.h"
#include "player/PlayerController.h"
#include "shift/Clock.h"
#include "shift/Customer.h"
#include "shift/CustomersController.h"
#include "shift/GameManager.h"
#include "story/DialogController.h"
#include "story/ReactionController.h"
#include "support/SimHarness.h"
#include "ui/UIController.h"

namespace ng {
namespace {

const char* PicturesFolder() {
    return std::getenv("NG_SHIFT_PICTURES");
}

// Opened before the scenario's engine, which draws into it, and closed after it.
struct WithPictureWindow {
    std::unique_ptr<Window> window;
    WithPictureWindow() {
        if (!PicturesFolder()) return;
        Window::Options options;
        options.width = 960;
        options.height = 540;
        options.hidden = true;
        options.vSync = false;
        std::string error;
        window = Window::Open(options, error);
        if (window) Screen::Attach(window.get());
    }
    ~WithPictureWindow() { Screen::Attach(nullptr); }
};

class ShiftDay : private WithPictureWindow, public ::testing::Test {
  protected:
    SimHarness sim{SimOptions{.window = window.get()}};
    PlayerController* player = nullptr;
    Camera* camera = nullptr;
    DialogController* dialog = nullptr;
    CustomersController* customers = nullptr;
    std::vector<std::string> raised;
    float firstServedAt = -1.0f;  // when the first customer's closing dialog ended
    bool picturedTalk = false;

    void SetUp() override {
        // The kiosk as the game has it, with the test day's story in place of the game's.
        std::string text, error;
        ASSERT_TRUE(Resources::ReadText("scenes/kiosk.json", text, error)) << error;
        const std::string story = R"({ "template": "Story" })";
        const auto at = text.find(story);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, story.size(), R"({ "template": "TestDay" })");
        ASSERT_TRUE(sim.LoadSceneText(text, "scenes/kiosk.json")) << ::testing::PrintToString(sim.errors());
        sim.Step();
        player = PlayerController::instance.get();
        camera = player->mainCamera.get();
        dialog = DialogController::instance.get();
        customers = CustomersController::instance.get();
        ASSERT_TRUE(dialog && customers);
        ReactionController::instance->reactionEvent.Add([this](const std::string& id) {
            raised.push_back(id);
            if (id == "dialog4") firstServedAt = Now();
        });

        // A new game from the main menu; the next-day screen hands the player the first night.
        sim.Step(60);
        Button* newGame = ButtonCalling("StartTheGame");
        ASSERT_NE(newGame, nullptr);
        const glm::vec4 rect = newGame->object().GetComponent<UiRect>()->pixelRect();
        sim.input().Click({rect.x + rect.z / 2, rect.y + rect.w / 2});
        ASSERT_TRUE(sim.RunUntil([] { return !PlayerController::blockGlobal; }, 15.0f)) << "the night begins";
        if (PicturesFolder()) camera->SetEnabled(false);
    }

    Button* ButtonCalling(const std::string& operation) {
        for (SceneObject* root : sim.scene().roots())
            for (Button* button : root->GetComponentsInChildren<Button>())
                for (const AuthoredListener& call : button->onClick.authored)
                    if (call.operation && call.operation->name == operation) return button;
        return nullptr;
    }
    void TearDown() override { PlayerController::blockGlobal = true; }

    float Yaw() const { return player->transform().eulerAngles().y; }
    float Pitch() const { return ConvertAngle(camera->transform().localEulerAngles().x); }
    bool Raised(const std::string& id) const { return std::ranges::find(raised, id) != raised.end(); }

    // Draws this frame and writes it to the pictures folder, when one is given.
    void Picture(const std::string& name) {
        if (!PicturesFolder()) return;
        camera->SetEnabled(true);
        sim.Step(2);
        Image image;
        ASSERT_TRUE(sim.engine().Find<Renderer>()->CaptureFrame(image));
        std::string error;
        EXPECT_TRUE(WritePng(std::string(PicturesFolder()) + "/" + name, image, error)) << error;
        camera->SetEnabled(false);  // drawing every frame would take minutes on a software renderer
    }
    float Now() { return sim.engine().clock().time; }

    // One frame of mouse movement onto the point, as a player would turn.
    void LookAt(const glm::vec3& point) {
        const glm::vec3 d = point - camera->transform().position();
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z)));
        const float turn = std::fmod(yaw - Yaw() + 540.0f, 360.0f) - 180.0f;
        sim.input().SetAxis("Mouse X", turn / player->mouseSensitivity);
        sim.input().SetAxis("Mouse Y", (Pitch() - pitch) / player->mouseSensitivity);
        sim.Step();
        sim.input().SetAxis("Mouse X", 0);
        sim.input().SetAxis("Mouse Y", 0);
        sim.Step(2);
    }
    bool WalkTo(float x, float z) {
        const glm::vec3 from = player->transform().position();
        LookAt({x, camera->transform().position().y, z});
        sim.input().SetAxis("Vertical", 1);
        const bool arrived = sim.RunUntil(
            [&] {
                const glm::vec3 p = player->transform().position();
                return std::hypot(p.x - x, p.z - z) < 0.06f;
            },
            std::hypot(from.x - x, from.z - z) / player->movementSpeed + 1.0f);
        sim.input().SetAxis("Vertical", 0);
        sim.Step(3);
        return arrived;
    }
    void Click() {
        sim.input().Click();
        sim.Step(2);
    }
    void PressQ() {
        sim.input().Tap(Key::Q);
        sim.Step(3);
    }
    glm::vec3 Chest(const Customer& customer) const {
        return customer.transform().position() + glm::vec3(0, 1.3f, 0);
    }
    // Takes the item from where it lies and throws it at the customer's chest.
    void ThrowAt(const std::string& itemPath, const Customer& customer) {
        Ref<GrabObject> item = sim.scene().Find(itemPath)->GetComponent<GrabObject>();
        ASSERT_TRUE(item) << itemPath;
        LookAt(item->transform().position());
        PressQ();
        sim.Step(15);
        ASSERT_EQ(player->getGrabObj(), item.get()) << itemPath << " in hand";
        LookAt(Chest(customer));
        PressQ();
        EXPECT_TRUE(sim.RunUntil([&] { return !item; }, 2.0f)) << itemPath << " taken by the customer";
    }
    Customer* WaitAtWindow() {
        Customer* customer = nullptr;
        EXPECT_TRUE(sim.RunUntil(
            [&] {
                customer = customers->GetCurrentCustomer();
                return customer && customer->canInteract;
            },
            30.0f));
        return customer;
    }
    void Talk(Customer& customer) {
        LookAt(customer.headRotate->transform().position());
        EXPECT_EQ(UIController::instance->interactableInfoText->text, "交谈");
        PressQ();
        EXPECT_TRUE(PlayerController::blockGlobal) << "the talk holds the player";
        if (!picturedTalk) {
            sim.Step(40);
            Picture("talk.png");
            picturedTalk = true;
        }
        EXPECT_TRUE(sim.RunUntil(
            [&] {
                sim.input().Click();
                sim.Step(20);
                return customer.DidOrder();
            },
            5.0f));
        sim.Step(3);
        EXPECT_FALSE(PlayerController::blockGlobal);
    }
    // Taps through the lines at a reading pace until the dialog has ended (the payment's block
    // holds the last line until the coins are down).
    void FinishDialog(float seconds) {
        EXPECT_TRUE(sim.RunUntil(
            [&] {
                sim.input().Click();
                sim.Step(20);
                return !dialog->isDialogActive();
            },
            seconds));
        sim.Step(3);
    }
};

TEST_F(ShiftDay, TwoCustomersServedThenTheClockEndsTheDay) {
    // From the counter the player watches the first customer come over the forecourt.
    ASSERT_TRUE(WalkTo(0.1f, 1.0f));
    Customer* walking = nullptr;
    ASSERT_TRUE(sim.RunUntil(
        [&] {
            walking = customers->GetCurrentCustomer();
            return walking && walking->transform().position().x < 2.6f;
        },
        30.0f));
    LookAt(Chest(*walking) + glm::vec3(0, -0.3f, 0));
    Picture("walk.png");

    Customer* first = WaitAtWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().name(), "TestGuestBurger");
    EXPECT_TRUE(Raised("ServiceBellSound")) << "it rang on arrival";
    EXPECT_LT(glm::distance(first->transform().position(), customers->kioskPos->transform().position()),
              0.25f);

    Talk(*first);

    // An empty cup is not what it asked for.
    ThrowAt("Kiosk/Items/CounterCup", *first);
    EXPECT_EQ(dialog->GetCurrentDialog(), DialogIndex::WrongItem);
    FinishDialog(3);

    raised.clear();
    ThrowAt("Kiosk/TestDay/Ready/TestBurger", *first);
    EXPECT_TRUE(Raised("positiveFeedback"));
    ThrowAt("Kiosk/TestDay/Ready/Coffee1", *first);
    EXPECT_EQ(dialog->GetCurrentDialog(), 4) << "the closing dialog";

    // It pays on the closing's last line; the line stays until the coins are down.
    Ref<SceneObject> payment = sim.scene().Find("Kiosk/Payment");
    ASSERT_TRUE(payment);
    FinishDialog(5);
    EXPECT_TRUE(payment->activeSelf());
    EXPECT_EQ(first->GetDestination(), &customers->endPos->transform()) << "it walks away";

    LookAt(payment->transform().position());
    EXPECT_EQ(UIController::instance->interactableInfoText->text, "收取");
    PressQ();
    EXPECT_FALSE(payment->activeSelf()) << "the coins are taken";

    // The next one comes 8 to 15 s after the first was done.
    Ref<Customer> leaving = first;
    ASSERT_TRUE(sim.RunUntil([&] { return customers->GetCurrentCustomer() != leaving.get(); }, 16.0f));
    const float pause = Now() - firstServedAt;
    EXPECT_GE(pause, 8.0f);
    EXPECT_LE(pause, 15.1f);
    EXPECT_FALSE(leaving);

    Customer* second = WaitAtWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->object().name(), "TestGuestCoffee");
    Talk(*second);
    ThrowAt("Kiosk/TestDay/Ready/Coffee2", *second);
    EXPECT_EQ(dialog->GetCurrentDialog(), 6);
    FinishDialog(5);
    EXPECT_TRUE(Raised("Clock")) << "the day's last customer is done";

    // The clock, ringing now, ends the day and stores the next.
    Clock* clock = sim.scene().Find("Kiosk/Clock")->GetComponent<Clock>();
    sim.Step(2);
    ASSERT_TRUE(clock->canInteract);
    ASSERT_TRUE(WalkTo(1.9f, -0.9f));
    LookAt(clock->transform().position());
    EXPECT_EQ(UIController::instance->interactableInfoText->text, "结束班次");
    PressQ();
    EXPECT_EQ(GameManager::instance->currentDay, 1);
    EXPECT_EQ(sim.preferences().GetInt(PreferenceKey::currentDay, -1), 1);
    EXPECT_TRUE(Raised("ClockClicked"));
    EXPECT_TRUE(sim.errors().empty()) << ::testing::PrintToString(sim.errors());
}

}  // namespace
}  // namespace ng
