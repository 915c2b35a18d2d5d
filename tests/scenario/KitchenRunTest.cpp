// One kitchen run in the kiosk through the player's own input: patties from their box cooked on
// the grill (one left to burn), a burger built on the station with cheese, lettuce and ketchup, a
// hot dog made at the making station from box items, and a coffee brewed and closed with a lid.
//
// With NG_KITCHEN_SCREENSHOT=<file.png> in the environment the run is drawn offscreen and the
// picture of the counter (a cooked and a burned patty on the grill, the finished burger on the
// station) is written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "KioskScenario.h"
#include "core/ItemId.h"
#include "engine/geometry/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "kitchen/Bun.h"
#include "kitchen/Burger.h"
#include "kitchen/CoffeeStation.h"
#include "kitchen/CraftingStation.h"
#include "kitchen/Cup.h"

namespace ng {
namespace {

const char* ScreenshotPath() {
    return std::getenv("NG_KITCHEN_SCREENSHOT");
}

std::unique_ptr<Window> ScreenshotWindow() {
    if (!ScreenshotPath()) return nullptr;
    Window::Options options;
    options.width = 960;
    options.height = 540;
    options.hidden = true;
    options.vSync = false;
    std::string error;
    std::unique_ptr<Window> window = Window::Open(options, error);
    if (window) Screen::Attach(window.get());
    return window;
}

SimOptions RunOptions(Window* window) {
    SimOptions options;
    options.window = window;
    return options;
}

// Opened before the scenario's engine, which draws into it, and closed after it.
struct WithScreenshotWindow {
    std::unique_ptr<Window> window = ScreenshotWindow();
    ~WithScreenshotWindow() { Screen::Attach(nullptr); }
};

class KitchenRun : private WithScreenshotWindow, public KioskScenario {
  protected:
    KitchenRun() : KioskScenario(RunOptions(window.get())) {}

    static constexpr float kCounterSide = 1.05f;  // as close to the counter as the player gets
    static constexpr float kEyeHeight = 1.62f;

    GrabObject* Held() const { return player->getGrabObj(); }

    // Looks at the object and presses Q: an item is taken in hand, a box hands out a fresh one.
    GrabObject* Take(SceneObject* target, const glm::vec3& at = glm::vec3(0.0f)) {
        LookAt(target->transform().TransformPoint(at));
        sim.input().Tap(Key::Q);
        sim.Step(25);
        return Held();
    }
    GrabObject* Take(const std::string& path) { return Take(Find(path)); }
    // A box is pressed at the item it shows, above its rim.
    GrabObject* TakeFromBox(const std::string& box) {
        return Take(Find("Kitchen/Boxes/" + box), {0, 0.09f, 0});
    }

