/*
 * Drives the player's interaction code with simulated keys and aimed views, one fixed 0.02 s frame
 * at a time, and checks what reaches the objects looked at or held. A test places props or items
 * on a counter, steps once, turns the view, sets a key and steps again. The results are read from
 * object layers, call counters, hint objects and raised events. Frame counts are part of the
 * expectations, so an extra or missing Step changes the totals. The static blockGlobal flag is
 * shared with the player, and the base fixture clears it before a test and sets it again
 * afterwards.
 */
#include <gtest/gtest.h>

#include "KioskFixture.h"
#include "core/EventName.h"
#include "engine/core/Angles.h"
#include "engine/input/Input.h"
#include "kitchen/SauceBottle.h"

namespace ng::test {
namespace {

// A pressable prop that counts what the driver does to it.
struct Prop : Interactable {
    int presses = 0, drags = 0, releases = 0;
    void PressVirtual() override { ++presses; }
    void DragVirtual() override { ++drags; }
    void ReleaseVirtual() override { ++releases; }
};

struct PlayerInteraction : KioskFixture {
    // Props stand on a counter in front of the player, within reach of the ray.
    PlayerInteraction() { StaticBox("Counter", {0, 0.5f, 1.5f}, {3, 1, 0.6f}); }

    Prop* MakeProp(const std::string& name, float x, const std::string& shownName) {
        // The box is 0.3 high and centred at 1.2, so its underside is at 1.05, just above the
        // counter top at 1.0. Having no rigid body, it stays where it is put.
        SceneObject* o = Object(name, {x, 1.2f, 1.5f});
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.3f));
        o->AddComponent<MeshRenderer>();
        Prop* prop = o->AddComponent<Prop>();
        prop->interactableName = shownName;
        return prop;
    }
    // This overload hides the base fixture's LookAt by name, which is why both helpers here call
    // that one with its class name.
    void LookAt(const Component& target) { KioskFixture::LookAt(target.transform().position()); }
    // The point is behind the player and above the eye, so the yaw becomes 180 degrees and the ray
    // leaves the counter and rises away from the floor.
    void LookAway() { KioskFixture::LookAt({0, 3.0f, -5.0f}); }
    // Needs both parts active, so a false result only proves that at least one of them is off.
    bool HoverShown() const { return hoverText->object().activeSelf() && crosshairFill->activeSelf(); }
};

TEST_F(PlayerInteraction, LookingFromOneObjectToAnotherMovesTheHighlightInOneFrame) {
    Prop* a = MakeProp("A", -0.4f, "Cup");
    Prop* b = MakeProp("B", 0.4f, "Bun");
    Step();
    LookAt(*a);
    Step();
    EXPECT_EQ(a->object().layer(), Layer::Highlight);
    // The prop was named "Cup": the screen shows a translation, not the raw interactableName.
    EXPECT_EQ(hoverText->text, "杯子");
    EXPECT_TRUE(HoverShown());

    LookAt(*b);
    // One frame has to do both halves, giving A its old layer back and highlighting B, or two
    // objects would be lit together.
    Step();
    EXPECT_EQ(a->object().layer(), Layer::Interactable);
    EXPECT_EQ(b->object().layer(), Layer::Highlight);
    EXPECT_EQ(hoverText->text, "面包");
    EXPECT_TRUE(HoverShown());

    LookAway();
    Step();
    EXPECT_EQ(b->object().layer(), Layer::Interactable);
    EXPECT_FALSE(HoverShown());
    EXPECT_EQ(hoverText->text, "");
}

TEST_F(PlayerInteraction, AnObjectWithoutANameIsHighlightedWithoutHoverText) {
    Prop* nameless = MakeProp("Nameless", 0, "");
    Step();
    LookAt(*nameless);
    Step(2);
    EXPECT_EQ(nameless->object().layer(), Layer::Highlight);
    EXPECT_FALSE(HoverShown());
}

TEST_F(PlayerInteraction, WhileTheInteractKeyIsHeldOnlyThePressedTargetHearsIt) {
    Prop* a = MakeProp("A", -0.4f, "Cup");
    Prop* b = MakeProp("B", 0.4f, "Bun");
    Step();
    LookAt(*a);
    Step();
    sim.input().Hold(Key::Q);
    Step();
    EXPECT_EQ(a->presses, 1);
    EXPECT_EQ(a->object().layer(), Layer::Interactable);  // pressing ends the highlight
    EXPECT_FALSE(HoverShown());

    LookAt(*b);
    Step(3);
    // The press frame itself does not count as a drag: one frame pressed and three frames held
    // give 1 press and 3 drags, though the view is on B by then.
    EXPECT_EQ(a->drags, 3);
    EXPECT_EQ(b->presses, 0);
    EXPECT_EQ(b->object().layer(), Layer::Interactable);

    sim.input().Release(Key::Q);
    Step();
    EXPECT_EQ(a->releases, 1);
    EXPECT_EQ(b->object().layer(), Layer::Interactable);  // not in the frame of the release
    Step();
    EXPECT_EQ(b->object().layer(), Layer::Highlight);
    EXPECT_EQ(b->presses, 0);
}

TEST_F(PlayerInteraction, KeysPressedAtNothingOrWithEmptyHandsDoNothing) {
    Prop* a = MakeProp("A", 0, "Cup");
    Step();
    LookAway();
    sim.input().Tap(Key::Q);
    sim.input().Tap(Key::E);
    Step(3);
    // The counters only go up, so a sum of zero means that each of them is zero.
    EXPECT_EQ(a->presses + a->drags + a->releases, 0);
    // Nothing was left pressed: the next look highlights at once.
    LookAt(*a);
    Step();
    EXPECT_EQ(a->object().layer(), Layer::Highlight);
    EXPECT_TRUE(sim.errors().empty());
}

