#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBox.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/NavigationWorld.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A 20 x 20 floor (top at y = 0) with a wall across the middle, x in [-0.5, 0.5], z in [-4, 4],
// loaded through the engine's scene loader so the mesh is built the way a real scene's is.
struct NavAgentTest : ::testing::Test {
    TypeRegistry registry;
    Engine engine{registry};
    NavigationWorld& world = engine.AddModule<NavigationWorld>(engine);
    std::vector<LogMessage> log;
    int subscription = 0;

    NavAgentTest() {
        RegisterNavigationTypes(registry);
        Log::SetEcho(false);
        subscription = Log::Subscribe([this](const LogMessage& m) { log.push_back(m); });
    }
    ~NavAgentTest() override {
        Log::Unsubscribe(subscription);
        Log::SetEcho(true);
    }

    static void Box(Scene& scene, const glm::vec3& footCenter, const glm::vec3& size) {
        SceneObject* o = scene.CreateObject("box");
        o->transform().SetPosition(footCenter + glm::vec3(0, size.y * 0.5f, 0));
        o->AddComponent<NavMeshBox>()->size = size;
    }
    void Load(std::function<void(Scene&)> extra = {}) {
        engine.SetSceneLoader(
            [extra](Scene& scene, const std::string&) {
                Box(scene, {0, -0.5f, 0}, {20, 0.5f, 20});
                Box(scene, {0, 0, 0}, {1, 2, 8});
                if (extra) extra(scene);
                return true;
            },
            {"area"});
        ASSERT_TRUE(engine.LoadSceneNow("area"));
    }
    NavMeshAgent* Agent(const glm::vec3& at) {
        SceneObject* o = engine.scene().CreateObject("walker");
        o->transform().SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }
    // Frames until the agent has no path (or the time is up); `each` sees every frame.
    float WalkOut(NavMeshAgent& agent, float maxSeconds, const std::function<void()>& each = {}) {
        float t = 0.0f;
        for (; agent.hasPath() && t < maxSeconds; t += kDt) {
            engine.RunFrame(kDt);
            if (each) each();
        }
        return t;
    }
    bool Logged(LogLevel level, const std::string& part) const {
        for (const LogMessage& m : log)
            if (m.level == level && m.text.find(part) != std::string::npos) return true;
        return false;
    }
};

// Closer to the middle wall than the agent's radius less a cell (the mesh's rounding) allows.
bool TooCloseToWall(const glm::vec3& p, float agentRadius = 0.3f) {
    glm::vec2 outside = glm::max(glm::abs(glm::vec2(p.x, p.z)) - glm::vec2(0.5f, 4.0f), glm::vec2(0.0f));
    return glm::length(outside) < agentRadius - 0.15f;
}

