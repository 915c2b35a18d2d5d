// Scares that fire when the player's camera sees them, or stops seeing them, and the shadow
// figure that bursts a moment after being seen. Real physics for the rays and the box.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "player/PlayerController.h"
#include "scares/JumpScareObject.h"
#include "scares/ShadowGuy.h"
#include "shift/GameManager.h"
#include "story/ReactionController.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

constexpr int kPlayerLayer = 3;

// The player stands at the origin (its body a small box on the player layer) with the camera
// 0.6 above it looking along +z; a reaction controller notes what is raised.
class ScareScene {
  public:
    // The reaction listener captures this, so a ScareScene must stay at the address where it was
    // built.
    ScareScene() {
        SceneObject* player = sim.scene().CreateObject("Player");
        player->SetLayer(kPlayerLayer);
        player->transform().SetPosition({0.0f, 1.0f, 0.0f});
        player->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        auto* controller = player->AddComponent<PlayerController>();
        camera = sim.scene().CreateObject("MainCamera")->AddComponent<Camera>();
        controller->mainCamera = camera;
        auto* managers = sim.scene().CreateObject("Managers");
        managers->AddComponent<GameManager>()->playerMask = LayerBit(kPlayerLayer);
        managers->AddComponent<ReactionController>()->reactionEvent.Add(
            [this](const std::string& id) { raised.push_back(id); });
        sim.Step();  // the player places its camera at its start; put it where the tests want it
        camera->transform().SetPosition({0.0f, 1.6f, 0.0f});
        camera->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    }

    // The scene owns the returned object. Without a collider a ray has nothing to hit there, which
    // several rows of the table rely on.
    SceneObject* Add(const std::string& name, glm::vec3 at, bool collider) {
        SceneObject* o = sim.scene().CreateObject(name);
        o->transform().SetPosition(at);
        if (collider) o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.4f));
        return o;
    }
    // The box is 5 tall around y 1.5, so it spans -1 to 4 and crosses the sight line at 1.6. Add
    // is told to leave out its own collider because that one would be only 0.4 wide.
    void Wall(float z) {
        Add("Wall", {0.0f, 1.5f, z}, false)->AddComponent<BoxCollider>()->SetSize({20.0f, 5.0f, 0.2f});
    }

    SimHarness sim;
    Camera* camera = nullptr;
    // One entry for each raise, in order and with repeats kept, so its size shows whether a scare
    // fired twice.
    std::vector<std::string> raised;
};

struct Point {
    glm::vec3 at;
    bool collider = false;
};

// One row of the table. Fields a row leaves out keep these defaults, so it names only what matters
// to it, and a row without fires expects silence. Designated initialisers must follow the order of
// declaration, so moving a field here can break the rows.
struct SightCase {
    const char* what;
    glm::vec3 scareAt;
    bool scareCollider = true;
    // When points are given they are looked for in place of the scare itself: a scare in view with
    // both points out of view stays silent.
    std::vector<Point> points = {};
    std::optional<float> wallZ = std::nullopt;
    bool reversed = false;
    // Matters for points: with it off a point counts through a wall, with it on the ray must reach
    // the point's own collider.
    bool checkPointColliders = false;
    bool needsToBeClose = false;
    bool hasToBeInTheBox = false;
    glm::vec3 boxOffset{0.0f};
    float yaw = 0.0f;
    bool fires = false;
};

// kAside is level with the camera and at a right angle to its direction, so it is out of view
// without being behind.
const glm::vec3 kAhead{0.0f, 1.6f, 5.0f}, kBehind{0.0f, 1.6f, -5.0f}, kAside{8.0f, 1.6f, 0.0f};

