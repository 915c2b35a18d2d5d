// The authored test room, through the player's real keys: the player's types read from content
// and play together.
#include <gtest/gtest.h>

#include "core/EventName.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/widgets/Text.h"
#include "player/CabinetDoor.h"
#include "player/KioskFixture.h"

namespace ng::test {
namespace {

struct PlayerRoom : ::testing::Test {
    SimHarness sim{SimOptions{.frameSeconds = 0.02f}};
    PlayerController* player = nullptr;

    PlayerRoom() {
        // Fatal assertions cannot be used in a constructor, so these only record a failure, and
        // the test body checks the player pointer before using it.
        EXPECT_TRUE(sim.LoadScene("player_room"));
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(sim.errors().empty()) << sim.errors().front();
        player = PlayerController::instance.get();
        PlayerController::blockGlobal = false;  // the timed screens do this in the game
        sim.Step(10);
    }
    // The flag is static and outlives this fixture, so it is set back to blocked for whatever test
    // runs next.
    ~PlayerRoom() override { PlayerController::blockGlobal = true; }

    template <class T>
    T* Find(const std::string& path) {
        // A wrong path and a missing component both give null.
        SceneObject* o = sim.scene().Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Turns body and camera so that the view passes through `point`.
    void LookAt(const glm::vec3& point) {
        Transform& view = player->mainCamera->transform();
        const glm::vec3 d = point - view.position();
        player->transform().SetLocalEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
        // Positive pitch looks down, hence the negated height: a point 1 below and 1 ahead of the
        // camera gives 45 degrees.
        view.SetLocalEulerAngles({glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z))), 0, 0});
    }
};

TEST_F(PlayerRoom, LookTakeThrowBreakAndOpenADoor) {
    ASSERT_NE(player, nullptr);
    // The mask comes from the loaded scene here, and must match the one KioskFixture sets in code.
    EXPECT_EQ(player->interactableMask, LayerBit(Layer::Interactable) | LayerBit(Layer::Highlight));
    auto* cup = Find<GrabObject>("GameManager/LooseItems/Cup");
    auto* hover = Find<Text>("Screens/HoverText");
    ASSERT_TRUE(cup && hover);

    LookAt(cup->transform().position());
    sim.Step();
    EXPECT_EQ(cup->object().layer(), Layer::Highlight);
    // The highlight has to reach the child object as well as the object that holds the component.
    EXPECT_EQ(sim.scene().Find("GameManager/LooseItems/Cup/Body")->layer(), Layer::Highlight);
    EXPECT_EQ(hover->text, "杯子");

    sim.input().Tap(Key::Q);
    sim.Step(20);
    ASSERT_EQ(player->getGrabObj(), cup);
    EXPECT_TRUE(sim.scene().Find("Screens/DropHint")->activeSelf());

    // Down at the floor: it breaks, and its shards fly.
    Ref<SceneObject> cupObject(&cup->object());
    // Fetched while the cup still exists, because the cup pointer must not be used once the break
    // has destroyed its object.
    ParticleSystem* shards = cup->breakParticle.get();
    ASSERT_NE(shards, nullptr);
    LookAt(player->transform().position() + glm::vec3(0, -1.0f, 0.6f));
    sim.Step();
    sim.input().Tap(Key::Q);
    // The reference turns empty when the cup's object is destroyed, which is how the break is
    // noticed; the wait is limited to 2 s.
    ASSERT_TRUE(sim.RunUntil([&] { return !cupObject; }, 2.0f));
    EXPECT_TRUE(shards->isPlaying());
    EXPECT_FALSE(sim.scene().Find("Screens/DropHint")->activeSelf());

    auto* door = Find<CabinetDoor>("Room/CabinetDoor");
    // Aims 0.3 along the door's own x axis instead of at its origin, so the point follows however
    // the door is placed or turned.
    LookAt(door->transform().TransformPoint({0.3f, 0, 0}));
    sim.Step();
    EXPECT_EQ(hover->text, "打开");
    sim.input().Tap(Key::Q);
    sim.Step(30);
    EXPECT_TRUE(door->isOpened());
    // The door swaps its shown name with its state: it offered "open" before the key and offers
    // "close" now.
    EXPECT_EQ(door->interactableName, "关闭");
    EXPECT_TRUE(sim.errors().empty());
}

}  // namespace
}  // namespace ng::test
