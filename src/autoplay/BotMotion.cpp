/*
 * Steers the player by setting look and walk axes, one frame per call. The aimer compares how far
 * the view turned with what it asked last frame and sizes the next request from that. The walker
 * plans corners over a cached walk mesh; each step then checks arrival, then progress, and steers
 * through the aimer toward the next corner. Start must succeed before Step is called, since Step
 * reads the last planned corner straight away.
 */
#include "autoplay/BotMotion.h"

#include <algorithm>
#include <cmath>

#include "autoplay/BotSenses.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/PhysicsNavigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace ng {
namespace {

constexpr float kAimGain = 0.7f;            // of the remaining gap closed each frame
constexpr float kMostAxisPerFrame = 60.0f;  // a hard flick, no more
constexpr float kArriveDistance = 0.12f;
constexpr float kCornerDistance = 0.2f;
constexpr float kWalkWhileTurningDegrees = 35.0f;
constexpr float kNoProgressSeconds = 1.5f;
constexpr float kProgressDistance = 0.05f;
constexpr int kMostReplans = 3;
constexpr float kLookUpForARoof = 5.0f;
// How far from where the player stands a thing can be taken: the arm over the counter.
constexpr float kTakingReach = 1.2f;

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The player's size: the capsule is 0.3 wide and 2 tall, and steps up 0.25.
NavMeshSettings PlayerWalkSettings() {
    NavMeshSettings s;
    s.agentRadius = 0.32f;
    s.agentHeight = 1.95f;
    s.maxClimb = 0.25f;
    s.cellSize = 0.05f;
    s.cellHeight = 0.02f;
    return s;
}

// The ground under the roof over the player's head, if one is there: the room they can walk in.
std::optional<NavMeshSettings::Area> UnderTheRoof(BotSenses& senses) {
    std::optional<Bounds> roof;
    float nearest = kLookUpForARoof;
    const SceneObject& player = senses.player();
    for (const RaycastHit& hit : Physics::RaycastAll(senses.eye(), {0, 1, 0}, kLookUpForARoof,
                                                     Physics::kAllLayers, QueryTriggers::Ignore)) {
        // Keeps the nearest fixed collider overhead, whatever order the hits come in. One that
        // gives no bounds leaves `nearest` as it was, so a collider higher up can still be the
        // roof.
        if (hit.rigidbody || !hit.collider || hit.distance >= nearest) continue;
        if (hit.object == &player || hit.object->transform().IsChildOf(player.transform())) continue;
        if (auto bounds = hit.collider->queryBounds()) {
            roof = bounds;
            nearest = hit.distance;
        }
    }
    if (!roof) return std::nullopt;
    return NavMeshSettings::Area{{roof->min.x, roof->min.z}, {roof->max.x, roof->max.z}};
}

}  // namespace

// Must run before Toward sets a new request, while asked_ and before_ still belong to the previous
// one. Asked for 21 and turned 42 degrees, it learns 2, which halves the next request for the same
// gap.
void BotAim::Learn(BotSenses& senses) {
    const glm::vec2 now(senses.yaw(), senses.pitch());
    // Only a clear turn teaches anything; the pitch may have met its limit, so the yaw alone.
    if (std::abs(asked_.x) > 0.5f) {
        const float turned = WrapDegrees(now.x - before_.x);
        const float learned = turned / asked_.x;
        // A blocked or backward turn gives a ratio near or below zero; skipping it also keeps
        // Toward from dividing by zero.
        if (learned > 0.05f) sensitivity_ = learned;
    }
    before_ = now;
}

bool BotAim::Toward(BotSenses& senses, ScriptedInput& input, glm::vec2 angles) {
    Learn(senses);
    const glm::vec2 gap(WrapDegrees(angles.x - senses.yaw()), angles.y - senses.pitch());
    if (std::abs(gap.x) < kCloseEnoughDegrees && std::abs(gap.y) < kCloseEnoughDegrees) {
        Stop(input);
        return true;
    }
    // Mouse Y up looks up, which lowers the pitch as counted here.
    asked_ = glm::clamp(glm::vec2(gap.x, -gap.y) * (kAimGain / sensitivity_), -kMostAxisPerFrame,
                        kMostAxisPerFrame);
    input.SetAxis("Mouse X", asked_.x);
    input.SetAxis("Mouse Y", asked_.y);
    return false;
}

bool BotAim::AtPoint(BotSenses& senses, ScriptedInput& input, const glm::vec3& point) {
    return Toward(senses, input, AnglesToward(senses.eye(), point));
}

// Clearing asked_ too keeps Learn from judging the sensitivity by a turn the bot did not ask for.
void BotAim::Stop(ScriptedInput& input) {
    asked_ = glm::vec2(0.0f);
    input.SetAxis("Mouse X", 0.0f);
    input.SetAxis("Mouse Y", 0.0f);
}

