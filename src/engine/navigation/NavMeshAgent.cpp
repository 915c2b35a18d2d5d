/*
 * Walks an object along a planned route, one frame at a time. SetDestination looks for a mesh and
 * calls Plan, which fills route_; OnFrame then replans if the mesh or the object's place changed,
 * picks a speed, advances route_ corner by corner and copies its position to the transform. Halt
 * ends a walk by emptying the corridor, which OnFrame tests first. Plan relies on its callers
 * having already found a world with a mesh.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationWorld.h"

namespace ng {

namespace {

// Closer than this to its stopping point, the agent has arrived.
constexpr float kArrived = 1e-3f;
// The object standing farther than this from where the agent put it was moved by someone else.
constexpr float kMovedTolerance = 1e-3f;

std::string Describe(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", double(p.x), double(p.y), double(p.z));
    return text;
}

}  // namespace

NavMeshAgent* NavMeshAgent::Require(SceneObject& object) {
    if (auto* agent = object.GetComponent<NavMeshAgent>()) return agent;
    Log::Error(object.name() + " has no NavMeshAgent, so it cannot walk.", &object);
    return nullptr;
}

NavigationWorld* NavMeshAgent::World() const {
    return object().scene().engine().Find<NavigationWorld>();
}

bool NavMeshAgent::SetDestination(const glm::vec3& point) {
    NavigationWorld* world = World();
    const NavMesh* mesh = world ? world->mesh() : nullptr;
    if (!mesh) {
        Log::Error(object().name() + " cannot walk: the scene has no navigation mesh.", &object());
        Halt();
        return false;
    }
    return Plan(*mesh, point);
}

void NavMeshAgent::ResetPath() {
    Halt();
}

// Success leaves currentSpeed_ alone, so a walker given a new goal keeps its pace. Failure ends in
// Halt, which drops the old route too.
bool NavMeshAgent::Plan(const NavMesh& mesh, const glm::vec3& goal) {
    const glm::vec3 here = transform().position();
    meshGeneration_ = World()->generation();
    switch (mesh.PlanRoute(route_, here, goal)) {
        case NavPathStatus::Complete:
            destination_ = route_.goal;
            // The object's own position, not the snapped route_.position: a snap longer than
            // kMovedTolerance would otherwise look like an outside move and force a replan.
            placed_ = here;
            remaining_ = PolylineLength(mesh.Corners(route_));
            return true;
        case NavPathStatus::StartOffMesh:
            Log::Error(object().name() + " stands off the navigation mesh at " + Describe(here) +
                           " and cannot walk.",
                       &object());
            break;
        case NavPathStatus::GoalOffMesh:
            Log::Info(
                object().name() + " cannot walk to " + Describe(goal) + ": it is off the navigation mesh.",
                &object());
            break;
        case NavPathStatus::Partial:
            Log::Info(object().name() + " cannot reach " + Describe(goal) + ": no path leads there.",
                      &object());
            break;
    }
    Halt();
    return false;
}

void NavMeshAgent::Halt() {
    route_.corridor.clear();
    currentSpeed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
    remaining_ = 0.0f;
}

// Keeps the corridor, unlike Halt, so a later OnFrame resumes the walk from zero speed.
void NavMeshAgent::OnDeactivate() {
    currentSpeed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
}

void NavMeshAgent::OnFrame() {
    if (!route_.valid()) return;
    NavigationWorld* world = World();
    // mesh() can itself rebuild and raise the generation, so it has to run before generation() is
    // compared below.
    const NavMesh* mesh = world ? world->mesh() : nullptr;
    if (!mesh) {
        Halt();
        return;
    }
    // A rebuilt mesh, or an object put elsewhere by someone else, needs a route from where the
    // object now stands.
    if (world->generation() != meshGeneration_ ||
        glm::distance(transform().position(), placed_) > kMovedTolerance)
        if (!Plan(*mesh, destination_)) return;
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;

    const std::vector<glm::vec3> corners = mesh->Corners(route_);
    const float remaining = PolylineLength(corners);
    const float toStop = remaining - stoppingDistance;
    if (toStop <= kArrived) {
        Halt();
        // Halt zeroes remaining_, so the distance left is put back after it.
        remaining_ = remaining;
        return;
    }

    float wanted = isStopped ? 0.0f : std::max(speed, 0.0f);
    if (acceleration > 0.0f) {
        // The fastest speed v from which braking, after this frame's step v * dt, still stops
        // at the stopping point: v * v = 2 * acceleration * (toStop - v * dt).
        const float change = acceleration * dt;
        // With acceleration 8, dt 0.125 and toStop 0.5, change is 1 and the limit is sqrt(1 + 8) -
        // 1 = 2. That step covers 0.25, and braking from 2 takes 4 / 16 = 0.25, exactly what is
        // left.
        wanted = std::min(wanted, std::sqrt(change * change + 2.0f * acceleration * toStop) - change);
        currentSpeed_ = std::clamp(wanted, currentSpeed_ - change, currentSpeed_ + change);
    } else {
        currentSpeed_ = wanted;
    }

    // Speed falls by at most `change` a frame, so a new goal close by can leave it too high;
    // capping at toStop prevents an overshoot.
    const float step = std::min(currentSpeed_ * dt, toStop);
    const glm::vec3 start = route_.position;
    const glm::vec3 heading = corners.size() > 1 ? corners[1] - start : glm::vec3(0.0f);
    float walked = 0.0f;
    // Corner 0 is the route's own position. One step can span corners: 0.5 with the next corner
    // 0.3 away spends 0.3 there and 0.2 on the following leg.
    for (std::size_t i = 1; i < corners.size() && walked < step; ++i) {
        const glm::vec3 from = route_.position;
        const float leg = glm::distance(from, corners[i]);
        const float take = std::min(leg, step - walked);
        const glm::vec3 target = leg > 0.0f ? from + (corners[i] - from) * (take / leg) : corners[i];
        if (!mesh->MoveAlong(route_, target)) {
            if (!Plan(*mesh, destination_)) return;
            break;
        }
        walked += take;
    }

    transform().SetPosition(route_.position);
    placed_ = transform().position();
    velocity_ = (route_.position - start) / dt;
    if (walked > 0.0f) TurnToward(heading, dt);
    remaining_ = std::max(remaining - walked, 0.0f);
    if (remaining_ - stoppingDistance <= kArrived) {
        const float left = remaining_;
        Halt();
        remaining_ = left;
    }
}

void NavMeshAgent::TurnToward(const glm::vec3& direction, float dt) {
    if (direction.x * direction.x + direction.z * direction.z < 1e-10f) return;
    const float wanted = glm::degrees(std::atan2(direction.x, direction.z));
    const glm::vec3 facing = transform().forward();
    const bool upright = facing.x * facing.x + facing.z * facing.z > 1e-10f;
    const float current = upright ? glm::degrees(std::atan2(facing.x, facing.z)) : wanted;
    const float turn = std::max(angularSpeed, 0.0f) * dt;
    // remainder picks the shorter way round: from 170 to -170 the difference of -340 becomes +20.
    const float yaw = current + std::clamp(std::remainder(wanted - current, 360.0f), -turn, turn);
    // Built from yaw alone, so any pitch or roll the object had is dropped.
    transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace ng
