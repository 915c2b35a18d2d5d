// Reactions answered by authored reaction objects: delays, several answers to one ID, inactive
// and deactivated answerers, exact matching, chaining; trigger boxes that fire once for the
// player only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerLocator.h"
#include "engine/content/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"
#include "story/ReactionController.h"
#include "story/ReactionObject.h"
#include "story/TriggerBox.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

// Notes each call of its operation with the frame it ran in.
struct Journal : Component {
    // Static, so it outlives each scene and each harness; a test has to clear it before it raises
    // anything.
    static inline std::vector<std::pair<std::string, long>> calls;
    void Note(const std::string& what) { calls.push_back({what, Engine::current().clock().frameCount}); }
};

SimOptions WithJournal() {
    SimOptions options;
    options.registerTypes = [](TypeRegistry& registry) {
        // Scene text reaches Note by this component and operation name, as the reactionEvent
        // entries below do.
        registry.Add<Journal>("Journal").Operation("Note", &Journal::Note);
    };
    return options;
}

// Bell answers ServiceBellSound twice, after 0 and after 2 seconds, and its Chain entry raises
// that same ID again through ForceInvokeReactionWithID. Deep is active itself but sits under the
// inactive Sleeping, so its Wake entry tests an answerer that is inactive only through its parent.
constexpr char kScene[] = R"({ "objects": [
  { "name": "Journal", "components": [{ "type": "Journal" }] },
  { "name": "Story", "components": [{ "type": "ReactionController", "reactionObjectHolder": "Story/Reactions" }],
    "children": [{ "name": "Reactions", "children": [
      { "name": "Bell", "components": [{ "type": "ReactionObject", "allReactions": [
          { "reactionID": "ServiceBellSound", "delay": 0,
            "reactionEvent": [{ "object": "Journal", "component": "Journal", "operation": "Note", "argument": "ring" }] },
          { "reactionID": "ServiceBellSound", "delay": 2,
            "reactionEvent": [{ "object": "Journal", "component": "Journal", "operation": "Note", "argument": "late" }] },
          { "reactionID": "Chain", "delay": 0,
            "reactionEvent": [{ "object": "Story/Reactions/Bell", "component": "ReactionObject",
                                "operation": "ForceInvokeReactionWithID", "argument": "ServiceBellSound" }] } ] }] },
      { "name": "Sleeping", "active": false, "children": [
        { "name": "Deep", "components": [{ "type": "ReactionObject", "allReactions": [
          { "reactionID": "Wake", "delay": 0.5,
            "reactionEvent": [{ "object": "Journal", "component": "Journal", "operation": "Note", "argument": "woke" }] } ] }] } ] }
    ] }] }
] })";

class Reactions : public ::testing::Test {
  protected:
    SimHarness sim{WithJournal()};
    void SetUp() override {
        // Entries left by an earlier test in the same process would otherwise be counted here.
        Journal::calls.clear();
        ASSERT_TRUE(sim.LoadSceneText(kScene)) << ::testing::PrintToString(sim.errors());
        sim.Step();
    }
    // Drops the frame numbers and keeps the order of the calls, so a test can compare plain lists.
    std::vector<std::string> Calls() const {
        std::vector<std::string> names;
        for (const auto& [name, frame] : Journal::calls) names.push_back(name);
        return names;
    }
    long Frame() { return sim.engine().clock().frameCount; }
    // Goes through the static controller instance, so the scene has to be loaded first.
    void Raise(const std::string& id) { ReactionController::instance->InvokeReaction(id); }
};

TEST_F(Reactions, EveryAnsweringEntryRunsAfterItsDelayInALaterFrame) {
    const long raisedIn = Frame();
    Raise("ServiceBellSound");
    Raise("ServiceBellSound");  // twice in one frame: each entry answers twice
    EXPECT_TRUE(Calls().empty()) << "answers never run inside the raise";
    EXPECT_TRUE(sim.LogContains("<color=green>Reaction with id = ServiceBellSound invoked!</color>"));
    // One frame is enough for the two entries without delay; the two with a delay of 2 stay
    // pending.
    sim.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ring", "ring"}));
    EXPECT_GT(Journal::calls[0].second, raisedIn);
    // With the single frame above, 115 frames or about 1.92 s have passed, just short of the 2 s
    // delay. The 12 frames that follow make it 127, about 2.12 s, so the late answers have to fall
    // between the two checks.
    sim.Step(int(1.9f * 60));
    EXPECT_EQ(Calls().size(), 2u);
    sim.Step(int(0.2f * 60));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ring", "ring", "late", "late"}));
}

