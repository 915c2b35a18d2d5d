// Advert requests reach the phone's host under their names at their moments.
#include <gtest/gtest.h>

#include "engine/app/ScriptedPhoneHost.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Button.h"
#include "publisher/Add30AD.h"
#include "publisher/JumpSceneOpenAD.h"
#include "support/SimHarness.h"

namespace ng::test {
namespace {

using Methods = std::vector<std::string>;

// Loads small scenes and compares the method names that the scripted phone host received, in
// order.
class Adverts : public ::testing::Test {
  protected:
    // A sixteenth of a second is exact in binary, so 480 frames add up to exactly 30 seconds with
    // no rounding to blur the limit.
    SimHarness sim{SimOptions{.frameSeconds = 0.0625f}};
    // A failed assertion here returns from this helper only; the calling test goes on.
    void Load(const std::string& objects) {
        ASSERT_TRUE(sim.LoadSceneText(R"({ "objects": [ )" + objects + " ] }"))
            << ::testing::PrintToString(sim.errors());
    }
    Methods Sent() { return sim.phoneHost().methods(); }
    // Walks the roots itself, so it can be used for objects that start inactive; gives null when
    // no root has the name.
    SceneObject* Root(const std::string& name) {
        for (SceneObject* root : sim.scene().roots())
            if (root->name() == name) return root;
        return nullptr;
    }
};

TEST_F(Adverts, TheTimerAsksInTheFrameItPassesThirtyGameSecondsAndNotWhileTimeStands) {
    Load(R"({ "name": "Timer", "components": [ { "type": "Add30AD" } ] })");
    sim.Step(480);  // 30.0 s: not yet past
    EXPECT_TRUE(Sent().empty());
    // Frame 481 brings the timer to 30.0625 s, the first value past 30, and the request sets it
    // back to zero.
    sim.Step();
    EXPECT_EQ(Sent(), Methods{"Show30s"});
    EXPECT_FLOAT_EQ(sim.scene().Find("Timer")->GetComponent<Add30AD>()->addAD, 0.0f);
    // The time scale is global, so it is put back to 1 after the 600 frozen frames; otherwise
    // later tests would stand still too.
    Time::SetTimeScale(0.0f);
    sim.Step(600);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(Sent(), Methods{"Show30s"});
}

TEST_F(Adverts, TheManagerIsSpawnedOnceAndEachSceneStartAsksForTheHomePage) {
    constexpr char kScene[] = R"({ "name": "Ads", "components": [ { "type": "AddADManager" } ] })";
    Load(kScene);
    Load(kScene);
    EXPECT_EQ(Sent(), (Methods{"HomePage", "HomePage"}));
    int managers = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (SceneObject* root : sim.scene().roots()) managers += root->name() == "ADManager";
    EXPECT_EQ(managers, 1);
}

TEST_F(Adverts, ScreenRequestsHoldBackTheFirstWhileIsOpenIsSet) {
    Load(R"({ "name": "Win", "active": false, "components": [ { "type": "JumpSceneOpenAD", "isOpen": true,
                 "homePage": true, "win": true } ] },
            { "name": "Game", "active": false, "components": [ { "type": "JumpSceneOpenAD", "isOpen": true,
                 "gameUI": true, "indexMax": 2 } ] })");
    SceneObject* win = Root("Win");
    win->SetActive(true);
    EXPECT_EQ(Sent(), Methods{"OpenWin"}) << "the home page request cleared isOpen; the next one goes out";
    win->SetActive(false);
    win->SetActive(true);
    // Sent() is the whole history: the first OpenWin is from the first showing, the other two
    // names from the second.
    EXPECT_EQ(Sent(), (Methods{"OpenWin", "HomePage", "OpenWin"}));

    sim.phoneHost().calls.clear();
    SceneObject* game = Root("Game");
    // No request may leave in showings 1 to 3. The size counts everything since the clear, so 1 at
    // showing 4 means a single request in all.
    for (int showing = 1; showing <= 4; ++showing) {
        game->SetActive(true);
        game->SetActive(false);
        EXPECT_EQ(Sent().size(), showing == 4 ? 1u : 0u) << "showing " << showing;
    }
}

TEST_F(Adverts, WiredButtonsSendTheirEntrysName) {
    Load(R"({ "name": "Shop", "components": [ { "type": "ButtonOpenAD", "buttons": [
                 { "ysNames": "OpenSet", "button": ["A", "B"] }, { "ysNames": "OpenQuit", "button": ["B"] } ] } ] },
            { "name": "A", "components": [ { "type": "Button" } ] },
            { "name": "B", "components": [ { "type": "Button" } ] })");
    sim.scene().Find("A")->GetComponent<Button>()->onClick.Invoke();
    // B is wired in both entries, so one press sends both names, in the order of the entries.
    sim.scene().Find("B")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Sent(), (Methods{"OpenSet", "OpenSet", "OpenQuit"}));
}

}  // namespace
}  // namespace ng::test