    // Steps to where the hand holds the item `lift` above `point`, turns the view so that it
    // does, lets the item settle there and presses L: it drops straight down. The hand is a fixed
    // reach from the eye, so the player's distance sets the height.
    void DropAt(const glm::vec3& point, float lift) {
        const float reach =
            glm::distance(camera->transform().position(), player->grabHolder->transform().position());
        const float height = point.y + lift - camera->transform().position().y;
        const float away = std::sqrt(std::max(0.0f, reach * reach - height * height));
        ASSERT_TRUE(WalkTo(point.x, std::min(point.z - away, kCounterSide)));
        // Held the hand's reach from the eye toward the spot: a little short of it or past it when
        // the step did not end exactly there.
        const glm::vec3 eye = camera->transform().position();
        const glm::vec3 wanted = eye + glm::normalize(point + glm::vec3(0, lift, 0) - eye) * reach;
        ASSERT_LT(glm::length(glm::vec2(wanted.x - point.x, wanted.z - point.z)), 0.05f)
            << "not over the spot";
        ASSERT_GT(wanted.y, point.y) << "not above the spot";
        glm::vec3 aim = wanted;
        for (int i = 0; i < 8; ++i) {
            LookAt(aim);
            const glm::vec3 error = wanted - player->grabHolder->transform().position();
            aim += error * (glm::distance(aim, eye) / reach);
        }
        sim.Step(40);
        sim.input().Tap(Key::L);
        sim.Step(40);
    }
};

TEST_F(KitchenRun, PattiesBurgerHotDogAndCoffee) {
    // Drawing every frame of the run would take minutes on a software renderer: the view is
    // drawn only for the picture.
    if (ScreenshotPath()) camera->SetEnabled(false);
    const float grillX = -1.9f;
    const float grillZ = Find("Kitchen/Grill")->transform().position().z;
    const glm::vec3 station = Find("Kitchen/BurgerStation/BunPos")->transform().position();

    // A patty for burning first, laid on the left of the grill.
    ASSERT_TRUE(WalkTo(grillX, kCounterSide));
    Ref<GrabObject> burned = TakeFromBox("PattyBox");
    ASSERT_TRUE(burned);
    EXPECT_EQ(burned->grabObjectID, ItemId::BurgerPatty);
    EXPECT_EQ(burned->interactableName, "生的汉堡肉") << "the box's patty is raw";
    DropAt({grillX - 0.25f, 1.26f, grillZ - 0.1f}, 0.05f);
    ASSERT_FALSE(player->hasGrabObj());
    EXPECT_TRUE(sim.RunUntil([&] { return burned->object().GetComponent<Burger>()->cookValue > 0; }, 1.0f))
        << "it lies on the grill and cooks";

    // A bun on the burger station meanwhile.
    ASSERT_TRUE(WalkTo(station.x, kCounterSide));
    Ref<GrabObject> bunItem = TakeFromBox("BunBox");
    ASSERT_TRUE(bunItem);
    DropAt(station, 0.1f);
    CraftingStation* burgerStation = Find<CraftingStation>("Kitchen/BurgerStation");
    ASSERT_EQ(burgerStation->currentCraftingObj.get(), bunItem.get());
    Bun* bun = bunItem->object().GetComponent<Bun>();

    // Two more patties a little later: one for the burger, one to show cooked.
    sim.RunUntil([] { return false; }, 15.0f);
    ASSERT_TRUE(WalkTo(grillX, kCounterSide));
    Ref<GrabObject> cooked = TakeFromBox("PattyBox");
    DropAt({grillX + 0.25f, 1.26f, grillZ - 0.1f}, 0.05f);
    Ref<GrabObject> forBurger = TakeFromBox("PattyBox");
    DropAt({grillX, 1.26f, grillZ - 0.1f}, 0.05f);
    ASSERT_TRUE(cooked && forBurger);
    Burger* patty = forBurger->object().GetComponent<Burger>();
    ASSERT_TRUE(sim.RunUntil([&] { return patty->meatType == Bun::MeatType::Done; }, 55.0f));
    EXPECT_EQ(patty->interactableName, "煮熟的汉堡肉");
    LookAt(patty->transform().position());
    EXPECT_EQ(hoverText->text, "煮熟的汉堡肉") << "the crosshair names the cooked patty";
    ASSERT_TRUE(sim.RunUntil(
        [&] { return burned->object().GetComponent<Burger>()->meatType == Bun::MeatType::Burned; }, 15.0f));

    // The burger: the cooked patty, cheese and lettuce on the bun, then ketchup squeezed on.
    ASSERT_EQ(Take(&patty->object()), patty);
    EXPECT_FALSE(patty->sizzlingSound->isPlaying()) << "taken off, it falls silent";
    ASSERT_TRUE(WalkTo(station.x, kCounterSide));
    DropAt(station, 0.1f);
    EXPECT_EQ(bun->meatType, Bun::MeatType::Done);
    EXPECT_EQ(bun->interactableName, "汉堡");
    ASSERT_TRUE(TakeFromBox("CheeseBox"));
    DropAt(station, 0.1f);
    ASSERT_TRUE(TakeFromBox("LettuceBox"));
    DropAt(station, 0.1f);
    EXPECT_TRUE(bun->hasCheddar);
    EXPECT_TRUE(bun->hasLettuce);
    ASSERT_TRUE(Take(Find("Kiosk/Items/Ketchup"), {0, 0.05f, 0}));
    LookAt(bun->transform().TransformPoint({0, 0.06f, 0}));
    sim.input().Hold(Key::E);
    EXPECT_TRUE(sim.RunUntil([&] { return bun->hasKetchup; }, 2.0f));
    sim.input().Release(Key::E);
    sim.Step(2);
    EXPECT_TRUE(bun->ketchupObj->activeSelf()) << "the ketchup shows on the bun";
    EXPECT_FALSE(bun->hasMustard);
    DropAt({0.35f, 1.15f, 1.45f}, 0.12f);  // the bottle back on the counter

    if (ScreenshotPath()) {
        ASSERT_TRUE(WalkTo(-1.55f, 0.55f));
        LookAt({-1.45f, 1.15f, 1.62f});
        camera->SetEnabled(true);
        sim.Step(2);
        Image image;
        ASSERT_TRUE(sim.engine().Find<Renderer>()->CaptureFrame(image));
        std::string error;
        EXPECT_TRUE(WritePng(ScreenshotPath(), image, error)) << error;
        return;  // the picture is what this run was for; the full run goes on without it
    }

    // A hot dog at the making station: a burger bun, a hot-dog bun and a sausage, in that order.
    const glm::vec3 slot1 = Find("Kitchen/MakingStation/Slot1")->transform().position();
    ASSERT_TRUE(WalkTo(slot1.x, kCounterSide));
    for (const char* box :
         {"Kitchen/Boxes/BunBox", "Kitchen/Boxes/HotdogBunBox", "Kitchen/Boxes/SausageBox"}) {
        ASSERT_TRUE(Take(box)) << box;
        DropAt(slot1, 0.1f);
    }
    SceneObject* hotdog = sim.scene().Find("CompleteHotdog");
    ASSERT_NE(hotdog, nullptr);
    GrabObject* hotdogItem = hotdog->GetComponent<GrabObject>();
    EXPECT_EQ(hotdogItem->grabObjectID, ItemId::HotDog);
    LookAt(hotdog->transform().position());
    EXPECT_EQ(hoverText->text, "热狗");
    ASSERT_EQ(Take(hotdog), hotdogItem);
    DropAt({0.62f, 1.15f, 1.52f}, 0.12f);  // on the counter, out of the way

    // A coffee: a cup under the spout, a capsule into the slot, and the lid once it is full.
    CoffeeStation* machine = Find<CoffeeStation>("Kitchen/CoffeeMachine");
    const glm::vec3 cupPos = machine->cupPos->transform().position();
    ASSERT_TRUE(WalkTo(cupPos.x, kCounterSide));
    Ref<GrabObject> cupItem = TakeFromBox("CupBox");
    ASSERT_TRUE(cupItem);
    EXPECT_EQ(cupItem->grabObjectID, ItemId::EmptyCup);
    DropAt(cupPos, 0.03f);
    ASSERT_EQ(machine->currentCraftingObj.get(), cupItem.get());
    ASSERT_TRUE(TakeFromBox("CapsuleBox"));
    const glm::vec3 slot = Find("Kitchen/CoffeeMachine/CapsuleSlot")->transform().position();
    DropAt(slot - glm::vec3(0, 0.064f, 0), 0.05f);  // onto the machine, in the slot's volume
    EXPECT_TRUE(machine->isBrewing());
    ASSERT_TRUE(sim.RunUntil([&] { return machine->isPoured(); }, 12.0f));
    ASSERT_TRUE(TakeFromBox("LidBox"));
    DropAt(cupPos, 0.11f);
    EXPECT_EQ(cupItem->grabObjectID, ItemId::Coffee);
    EXPECT_EQ(cupItem->interactableName, "咖啡");
    ASSERT_EQ(Take(&cupItem->object()), cupItem.get());
    EXPECT_FALSE(machine->currentCraftingObj) << "the cup place is free again";

    // The burger as the order check will read it.
    EXPECT_EQ(bun->grabObjectID, ItemId::BurgerBun);
    EXPECT_EQ(bun->meatType, Bun::MeatType::Done);
    EXPECT_TRUE(bun->hasCheddar && bun->hasLettuce && bun->hasKetchup);
    EXPECT_FALSE(bun->hasMustard);
    EXPECT_TRUE(sim.errors().empty()) << ::testing::PrintToString(sim.errors());
}

}  // namespace
}  // namespace ng
