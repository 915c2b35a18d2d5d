#pragma once
// Walks its object over the scene's navigation mesh to a destination: on each frame tick it
// follows the path's corners at up to `speed`, speeding up and braking with `acceleration` so it
// comes to rest `stoppingDistance` short of the destination, turns toward where it walks at up
// to `angularSpeed`, and keeps the object's feet on the surface.
//
// A destination beside the mesh is snapped onto it; one that cannot be reached leaves the agent
// standing, with a log line, rather than walking it into a wall.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace ng {

class NavMesh;
class NavigationWorld;

class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // units per second squared; 0 changes speed at once
    float stoppingDistance = 0.0f;
    bool isStopped = false;  // brakes to a halt, keeping the path, until cleared

    // The agent of an object that is asked to walk. An object without one is an authoring
    // fault: it is reported as an error and null comes back.
    static NavMeshAgent* Require(SceneObject& object);

    // Plans a path to the point (snapped onto the mesh) and starts walking it. False when
    // there is no path; the agent then stands still.
    bool SetDestination(const glm::vec3& point);
    void ResetPath();

    bool hasPath() const { return route_.valid(); }
    // Where the agent is walking to (on the mesh), or last walked to.
    const glm::vec3& destination() const { return destination_; }
    // Along the path, from the agent to its destination.
    float remainingDistance() const { return remaining_; }
    const glm::vec3& velocity() const { return velocity_; }

    void OnFrame() override;
    void OnDeactivate() override;

  private:
    NavigationWorld* World() const;
    // Plans from where the object stands; on failure reports why and stands still.
    bool Plan(const NavMesh& mesh, const glm::vec3& goal);
    void Halt();
    void TurnToward(const glm::vec3& direction, float dt);

    NavRoute route_;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec3 placed_{0.0f};  // where the agent last put its object; anywhere else means it was moved
    float currentSpeed_ = 0.0f;
    float remaining_ = 0.0f;
    unsigned meshGeneration_ = 0;
};

}  // namespace ng