TEST_F(NavAgentTest, WalksAroundAnObstacleAndStopsWithinItsStoppingDistance) {
    Load();
    NavMeshAgent* agent = Agent({-5, 0.3f, 0});
    agent->stoppingDistance = 0.5f;
    const glm::vec3 goal(5, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_GT(agent->remainingDistance(), 2.0f * std::hypot(4.5f, 4.0f) + 1.0f)
        << "the way leads round the wall";

    Transform& t = agent->transform();
    WalkOut(*agent, 20.0f, [&] {
        ASSERT_FALSE(TooCloseToWall(t.position()))
            << "at (" << t.position().x << ", " << t.position().z << ")";
        ASSERT_NEAR(t.position().y, 0.0f, 0.02f) << "feet on the floor";
    });

    EXPECT_FALSE(agent->hasPath());
    const float left = glm::distance(t.position(), goal);
    EXPECT_LE(left, 0.5f + 0.01f);
    EXPECT_GE(left, 0.5f - 0.05f) << "it braked and stopped at its stopping distance, not on the goal";
    EXPECT_NEAR(agent->remainingDistance(), left, 0.02f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    EXPECT_GT(glm::dot(t.forward(), glm::normalize(goal - t.position())), 0.9f) << "it faces where it walked";

    const glm::vec3 rest = t.position();
    for (int i = 0; i < 30; ++i) engine.RunFrame(kDt);
    EXPECT_EQ(t.position(), rest) << "an agent that has arrived stays put";
}

TEST_F(NavAgentTest, AnUnreachableOrFarOffDestinationLeavesItStandingWithALogLine) {
    Load([](Scene& scene) {  // a closed pen on the far side of the wall
        Box(scene, {7, 0, 0}, {0.4f, 2, 4.4f});
        Box(scene, {3, 0, 0}, {0.4f, 2, 4.4f});
        Box(scene, {5, 0, 2}, {4.4f, 2, 0.4f});
        Box(scene, {5, 0, -2}, {4.4f, 2, 0.4f});
    });
    struct Case {
        glm::vec3 destination;
        const char* logged;
    };
    for (Case c : {Case{{5, 0, 0}, "no path leads there"}, Case{{20, 0, 0}, "off the navigation mesh"}}) {
        SCOPED_TRACE(c.logged);
        NavMeshAgent* agent = Agent({-5, 0, 0});
        const glm::vec3 start = agent->transform().position();
        log.clear();
        EXPECT_FALSE(agent->SetDestination(c.destination));
        EXPECT_TRUE(Logged(LogLevel::Info, c.logged));
        EXPECT_FALSE(agent->hasPath());
        for (int i = 0; i < 60; ++i) engine.RunFrame(kDt);
        EXPECT_EQ(agent->transform().position(), start);
    }

    // A new unreachable goal mid-walk stops the agent where it is.
    NavMeshAgent* walker = Agent({-5, 0, 6});
    ASSERT_TRUE(walker->SetDestination({8, 0, 6}));
    for (int i = 0; i < 30; ++i) engine.RunFrame(kDt);
    EXPECT_FALSE(walker->SetDestination({5, 0, 0}));
    const glm::vec3 stopped = walker->transform().position();
    for (int i = 0; i < 30; ++i) engine.RunFrame(kDt);
    EXPECT_EQ(walker->transform().position(), stopped);
}

TEST_F(NavAgentTest, ADestinationBesideTheMeshIsSnappedOntoIt) {
    Load();
    NavMeshAgent* agent = Agent({5, 0, 5});
    ASSERT_TRUE(agent->SetDestination({11, 1, 5}));  // a unit beyond the floor's edge, and above
    const float edge = 10.0f - 0.3f;                 // the rim less the agent's radius, and up to two cells
    EXPECT_LE(agent->destination().x, edge + 0.01f);
    EXPECT_GE(agent->destination().x, edge - 0.3f);
    EXPECT_NEAR(agent->destination().y, 0.0f, 0.02f);
    WalkOut(*agent, 10.0f);
    EXPECT_NEAR(glm::distance(agent->transform().position(), agent->destination()), 0.0f, 0.01f);
}

TEST_F(NavAgentTest, AuthoringFaultsAreReportedAsErrors) {
    SceneObject* bare = engine.scene().CreateObject("Customer");
    EXPECT_EQ(NavMeshAgent::Require(*bare), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Customer has no NavMeshAgent"));

    NavMeshAgent* agent = Agent({0, 0, 0});
    EXPECT_EQ(NavMeshAgent::Require(agent->object()), agent);
    log.clear();
    EXPECT_FALSE(agent->SetDestination({1, 0, 1})) << "the scene has no navigation geometry";
    EXPECT_TRUE(Logged(LogLevel::Error, "no navigation mesh"));

    Load();
    NavMeshAgent* lost = Agent({40, 0, 40});
    EXPECT_FALSE(lost->SetDestination({1, 0, 1}));
    EXPECT_TRUE(Logged(LogLevel::Error, "off the navigation mesh"));
}

// The mesh builds on a worker after the load; its first use waits for it. A build that fails says
// why then, naming the scene's surface, and a scene left while its build runs loses nothing.
TEST_F(NavAgentTest, TheMeshIsWaitedForAtItsFirstUseAndAFailedBuildSaysWhy) {
    Load();
    const unsigned generation = world.generation();
    ASSERT_NE(world.mesh(), nullptr);
    EXPECT_EQ(world.generation(), generation) << "taking the built mesh is no new build";

    Load(
        [](Scene& scene) { scene.CreateObject("Surface")->AddComponent<NavMeshSurface>()->cellSize = 0.0f; });
    EXPECT_EQ(world.mesh(), nullptr);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().level, LogLevel::Error);
    EXPECT_EQ(log.back().text, "Navigation mesh not built: cell size and cell height must be positive");
    EXPECT_EQ(log.back().context, "Surface");

    Load();
    Load();  // the first of these two builds is still running when its scene goes
    EXPECT_NE(world.mesh(), nullptr);
}

TEST_F(NavAgentTest, SpeedsUpBrakesAndTurnsWithinItsLimits) {
    Load();
    NavMeshAgent* agent = Agent({-5, 0, -6});  // facing +z; the goal lies behind, along -x
    agent->speed = 2.0f;
    agent->acceleration = 4.0f;
    agent->angularSpeed = 90.0f;
    ASSERT_TRUE(agent->SetDestination({-9, 0, -6}));

    Transform& t = agent->transform();
    float previousSpeed = 0.0f;
    float previousYaw = 0.0f;
    float peak = 0.0f;
    WalkOut(*agent, 10.0f, [&] {
        const float speed = glm::length(agent->velocity()), lastSpeed = previousSpeed;
        const float yaw = glm::degrees(std::atan2(t.forward().x, t.forward().z)), lastYaw = previousYaw;
        peak = std::max(peak, speed);
        previousSpeed = speed;
        previousYaw = yaw;
        ASSERT_LE(std::abs(std::remainder(yaw - lastYaw, 360.0f)), agent->angularSpeed * kDt + 1e-2f);
        if (!agent->hasPath()) return;  // the frame of arrival ends the last, shortened step at once
        ASSERT_LE(std::abs(speed - lastSpeed), agent->acceleration * kDt + 1e-3f);
        // Braking: no faster than it could still stop from before this frame's step.
        const float before = glm::distance(t.position(), glm::vec3(-9, 0, -6)) + speed * kDt;
        ASSERT_LE(speed, std::sqrt(2.0f * agent->acceleration * before) + 1e-3f);
    });
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(peak, agent->speed, 1e-3f) << "it reached full speed on the way";
    EXPECT_NEAR(glm::distance(t.position(), glm::vec3(-9, 0, -6)), 0.0f, 0.01f);
    EXPECT_NEAR(previousYaw, -90.0f, 1.0f) << "it ends facing -x";

    // Told to stop, it brakes to a standstill and keeps its path until it is let go.
    ASSERT_TRUE(agent->SetDestination({-5, 0, -6}));
    for (int i = 0; i < 60; ++i) engine.RunFrame(kDt);
    agent->isStopped = true;
    for (int i = 0; i < 40; ++i) engine.RunFrame(kDt);
    const glm::vec3 held = t.position();
    engine.RunFrame(kDt);
    EXPECT_EQ(t.position(), held);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    WalkOut(*agent, 10.0f);
    EXPECT_NEAR(glm::distance(t.position(), glm::vec3(-5, 0, -6)), 0.0f, 0.01f);
}

TEST_F(NavAgentTest, KeepsGoingWhenItsObjectIsMovedOrTheMeshIsRebuilt) {
    Load();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    const glm::vec3 goal(5, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    for (int i = 0; i < 30; ++i) engine.RunFrame(kDt);

    agent->transform().SetPosition({-3, 0, -6});  // put elsewhere by someone else
    engine.RunFrame(kDt);
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(-3, 0, -6)), 0.1f)
        << "it walks on from where it was put";
    for (int i = 0; i < 30; ++i) engine.RunFrame(kDt);
    world.Rebuild();
    WalkOut(*agent, 20.0f, [&] { ASSERT_FALSE(TooCloseToWall(agent->transform().position())); });
    EXPECT_NEAR(glm::distance(agent->transform().position(), goal), 0.0f, 0.01f);
}

TEST(NavAuthoredSceneTest, BuildsFromAuthoredBoxesAndSettingsAndWalksWithAuthoredFields) {
    SimHarness sim;
    // The same floor and wall as above, authored through scale, rotation and box centre; a
    // wider agent; a fast walker.
    const char* text = R"({"objects": [
      {"name": "Navigation", "components": [{"type": "NavMeshSurface", "agentRadius": 0.6}]},
      {"name": "Ground", "position": [0, -0.25, 0], "scale": [2, 1, 2],
       "components": [{"type": "NavMeshBox", "size": [10, 0.5, 10]}]},
      {"name": "Wall", "rotation": [0, 90, 0],
       "components": [{"type": "NavMeshBox", "size": [8, 2, 1], "center": [0, 1, 0]}]},
      {"name": "Customer", "position": [-5, 0, 0],
       "components": [{"type": "NavMeshAgent", "speed": 6, "stoppingDistance": 0.1}]}
    ]})";
    ASSERT_TRUE(sim.LoadSceneText(text)) << ::testing::PrintToString(sim.errors());
    NavMeshAgent* agent = NavMeshAgent::Require(*sim.scene().Find("Customer"));
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed, 6.0f);

    const glm::vec3 goal(5, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    bool keptClear = true;
    // About 15 units of path with speeding up and braking: 3.2 s at 6 units per second, 4.7 s
    // at the default 3.5.
    EXPECT_TRUE(sim.RunUntil(
        [&] {
            keptClear = keptClear && !TooCloseToWall(agent->transform().position(), 0.6f);
            return !agent->hasPath();
        },
        3.8f));
    EXPECT_TRUE(keptClear) << "the authored agent radius keeps it farther from the wall";
    EXPECT_NEAR(glm::distance(agent->transform().position(), goal), 0.1f, 0.01f);
    EXPECT_TRUE(sim.errors().empty()) << ::testing::PrintToString(sim.errors());
}

}  // namespace
}  // namespace ng