TEST_F(Reactions, IdsMatchExactlyAndUnansweredOnesOnlyLog) {
    // Differs from the authored ID in case alone, so a match that ignored case would ring the
    // bell.
    Raise("servicebellsound");
    Raise("Nobody");
    // 200 frames are about 3.3 s, longer than the longest delay in the scene, so a delayed answer
    // would show up too.
    sim.Step(200);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(sim.LogContains("Reaction with id = Nobody invoked!"));
}

TEST_F(Reactions, AnswerersOnInactiveObjectsAnswerAndScheduledAnswersOutliveThem) {
    Raise("Wake");
    // The answerer is destroyed after the raise but before its half second is over, so the pending
    // answer has to run without it.
    sim.scene().Destroy(sim.scene().Find("Story/Reactions/Sleeping"));
    // 40 frames are about 0.67 s, past the 0.5 s delay.
    sim.Step(40);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"woke"}));
}

TEST_F(Reactions, EntriesChainThroughForceInvoke) {
    Raise("Chain");
    // Two frames leave room for both hops, Chain and then the ID it raises. The late entry of that
    // ID is scheduled as well, but its 2 seconds are far from over, so only "ring" is expected.
    sim.Step(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ring"}));
}

TEST(TriggerBox, RaisesItsIdOnceWhenThePlayerWalksIn) {
    SimHarness sim{WithJournal()};
    // This test does not use the Reactions fixture, so it empties the shared journal itself.
    Journal::calls.clear();
    // The Story object is its own holder: controller and answers sit on the same object, and the
    // entry gives no delay. The trigger is centred at x = 3 and 1 wide, so it covers x from 2.5 to
    // 3.5; the floor's top lies at y = 0, level with the trigger's lower edge.
    ASSERT_TRUE(sim.LoadSceneText(R"({ "objects": [
      { "name": "Journal", "components": [{ "type": "Journal" }] },
      { "name": "Story", "components": [{ "type": "ReactionController", "reactionObjectHolder": "Story" },
                                        { "type": "ReactionObject", "allReactions": [{ "reactionID": "BackRoom",
          "reactionEvent": [{ "object": "Journal", "component": "Journal", "operation": "Note", "argument": "in" }] }] }] },
      { "name": "Box", "position": [3, 1, 0], "components": [
          { "type": "BoxCollider", "size": [1, 2, 1], "isTrigger": true }, { "type": "TriggerBox", "reactionName": "BackRoom" }] },
      { "name": "Floor", "position": [0, -0.5, 0], "components": [{ "type": "BoxCollider", "size": [20, 1, 20] }] }
    ] })"))
        << ::testing::PrintToString(sim.errors());
    // Taken while the box is still active and read again after it has been spent.
    Ref<SceneObject> box = sim.scene().Find("Box");
    SceneObject* player = sim.scene().CreateObject("Player");
    player->transform().SetLocalPosition({0, 1.05f, 0});
    CharacterMover* mover = player->AddComponent<CharacterMover>();
    PlayerLocator::object = player;
    // A crate dropped through the box is not the player.
    SceneObject* crate = sim.scene().CreateObject("Crate");
    // Starts above the trigger, whose top is at y = 2, and falls through it while the player still
    // stands at x = 0.
    crate->transform().SetLocalPosition({3, 3, 0});
    crate->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.3f));
    crate->AddComponent<RigidBody>();
    sim.Step(90);
    EXPECT_TRUE(Journal::calls.empty());
    EXPECT_TRUE(box->activeSelf());

    // Asks for 60 moves of 0.1, 6 units in all, which leads from x = 0 through the trigger and out
    // on its far side.
    for (int i = 0; i < 60; ++i) {
        mover->Move({0.1f, 0, 0});
        sim.Step();
    }
    EXPECT_EQ(Journal::calls.size(), 1u);
    EXPECT_FALSE(box->activeSelf()) << "the box is spent";
    for (int i = 0; i < 60; ++i) {  // back through where it was
        mover->Move({-0.1f, 0, 0});
        sim.Step();
    }
    EXPECT_EQ(Journal::calls.size(), 1u);
    // The locator is static and would otherwise carry this scene's player into later tests.
    PlayerLocator::object.reset();
}

}  // namespace
}  // namespace ng
