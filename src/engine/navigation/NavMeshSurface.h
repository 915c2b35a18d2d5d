#pragma once
// The scene's navigation settings: the size of the walkers the navigation mesh is built for and
// the resolution of the build. One per scene; without one the defaults of NavMeshSettings apply.
#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace ng {

class NavMeshSurface : public Component {
  public:
    float agentRadius = NavMeshSettings{}.agentRadius;
    float agentHeight = NavMeshSettings{}.agentHeight;
    float maxClimb = NavMeshSettings{}.maxClimb;
    float maxSlope = NavMeshSettings{}.maxSlope;  // degrees
    float cellSize = NavMeshSettings{}.cellSize;
    float cellHeight = NavMeshSettings{}.cellHeight;
    float snapDistance = NavMeshSettings{}.snapDistance;

    NavMeshSettings settings() const {
        return {agentRadius, agentHeight, maxClimb, maxSlope, cellSize, cellHeight, snapDistance};
    }
};

}  // namespace ng
