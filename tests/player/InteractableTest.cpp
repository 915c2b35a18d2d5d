#include <gtest/gtest.h>

#include "KioskFixture.h"
#include "player/CabinetDoor.h"
#include "player/DisplayNameTable.h"
#include "player/TriggerObject.h"

namespace ng::test {
namespace {

TEST(PlayerDisplayNames, ExactKeysAreTranslatedAndEverythingElsePassesThrough) {
    const std::pair<std::string, std::string> cases[] = {
        {"Raw Burger", "生的汉堡肉"},
        {"Turn On", "打开"},
        {"Turn off", "关闭"},
        {"Open", "打开"},
        {"Answer", "回答"},
        {"Turn Off", "Turn Off"},
        {"Turn on", "Turn on"},
        {"beer", "beer"},
        {" Beer", " Beer"},
        {"关闭", "关闭"},
        {"", ""},
    };
    for (const auto& [authored, shown] : cases) EXPECT_EQ(Interactable::GetName(authored), shown) << authored;
}

// Notes every virtual operation that gets through the gates.
struct Journal : Interactable {
    std::vector<std::string> calls;
    void PressVirtual() override { calls.push_back("press"); }
    void ReleaseVirtual() override { calls.push_back("release"); }
    void DragVirtual() override { calls.push_back("drag"); }
    void StartUseVirtual() override { calls.push_back("startUse"); }
    void UseVirtual() override { calls.push_back("use"); }
    void StopUseVirtual() override { calls.push_back("stopUse"); }
    void CallAll() {
        Press();
        Release();
        Drag();
        StartUse();
        Use();
        StopUse();
    }
};

// Sets a shown name of its own at start-up, as doors and props do.
struct NamesItself : Interactable {
    void SecondStart() override { interactableName = "关闭"; }
};

using PlayerInteractable = KioskFixture;

TEST_F(PlayerInteractable, OperationsPassTheGateOnlyWhileInteractionIsOn) {
    auto* journal = Object("Prop", {0, 0, 5})->AddComponent<Journal>();
    journal->SetCanInteract(false);
    journal->CallAll();
    EXPECT_TRUE(journal->calls.empty());
    journal->SetCanInteract(true);
    journal->CallAll();
    EXPECT_EQ(journal->calls,
              (std::vector<std::string>{"press", "release", "drag", "startUse", "use", "stopUse"}));
}

TEST_F(PlayerInteractable, StartMovesToTheInteractableLayerAndTranslatesTheNameLast) {
    auto* keyed = Object("Keyed", {0, 0, 5})->AddComponent<Interactable>();
    keyed->interactableName = "Raw Burger";
    auto* own = Object("Own", {1, 0, 5})->AddComponent<NamesItself>();
    auto* clickable = Object("Clickable", {2, 0, 5})->AddComponent<TriggerObject>();
    clickable->isClickable = true;
    auto* hidden = Object("Hidden", {3, 0, 5})->AddComponent<TriggerObject>();
    Step();
    EXPECT_EQ(keyed->interactableName, "生的汉堡肉");
    EXPECT_EQ(own->interactableName, "关闭");
    EXPECT_EQ(keyed->object().layer(), Layer::Interactable);
    EXPECT_EQ(clickable->object().layer(), Layer::Interactable);
    EXPECT_EQ(hidden->object().layer(), Layer::Default);
}

TEST_F(PlayerInteractable, MeshLayersFollowOnlyPartsThatAreNotOtherInteractables) {
    // A tray with a plain child, a child that is a door of its own, and a grab object attached
    // to it by a station, plus a renderer that has been destroyed.
    SceneObject* tray = Object("Tray", {0, 0, 5});
    auto* trayInteractable = tray->AddComponent<Interactable>();
    SceneObject* plain = Object("Rim", {0, 0, 0}, &tray->transform());
    SceneObject* door = Object("Lid", {0, 0, 0}, &tray->transform());
    SceneObject* attached = Object("Cheese", {0, 0, 0}, &tray->transform());
    SceneObject* gone = Object("Crumb", {0, 0, 0}, &tray->transform());
    for (SceneObject* o : {plain, door, attached, gone}) o->AddComponent<MeshRenderer>();
    door->AddComponent<CabinetDoor>();
    attached->AddComponent<GrabObject>();
    Step();
    trayInteractable->GetChildMeshes();
    EXPECT_EQ(trayInteractable->allObjectMeshes.size(), 4u);
    scene.Destroy(gone);
    Step();

    trayInteractable->SetMeshesLayer(Layer::Highlight);
    EXPECT_EQ(tray->layer(), Layer::Highlight);
    EXPECT_EQ(plain->layer(), Layer::Highlight);
    EXPECT_EQ(attached->layer(), Layer::Highlight);
    EXPECT_EQ(door->layer(), Layer::Interactable);

    // With noOutline the own object stays, unless it is a grab object carrying its renderer.
    auto* bare = Object("Bare", {1, 0, 5})->AddComponent<Interactable>();
    bare->noOutline = true;
    GrabObject* cup = Item("Cup", {2, 0.1f, 5});
    cup->noOutline = true;
    Step();
    cup->GetChildMeshes();
    bare->SetMeshesLayer(Layer::Highlight);
    cup->SetMeshesLayer(Layer::Highlight);
    EXPECT_EQ(bare->object().layer(), Layer::Interactable);
    EXPECT_EQ(cup->object().layer(), Layer::Highlight);
}

// Notes what reaches a station-like trigger object.
struct Station : TriggerObject {
    std::vector<std::string> calls;
    void OnTriggerOrCollision(GrabObject* g) override { calls.push_back("touch " + g->object().name()); }
    void OnTriggerExitEvent(GrabObject* g) override { calls.push_back("exit " + g->object().name()); }
    void OnGrabObjEquipped(GrabObject* g) override { calls.push_back("equipped " + g->object().name()); }
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

struct PlayerTriggerObject : KioskFixture {
    Station* station = nullptr;
    GrabObject* cup = nullptr;
    PlayerTriggerObject() {
        // A counter-top volume just in front of the player, under the hand.
        SceneObject* volume = Object("Station", {0.2f, 1.2f, 0.6f});
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetSize({1.0f, 0.6f, 1.0f});
        box->SetTrigger(true);
        station = volume->AddComponent<Station>();
        cup = Item("Cup", {-2, 0.1f, 0});
        Step();
    }
};

TEST_F(PlayerTriggerObject, AHeldItemTriggersNothingAndADroppedOneOnEveryStepInside) {
    player->EquipGrabObj(cup);
    EXPECT_EQ(station->calls, (std::vector<std::string>{"equipped Cup"}));
    Seconds(0.5f);  // pulled through the volume into the hand
    EXPECT_EQ(station->Count("touch Cup"), 0);

    sim.input().Tap(Key::L);  // let go inside the volume
    Step(2);
    EXPECT_FALSE(player->hasGrabObj());
    const int afterRelease = station->Count("touch Cup");
    EXPECT_GE(afterRelease, 1);
    Step(3);
    EXPECT_EQ(station->Count("touch Cup"), afterRelease + 3);  // still inside: once per step

    Seconds(1.0f);  // falls out of the volume onto the floor
    EXPECT_EQ(station->Count("exit Cup"), 1);
    EXPECT_TRUE(sim.LogContains("Cup"));
}

TEST_F(PlayerTriggerObject, SwitchedOffItIgnoresEveryContact) {
    station->SetCanInteract(false);
    cup->transform().SetPosition({0.2f, 1.2f, 0.6f});  // dropped straight into the volume
    Seconds(1.0f);
    EXPECT_TRUE(station->calls.empty());
}

}  // namespace
}  // namespace ng::test