TEST_F(PlayerInteraction, TheHintsFollowWhatIsInHand) {
    // Listens from before the first take. The hide events are watched too, so that an unwanted one
    // would break the exact comparisons below.
    EventJournal events({EventName::ShowDropButton, EventName::HideDropButton, EventName::ShowUseButton,
                         EventName::HideUseButton});
    // Items are 0.2 high and centred at 1.1, so they rest exactly on the counter top at 1.0.
    GrabObject* cup = Item("Cup", {-0.4f, 1.1f, 1.5f});
    GrabObject* bottle = Item<SauceBottle>("Ketchup", {0.4f, 1.1f, 1.5f}, "Ketchup");
    Step();

    LookAt(*cup);
    sim.input().Tap(Key::Q);
    Step();
    EXPECT_EQ(player->getGrabObj(), cup);
    // Compares the whole list, order included: a plain item offers the drop button and withdraws
    // the use button.
    EXPECT_EQ(events.raised, (std::vector<std::string>{EventName::ShowDropButton, EventName::HideUseButton}));
    EXPECT_TRUE(dropHint->activeSelf());
    EXPECT_FALSE(useHint->activeSelf());

    Step(2);
    sim.input().Tap(Key::Q);  // throw
    Step();
    EXPECT_FALSE(player->hasGrabObj());
    EXPECT_FALSE(dropHint->activeSelf());

    Step(2);
    // Drops what the first take and the throw raised, leaving only the events of the second take
    // to compare.
    events.raised.clear();
    LookAt(*bottle);
    sim.input().Tap(Key::Q);
    Step();
    EXPECT_EQ(player->getGrabObj(), bottle);
    EXPECT_EQ(events.raised, (std::vector<std::string>{EventName::ShowDropButton, EventName::ShowUseButton}));
    EXPECT_TRUE(useHint->activeSelf());

    Step(2);
    sim.input().Tap(Key::L);  // drop
    Step();
    EXPECT_FALSE(player->hasGrabObj());
    EXPECT_EQ(events.raised.back(), EventName::HideUseButton);
    EXPECT_FALSE(dropHint->activeSelf());
    EXPECT_FALSE(useHint->activeSelf());
}

TEST_F(PlayerInteraction, UseKeysReachTheHeldItemOnlyWhileThePlayerIsFree) {
    auto* cup = Item("Cup", {0, 1.1f, 1.5f});
    Step();
    // Equips directly, without look or key, so that this test depends on the use key alone.
    player->EquipGrabObj(cup);
    // A second take while holding is refused: the first stays in hand.
    auto* other = Item("Other", {0.5f, 1.1f, 1.5f});
    Step();
    player->EquipGrabObj(other);
    EXPECT_EQ(player->getGrabObj(), cup);
    EXPECT_FALSE(other->isEquipped());

    sim.input().Hold(Key::E);
    Step(3);
    sim.input().Release(Key::E);
    Step();
    EXPECT_EQ(cup->startUses, 1);
    // Of the three held frames the first starts the use and the other two continue it; the release
    // frame adds the one stop.
    EXPECT_EQ(cup->uses, 2);
    EXPECT_EQ(cup->stopUses, 1);

    PlayerController::blockGlobal = true;
    sim.input().Hold(Key::E);
    player->transform().SetPosition({2, 1.1f, 0});  // the hand moves away; the cup must follow
    Seconds(0.6f);
    // Still the 1 start and 2 uses from before: 0.6 s is 30 frames with E down, and none may add
    // to them while the player is blocked.
    EXPECT_EQ(cup->startUses + cup->uses, 3);
    EXPECT_LT(glm::distance(cup->transform().position(), hand->transform().position()), 0.05f);
}

TEST_F(PlayerInteraction, FocusSequencesTurnTheViewAndReleaseTheBlock) {
    SceneObject* bell = Object("Bell", {3, 1.2f, 3});
    Step();
    PlayerController::blockGlobal = true;  // as a dialog does; the driver would ease the zoom back
    player->FocusViewOn(&bell->transform());
    Seconds(0.5f);
    const glm::vec3 toBell = glm::normalize(bell->transform().position() - camera->transform().position());
    // A dot product above 0.999 allows an error of about 2.5 degrees between the view and the
    // target.
    EXPECT_GT(glm::dot(camera->transform().forward(), toBell), 0.999f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, PlayerController::kZoomFieldOfView);
    EXPECT_NEAR(ConvertAngle(player->transform().localEulerAngles().x), 0.0f, 1e-3f);  // body: yaw alone
    EXPECT_NEAR(ConvertAngle(camera->transform().localEulerAngles().y), 0.0f, 1e-3f);  // camera: pitch alone
    PlayerController::blockGlobal = false;
    Seconds(0.5f);
    EXPECT_NEAR(camera->fieldOfView, PlayerController::kDefaultFieldOfView, 0.01f);  // the driver eases back

    // Focus-and-release unblocks after its time, even when something else had blocked first.
    PlayerController::blockGlobal = true;
    SceneObject* phone = Object("Phone", {-3, 1.0f, 1});
    player->FocusAndRelease(&phone->transform(), 0.15f);
    // 6 frames, or 0.12 s, stay short of the 0.15 s asked for; the 5 frames after the next check
    // bring it to 0.22 s, past the end.
    Seconds(0.12f);
    EXPECT_TRUE(PlayerController::blockGlobal);
    Seconds(0.1f);
    EXPECT_FALSE(PlayerController::blockGlobal);
    const glm::vec3 toPhone = glm::normalize(phone->transform().position() - camera->transform().position());
    EXPECT_GT(glm::dot(camera->transform().forward(), toPhone), 0.999f);
}

}  // namespace
}  // namespace ng::test
