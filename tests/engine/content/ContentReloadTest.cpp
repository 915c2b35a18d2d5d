/*
 * Runs small scenes through SimHarness to check what a scene load or reload keeps, destroys and
 * builds. The fixture writes a scene list and three scenes, one of them broken, and registers
 * Ticker, whose counters show whether sequences and delayed calls still run. LoadScene and
 * ReloadScene only ask for a change, which comes while a frame is stepped, whereas LoadSceneNow
 * reports its result at once. Refs held across a load tell whether an object survived it.
 */
#include <gtest/gtest.h>

#include "support/ContentFixture.h"

namespace ng {
namespace {

// Counts frames in a sequence and fires a delayed call, both started when it starts.
struct Ticker : Component {
    // Shared by all tests in the process, so a test sets it to 0 before it counts.
    static inline int built = 0;  // every Ticker made, checked or kept
    Ticker() { ++built; }
    int ticks = 0;
    int fired = 0;
    void OnStart() override {
        StartSequence(Count());
        CallLater("Fire", 0.5f);
    }
    // Never ends by itself: ticks stops growing only when the engine ends the sequence. It waits
    // before it counts, so starting it adds nothing.
    Sequence Count() {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    }
    void Fire() { ++fired; }
};

struct ContentReloadTest : ::testing::Test {
    // Declared before sim, so the simulation is destroyed while the scratch folder still exists.
    ScratchContent content;
    std::unique_ptr<SimHarness> sim;

    ContentReloadTest() {
        content.Write("scenes/list.json", R"({"scenes": ["menu", "night", "broken"]})");
        // "Nope" is not a registered type. The scene is in the list all the same, so its load
        // fails on its content and not on its name.
        content.Write("scenes/broken.json",
                      R"({"objects": [{"name": "Half", "components": [{"type": "Nope"}]}]})");
        content.Write("scenes/menu.json", R"({"objects": [{"name": "Menu"}]})");
        content.Write("scenes/night.json", R"({"objects": [
            {"name": "Keeper", "keep": true, "components": [{"type": "Ticker"}]},
            {"name": "Kiosk", "components": [{"type": "Ticker"}], "children": [{"name": "Grill"}]}
        ]})");
        SimOptions options;
        options.registerTypes = [](TypeRegistry& registry) {
            registry.Add<Ticker>("Ticker").Operation("Fire", &Ticker::Fire);
        };
        sim = std::make_unique<SimHarness>(options);
    }

    int RootsNamed(const std::string& name) {
        int n = 0;
        // The comparison adds 1 or 0. Find would return one object and so could not show a
        // duplicate.
        for (SceneObject* root : sim->scene().roots()) n += root->name() == name;
        return n;
    }
};

TEST_F(ContentReloadTest, KeptObjectsSurviveWhileSequencesAndDelayedCallsEndAndTheRestIsRebuilt) {
    ASSERT_TRUE(sim->LoadScene("night"));
    sim->Step(3);
    Ref<SceneObject> keeper = sim->scene().Find("Keeper");
    Ref<Ticker> keptTicker = keeper->GetComponent<Ticker>();
    Ref<SceneObject> oldKiosk = sim->scene().Find("Kiosk");
    ASSERT_GT(keptTicker->ticks, 0);

    sim->engine().ReloadScene();
    sim->Step();  // the reload happens at the end of this frame
    // Taken after the reload's frame, in which the old sequence may still have counted once.
    const int ticksAtReload = keptTicker->ticks;

    EXPECT_TRUE(keeper) << "the kept object survives";
    EXPECT_EQ(RootsNamed("Keeper"), 1) << "and is not built a second time";
    EXPECT_FALSE(oldKiosk) << "everything else is destroyed";
    SceneObject* kiosk = sim->scene().Find("Kiosk");
    ASSERT_NE(kiosk, nullptr);
    EXPECT_NE(kiosk->transform().Find("Grill"), nullptr) << "and built anew";

    // 60 frames of 1/60 s make one second, well past the 0.5 s delay. The kept Ticker had run for
    // only about 4 frames before the reload, so its call was still pending and would have fired by
    // now.
    sim->Step(60);
    EXPECT_EQ(keptTicker->ticks, ticksAtReload) << "the kept object's sequence ended";
    EXPECT_EQ(keptTicker->fired, 0) << "its delayed call ended too";
    EXPECT_GT(kiosk->GetComponent<Ticker>()->ticks, 50);
    EXPECT_EQ(kiosk->GetComponent<Ticker>()->fired, 1);
    EXPECT_TRUE(sim->errors().empty()) << ::testing::PrintToString(sim->errors());
}

