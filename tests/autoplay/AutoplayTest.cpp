// The --autoplay bot on the real kiosk, through the player's own input: it plays its plan, says
// where it got stuck when it cannot, and a recording of its run plays back to the same end.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/GameTypes.h"
#include "autoplay/AutoplayBot.h"
#include "autoplay/BotPlan.h"
#include "engine/app/App.h"
#include "engine/app/Recording.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ReplayInput.h"
#include "engine/physics/BoxCollider.h"
#include "support/LogRecorder.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

constexpr int kMostFrames = 60 * 240;  // four minutes of play

struct Played {
    std::vector<RecordedFrame> frames;
    int status = -1;
    std::string report;
};

// Lets the bot play the kiosk in the harness, keeping each frame as a recording would.
Played PlayKiosk(BotPlan plan) {
    SimHarness sim;
    EXPECT_TRUE(sim.LoadScene("kiosk"));
    AutoplayBot bot(sim.input(), std::move(plan));
    Played played;
    for (int frame = 0; frame < kMostFrames && !bot.finished(); ++frame) {
        bot.BeforeFrame(sim.engine());
        sim.Step();
        played.frames.push_back(
            {sim.options().frameSeconds, SceneDigest(sim.scene()), sim.engine().Find<Input>()->state()});
    }
    played.status = bot.finished() ? bot.exitStatus() : -1;
    played.report = bot.stuckReport();
    return played;
}

// Plays the frames back in a fresh kiosk; the first frame whose scene differs, or 0.
long FirstDivergence(const std::vector<RecordedFrame>& frames, glm::vec3& cupAtEnd) {
    SimHarness sim;
    EXPECT_TRUE(sim.LoadScene("kiosk"));
    auto& replay = sim.engine().Find<Input>()->UseBackend<ReplayInput>();
    long diverged = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        replay.SetNextFrame(frames[i].input);
        sim.engine().RunFrame(frames[i].seconds);
        if (!diverged && SceneDigest(sim.scene()) != frames[i].digest) diverged = long(i) + 1;
    }
    const SceneObject* cup = sim.scene().Find("ShelfCup2");  // in the hand or out in the night
    EXPECT_NE(cup, nullptr);
    cupAtEnd = cup ? cup->transform().position() : glm::vec3(0.0f);
    return diverged;
}

TEST(Autoplay, ThrowsACupOutOfTheWindowAndTheRecordingPlaysBackToTheSameEnd) {
    const Played played = PlayKiosk(KioskPlan());
    ASSERT_EQ(played.status, 0) << played.report;

    glm::vec3 cup;
    EXPECT_EQ(FirstDivergence(played.frames, cup), 0) << "the replay followed every frame";
    EXPECT_GT(cup.z, 2.1f) << "the cup flew out through the window, in the replay too";

    // Without the frames of the throw the run goes elsewhere, and the replay says from when.
    std::vector<RecordedFrame> edited = played.frames;
    long throwFrame = 0;
    for (std::size_t i = edited.size(); i-- > 0 && !throwFrame;)
        if (edited[i].input.down[std::size_t(Key::Q)]) throwFrame = long(i) + 1;
    ASSERT_GT(throwFrame, 0);
    for (std::size_t i = std::size_t(throwFrame) - 1; i < edited.size(); ++i) edited[i].input = InputState{};
    const long diverged = FirstDivergence(edited, cup);
    EXPECT_GE(diverged, throwFrame);
    EXPECT_GT(diverged, 0);
    EXPECT_LT(cup.z, 2.05f) << "the cup stayed in the hand";
}

// A box of the world, fixed where it stands (a pane, a stand on the counter).
SceneObject& FixedBox(SimHarness& sim, const char* name, const glm::vec3& at, const glm::vec3& size) {
    SceneObject* box = sim.scene().CreateObject(name);
    box->transform().SetPosition(at);
    box->AddComponent<BoxCollider>()->SetSize(size);
    return *box;
}