TEST(ScaresSight, TheRulesOfBeingSeen) {
    // Some rows rest on close numbers. The edge row is 3.3 across at depth 3, about 48 degrees off
    // the axis. The row at exactly 4 is that far from the player but about 4.04 from the camera.
    // The box offset of -0.6 and -5 takes kAhead (0, 1.6, 5) to (0, 1, 0), the player's position,
    // while -4.2 leaves the box centre 0.8 in front of it.
    const SightCase cases[] = {
        {.what = "in view, nothing between", .scareAt = kAhead, .fires = true},
        {.what = "in view behind a wall", .scareAt = kAhead, .wallZ = 3.0f},
        {.what = "in view without a collider of its own", .scareAt = kAhead, .scareCollider = false},
        {.what = "behind the camera", .scareAt = kBehind},
        {.what = "just outside the view's edge", .scareAt = {3.3f, 1.6f, 3.0f}},
        {.what = "reversed, in view behind a wall: no ray",
         .scareAt = kAhead,
         .scareCollider = false,
         .wallZ = 3.0f,
         .reversed = true,
         .fires = true},
        {.what = "reversed, out of view", .scareAt = kBehind, .reversed = true},
        {.what = "a point in view behind a wall, rays off",
         .scareAt = kBehind,
         .points = {{kAhead}},
         .wallZ = 3.0f,
         .fires = true},
        {.what = "a point behind a wall, rays on",
         .scareAt = kBehind,
         .points = {{kAhead, true}},
         .wallZ = 3.0f,
         .checkPointColliders = true},
        {.what = "a point in clear sight, rays on",
         .scareAt = kBehind,
         .points = {{kAhead, true}},
         .checkPointColliders = true,
         .fires = true},
        {.what = "a point without a collider, rays on",
         .scareAt = kBehind,
         .points = {{kAhead}},
         .checkPointColliders = true},
        {.what = "one point of two in view",
         .scareAt = kBehind,
         .points = {{kBehind}, {kAhead}},
         .fires = true},
        {.what = "no point in view", .scareAt = kAhead, .points = {{kBehind}, {kAside}}},
        {.what = "reversed, no point in view",
         .scareAt = kAhead,
         .points = {{kBehind}, {kAside}},
         .reversed = true,
         .fires = true},
        {.what = "reversed, one point in view",
         .scareAt = kBehind,
         .points = {{kBehind}, {kAhead}},
         .reversed = true},
        {.what = "close: seen from 4.5", .scareAt = {0.0f, 1.0f, 4.5f}, .needsToBeClose = true},
        {.what = "close: seen from exactly 4",
         .scareAt = {0.0f, 1.0f, 4.0f},
         .needsToBeClose = true,
         .fires = true},
        {.what = "box around the scare, player elsewhere", .scareAt = kAhead, .hasToBeInTheBox = true},
        {.what = "box moved onto the player",
         .scareAt = kAhead,
         .hasToBeInTheBox = true,
         .boxOffset = {0.0f, -0.6f, -5.0f},
         .fires = true},
        {.what = "box offset along the world axes, whatever the turn",
         .scareAt = kAhead,
         .hasToBeInTheBox = true,
         .boxOffset = {0.0f, -0.6f, -5.0f},
         .yaw = 90.0f,
         .fires = true},
        {.what = "a box just short of the player",
         .scareAt = kAhead,
         .hasToBeInTheBox = true,
         .boxOffset = {0.0f, -0.6f, -4.2f}},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row, so no wall, scare or noted reaction carries over.
        ScareScene scene;
        if (c.wallZ) scene.Wall(*c.wallZ);
        SceneObject* o = scene.Add("Scare", c.scareAt, c.scareCollider);
        // With a yaw of 90 an offset that turned with the scare would put the box 5 to the side
        // and still 5 ahead, away from the player, and the row would not fire.
        o->transform().SetEulerAngles({0.0f, c.yaw, 0.0f});
        auto* scare = o->AddComponent<JumpScareObject>();
        scare->reactionName = "scare";
        for (const Point& p : c.points) scare->points.push_back(scene.Add("Point", p.at, p.collider));
        scare->reversed = c.reversed;
        scare->checkPointColliders = c.checkPointColliders;
        scare->needsToBeClose = c.needsToBeClose;
        scare->hasToBeInTheBox = c.hasToBeInTheBox;
        scare->boxOffset = c.boxOffset;

        // All settings are in place before the first frame that could test them. Three frames give
        // a scare that failed to go dormant the chance to raise again.
        scene.sim.Step(3);
        EXPECT_EQ(scene.raised.size(), c.fires ? 1u : 0u) << "once, then dormant";
        EXPECT_EQ(scare->eventInvoked, c.fires);
        EXPECT_EQ(scare->enabled(), !c.fires) << "a fired scare disables itself; a held one stays armed";
    }
}