TEST_F(ContentReloadTest, ASceneThatFailsToLoadLeavesTheRunningOneAsItIsAndSaysWhy) {
    ASSERT_TRUE(sim->LoadScene("night"));
    sim->Step(3);
    Ref<SceneObject> kiosk = sim->scene().Find("Kiosk");
    Ticker* ticker = kiosk->GetComponent<Ticker>();
    const int ticks = ticker->ticks;
    // Leaves only what the failed loads say for the LogContains checks below.
    sim->ClearLog();

    // One name is listed but has bad content, the other has no scene at all.
    for (const std::string name : {"broken", "missing"}) {
        EXPECT_FALSE(sim->engine().LoadSceneNow(name));
        EXPECT_TRUE(sim->LogContains("'" + name + "' cannot be loaded; 'night' goes on")) << name;
    }
    EXPECT_TRUE(sim->LogContains("Nope"));  // the reason, with its place in the file
    sim->engine().LoadScene("broken");
    sim->Step(2);
    EXPECT_EQ(sim->engine().activeScene(), "night");
    // Must hold before ticker is used again: it is a plain pointer into this object and would
    // dangle if the kiosk had been destroyed.
    ASSERT_TRUE(kiosk);
    EXPECT_EQ(sim->scene().Find("Half"), nullptr);
    EXPECT_GT(ticker->ticks, ticks) << "its sequences still run";
}

TEST_F(ContentReloadTest, TheFirstLoadIsBuiltOnceAndOneThatFailsLeavesTheSceneEmpty) {
    EXPECT_FALSE(sim->engine().LoadSceneNow("broken"));
    EXPECT_TRUE(sim->LogContains("The scene 'broken' cannot be loaded."));
    EXPECT_TRUE(sim->scene().roots().empty());
    EXPECT_EQ(sim->engine().activeScene(), "");

    Ticker::built = 0;
    ASSERT_TRUE(sim->LoadScene("night"));
    // One Ticker for Keeper and one for Kiosk.
    EXPECT_EQ(Ticker::built, 2) << "nothing was running: no check build before the real one";
    Ticker::built = 0;
    ASSERT_TRUE(sim->LoadScene("menu"));
    ASSERT_TRUE(sim->LoadScene("night"));
    // "menu" has no Ticker, so both come from the second load of "night", during which Keeper is
    // still alive from the first.
    EXPECT_EQ(Ticker::built, 2) << "checked, then built: the kept one is not built again";
}

TEST_F(ContentReloadTest, ScenesLoadByListIndexAndKeptObjectsCarryOver) {
    EXPECT_EQ(sim->engine().sceneList(), (std::vector<std::string>{"menu", "night", "broken"}));
    // Indexes count from 0 in the order of list.json, so 1 is "night".
    sim->engine().LoadScene(1);
    sim->Step();
    EXPECT_EQ(sim->engine().activeScene(), "night");
    Ref<SceneObject> keeper = sim->scene().Find("Keeper");
    ASSERT_TRUE(keeper);

    sim->engine().LoadScene(0);
    sim->Step();
    EXPECT_EQ(sim->engine().activeScene(), "menu");
    EXPECT_NE(sim->scene().Find("Menu"), nullptr);
    EXPECT_EQ(sim->scene().Find("Kiosk"), nullptr);
    EXPECT_TRUE(keeper);
}

TEST_F(ContentReloadTest, HarnessRunsUntilAConditionOrTheTimeOutAndKeepsTheLog) {
    ASSERT_TRUE(sim->LoadScene("night"));
    Ticker* ticker = sim->scene().Find("Kiosk")->GetComponent<Ticker>();
    const FrameClock& clock = sim->engine().clock();
    EXPECT_TRUE(sim->RunUntil([&] { return ticker->fired == 1; }, 1.0f));
    // The call fires on a whole frame, so the time may be off by up to one and a half frames,
    // 0.025 s.
    EXPECT_NEAR(clock.time, 0.5f, 1.5f / 60.0f);

    const long framesBefore = clock.frameCount;
    EXPECT_FALSE(sim->RunUntil([] { return false; }, 0.25f));
    // A condition that never holds uses up the whole time-out: 0.25 s at 60 frames a second is 15
    // frames.
    EXPECT_EQ(clock.frameCount - framesBefore, 15);

    Log::Info("grill is hot");
    EXPECT_TRUE(sim->LogContains("grill is hot"));
    EXPECT_TRUE(sim->errors().empty());
}

}  // namespace
}  // namespace ng
