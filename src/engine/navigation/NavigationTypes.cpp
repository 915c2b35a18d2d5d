/*
 * Ties the names of three navigation components, and of their public fields, to the members that
 * hold the values.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBox.h"
#include "engine/navigation/NavMeshSurface.h"

namespace ng {

void RegisterNavigationTypes(TypeRegistry& registry) {
    // NavMeshSettings::area has no field here, and settings() leaves it unset, so a mesh built
    // from a surface is not limited to a stretch of ground.
    registry.Add<NavMeshSurface>("NavMeshSurface")
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("maxClimb", &NavMeshSurface::maxClimb)
        .Field("maxSlope", &NavMeshSurface::maxSlope)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("cellHeight", &NavMeshSurface::cellHeight)
        .Field("snapDistance", &NavMeshSurface::snapDistance);
    registry.Add<NavMeshBox>("NavMeshBox")
        .Field("size", &NavMeshBox::size)
        .Field("center", &NavMeshBox::center);
    // The route, current speed and remaining distance are private run-time state and stay out;
    // ResetPath is the one method registered.
    registry.Add<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Operation("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace ng