const NavMesh* BotWalker::WalkMesh(BotSenses& senses, std::string& why) {
    Scene& scene = senses.scene();
    SceneObject* marker = scene.roots().empty() ? nullptr : scene.roots().front();
    // The first root object stands for the whole scene: while it is the same, the mesh is kept,
    // with the roof area found when it was built. A failed build leaves mesh_ null, so the next
    // call tries again.
    if (mesh_ && meshScene_ && meshScene_.get() == marker) return mesh_.get();
    NavMeshInput geometry;
    AddStaticColliderGeometry(scene, geometry);
    NavMeshSettings settings = PlayerWalkSettings();
    settings.area = UnderTheRoof(senses);
    mesh_ = NavMesh::Build(geometry, settings, why);
    meshScene_ = marker;
    if (!mesh_) why = "no walk mesh: " + why;
    return mesh_.get();
}

// Leaves replans_ alone, so the limit covers the whole walk, not each path. On failure the old
// corners stay.
bool BotWalker::Replan(BotSenses& senses, std::string& why) {
    const NavMesh* mesh = WalkMesh(senses, why);
    if (!mesh) return false;
    NavPath path = mesh->FindPath(senses.body(), goal_);
    if (path.status == NavPathStatus::StartOffMesh || path.status == NavPathStatus::GoalOffMesh) {
        why = path.status == NavPathStatus::StartOffMesh ? "the player stands off the walk mesh"
                                                         : "nowhere to stand near the goal";
        return false;
    }
    corners_ = std::move(path.corners);
    next_ = 1;
    bestDistance_ = FlatDistance(senses.body(), corners_.back());
    sinceProgress_ = 0.0f;
    return true;
}

// Leaves corners_ and goal_ untouched, so asking does not change a walk's path. The path can end
// short of the thing, so the gap from its last corner decides: 0.9 is within reach, 1.3 is not.
bool BotWalker::CanReach(BotSenses& senses, const glm::vec3& thing) {
    std::string why;
    const NavMesh* mesh = WalkMesh(senses, why);
    if (!mesh) return false;
    const NavPath path = mesh->FindPath(senses.body(), thing);
    if (path.status == NavPathStatus::StartOffMesh || path.status == NavPathStatus::GoalOffMesh) return false;
    return FlatDistance(path.corners.back(), thing) < kTakingReach;
}

bool BotWalker::Start(BotSenses& senses, const glm::vec3& goal, std::string& why) {
    goal_ = goal;
    replans_ = 0;
    return Replan(senses, why);
}

BotWalker::State BotWalker::Step(BotSenses& senses, ScriptedInput& input, BotAim& aim, float seconds,
                                 std::string& why) {
    const glm::vec3 at = senses.body();
    const float left = FlatDistance(at, corners_.back());
    if (left < kArriveDistance) {
        Stop(input);
        aim.Stop(input);
        return State::Arrived;
    }
    // From a best of 2.00 the player must get under 1.95 to restart the clock, so jitter against
    // an obstacle does not pass for progress.
    if (left < bestDistance_ - kProgressDistance) {
        bestDistance_ = left;
        sinceProgress_ = 0.0f;
    } else if ((sinceProgress_ += seconds) > kNoProgressSeconds) {
        // Three stalls each get a new path with its own 1.5 seconds; the fourth gives up. If
        // planning fails, its own reason is kept.
        if (++replans_ > kMostReplans || !Replan(senses, why)) {
            if (why.empty())
                why = "no nearer to the goal after " + std::to_string(kMostReplans) + " new paths";
            Stop(input);
            return State::Stuck;
        }
    }
    while (next_ + 1 < corners_.size() && FlatDistance(at, corners_[next_]) < kCornerDistance) ++next_;
    // The loop above never passes the last corner; only the arrival check, at the tighter 0.12,
    // ends the walk.
    const glm::vec3 corner = corners_[next_];
    const float heading = AnglesToward(at, corner).x;
    aim.Toward(senses, input, {heading, senses.pitch()});
    const float turn = std::abs(WrapDegrees(heading - senses.yaw()));
    // Slow on the last stretch so the player stops on the spot.
    const float speed = std::clamp(FlatDistance(at, corner) / 0.6f, 0.35f, 1.0f);
    // At 35 degrees off or more the player turns on the spot. Speed follows the distance to the
    // next corner, so it eases at bends too: 0.3 away gives 0.5, and inside 0.21 it holds at 0.35.
    input.SetAxis("Vertical", turn < kWalkWhileTurningDegrees ? speed : 0.0f);
    return State::Walking;
}

void BotWalker::Stop(ScriptedInput& input) {
    input.SetAxis("Vertical", 0.0f);
    input.SetAxis("Horizontal", 0.0f);
}

}  // namespace ng