// The first customer's cup, on a coarse frame (several physics steps a frame, as on a slow
// machine): a throw that falls short is seen and tried again (the cup, turned back by a pane
// across the window, taken up again; carried off out of reach, another fetched), and a loose thing
// standing in the line of the throw is stepped round, not hit.
TEST(Autoplay, TriesAgainWhenAThrowFallsShortAndStepsRoundWhatStandsInTheWay) {
    struct Case {
        const char* name;
        bool pane;  // across the window, until the bot has seen its first throw fall short
        // Done to the first thing thrown, each frame until the miss is seen.
        std::function<void(SceneObject& thrown)> knock;
        const char* said;  // how it tried again; none when the first throw must land
    };
    const Case cases[] = {
        {"turned back onto the counter", true, [](SceneObject&) {}, "taken up again"},
        {"carried off out of reach", true,
         [](SceneObject& cup) {
             cup.transform().SetPosition({3, 0.5f, 6});
         },
         "made again"},
        {"a mug on a stand in the line of the throw", false, [](SceneObject&) {}, nullptr},
    };
    for (const Case& c : cases) {
        SimOptions options;
        options.frameSeconds = 1.0f / 20.0f;
        SimHarness sim(options);
        ASSERT_TRUE(sim.LoadScene("kiosk"));
        SceneObject* pane = c.pane ? &FixedBox(sim, "Pane", {0, 1.7f, 1.97f}, {2, 1, 0.04f}) : nullptr;
        if (!c.said) FixedBox(sim, "Stand", {0.22f, 1.3f, 1.85f}, {0.1f, 0.3f, 0.1f});
        Ref<SceneObject> mug;  // of the night's stock, laid out as the night begins
        AutoplayBot bot(sim.input(), GamePlan());
        // The cup is the first thing in hand; once let go, it is knocked until the miss is seen.
        Ref<SceneObject> held, thrown;
        bool seen = false;
        const auto complained = [&] { return sim.LogContains("Reaction with id = dialog32 invoked!"); };
        for (int frame = 0; frame < 20 * 240 && !bot.finished() && !complained(); ++frame) {
            bot.BeforeFrame(sim.engine());
            sim.Step();
            if (!c.said && !mug && sim.LogContains("Day 1 begins.")) {
                mug = sim.scene().Find("Kiosk/Items/CounterMug");
                ASSERT_TRUE(mug);
                mug->transform().SetPosition({0.22f, 1.5f, 1.85f});
            }
            SceneObject* inHand = BotSenses(sim.engine()).held();
            if (held && !inHand && !thrown) thrown = held;
            if (inHand) held = inHand;
            if (thrown && !seen) c.knock(*thrown);
            if (!seen && sim.LogContains("the customer did not take it")) {
                seen = true;
                if (pane) pane->SetActive(false);
            }
        }
        EXPECT_TRUE(complained()) << c.name << ": " << bot.stuckReport();
        if (c.said) {
            EXPECT_TRUE(sim.LogContains(c.said)) << c.name;
        } else {
            EXPECT_FALSE(seen) << c.name;
            ASSERT_TRUE(mug) << c.name << ": the mug broke";
            EXPECT_GT(mug->transform().position().y, 1.45f) << c.name << ": the mug is still on its stand";
        }
    }
}

TEST(Autoplay, SaysWhereItGotStuck) {
    struct Case {
        const char* name;
        std::function<void(BotPlan&)> add;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"a hover text that never shows",
         [](BotPlan& p) {
             p.push_back(std::make_unique<LookStep>("look at the cup", "Kiosk/Items/ShelfCup2", "冰箱"));
         },
         {"step 8 (look at the cup)", "still waiting for the hover text \"冰箱\" (it reads \"\")",
          "player at ("}},
        {"a thing that is not there",
         [](BotPlan& p) { p.push_back(std::make_unique<WalkStep>("walk to the grill", "Kiosk/NoGrill")); },
         {"(walk to the grill): there is no Kiosk/NoGrill to walk to"}},
        {"a place nobody stands",
         [](BotPlan& p) {
             p.push_back(std::make_unique<WalkStep>("walk onto the moon", glm::vec3(0, 60, 0)));
         },
         {"(walk onto the moon): nowhere to stand near the goal"}},
    };
    for (const Case& c : cases) {
        BotPlan plan;
        AddNewGame(plan);
        c.add(plan);
        test::LogRecorder log;
        const Played played = PlayKiosk(std::move(plan));
        EXPECT_EQ(played.status, 1) << c.name;
        for (const char* text : c.said)
            EXPECT_NE(played.report.find(text), std::string::npos) << played.report;
        EXPECT_TRUE(log.HasError("Autoplay stuck at frame ")) << c.name;
    }
}

// The game's own flags: a headless bot run recorded, played back, and refused once the content
// it was made with is not this content.
TEST(Autoplay, TheGameRecordsAndReplaysItsRuns) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ng-autoplay-" + std::to_string(::getpid()) + ".ngr"))
            .string();
    test::LogRecorder log;
    AppOptions record;
    record.headless = record.autoplay = true;
    record.scene = "kiosk";
    record.record = path;
    const auto kioskBot = [](ScriptedInput& input) {
        return std::make_unique<AutoplayBot>(input, KioskPlan());
    };
    ASSERT_EQ(RunApp(record, RegisterAllTypes, kioskBot), 0);

    AppOptions replay;
    replay.headless = true;
    replay.replay = path;
    ASSERT_EQ(RunApp(replay, RegisterAllTypes), 0);
    EXPECT_FALSE(log.HasError("left the recorded run"));

    std::string contents;
    {
        std::ifstream in(path, std::ios::binary);
        contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t version = contents.find("\"contentVersion\":\"") + 18;
    contents[version] = contents[version] == '0' ? '1' : '0';
    std::ofstream(path, std::ios::binary) << contents;
    EXPECT_EQ(RunApp(replay, RegisterAllTypes), 1);
    EXPECT_TRUE(log.HasError("was recorded with other content"));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace ng