// Held back by distance, a scare stays armed and fires once the player comes close enough.
TEST(ScaresSight, ACloseScareWaitsForThePlayer) {
    ScareScene scene;
    auto* scare = scene.Add("Scare", {0.0f, 1.0f, 6.0f}, true)->AddComponent<JumpScareObject>();
    scare->reactionName = "close";
    scare->needsToBeClose = true;
    scene.sim.Step(5);
    EXPECT_TRUE(scene.raised.empty());
    // The scare at z 6 is now 3.5 from the player instead of 6. The camera is moved as well, to
    // keep its place above the body.
    PlayerController::instance->transform().SetPosition({0.0f, 1.0f, 2.5f});
    scene.camera->transform().SetPosition({0.0f, 1.6f, 2.5f});
    scene.sim.Step();
    EXPECT_EQ(scene.raised, std::vector<std::string>{"close"});
}

class ScaresShadowGuy : public ::testing::Test {
  protected:
    void SetUp() override {
        figure_ = scene_.Add("ShadowGuy", {0.5f, 1.5f, 5.0f}, true);
        guy_ = figure_->AddComponent<ShadowGuy>();
        guy_->reactionName = "shadow";
        SceneObject* burst = scene_.sim.scene().CreateObject("Burst", &figure_->transform());
        // The figure stands at y 1.5, so the burst sits at 1.8 in the world, the height checked
        // after it has been detached.
        burst->transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        particles_ = burst->AddComponent<ParticleSystem>();
        // Without this the particles could start by themselves, and isPlaying would not show that
        // the figure set them off.
        particles_->playOnAwake = false;
        particles_->looping = false;
        guy_->shadowParticles = particles_;
    }

    ScareScene scene_;
    SceneObject* figure_ = nullptr;
    ShadowGuy* guy_ = nullptr;
    ParticleSystem* particles_ = nullptr;
};

TEST_F(ScaresShadowGuy, BurstsAMomentAfterBeingSeenAndComesBackArmed) {
    scene_.sim.Step();
    EXPECT_EQ(scene_.raised, std::vector<std::string>{"shadow"});
    EXPECT_TRUE(figure_->activeSelf()) << "still there for a moment";
    // Running out of time is not checked here but by the next line, which fails if the figure is
    // still active.
    scene_.sim.RunUntil([&] { return !figure_->activeSelf(); }, 1.0f);
    EXPECT_FALSE(figure_->activeSelf());
    // The burst can only fall on a frame, so the tolerance is slightly more than one frame of 1/60
    // second.
    EXPECT_NEAR(scene_.sim.engine().clock().time, 1.0f / 60.0f + ShadowGuy::kBurstDelay, 0.02f);
    EXPECT_EQ(particles_->transform().parent(), nullptr) << "left behind at the root";
    EXPECT_NEAR(particles_->transform().position().y, 1.8f, 1e-4f) << "where it was";
    EXPECT_TRUE(particles_->isPlaying());
    // Had the particles stayed a child, switching off the figure would have switched them off too.
    EXPECT_TRUE(particles_->object().activeInHierarchy());

    guy_->ReturnToNormal();
    EXPECT_TRUE(figure_->activeSelf());
    EXPECT_FALSE(guy_->eventInvoked);
    scene_.sim.Step();
    EXPECT_EQ(scene_.raised.size(), 2u) << "armed again";
}

TEST_F(ScaresShadowGuy, SeenFromTooFarItVanishesWithoutItsReaction) {
    // The figure is about 5.05 from the player, too far for a close scare. Distance holds back the
    // reaction but not the vanishing.
    guy_->needsToBeClose = true;
    scene_.sim.Step(20);
    EXPECT_FALSE(figure_->activeSelf());
    EXPECT_TRUE(scene_.raised.empty());
    EXPECT_TRUE(particles_->isPlaying());

    // The opposite pairing: the reaction may be raised, but being seen no longer makes the figure
    // vanish. The list was empty until now, so a single entry also shows that twenty frames raise
    // it only once.
    guy_->invokeWhenSeen = false;
    guy_->needsToBeClose = false;
    guy_->ReturnToNormal();
    scene_.sim.Step(20);
    EXPECT_TRUE(figure_->activeSelf()) << "a figure that only raises its reaction stays";
    EXPECT_EQ(scene_.raised, std::vector<std::string>{"shadow"});
}

}  // namespace
}  // namespace ng
