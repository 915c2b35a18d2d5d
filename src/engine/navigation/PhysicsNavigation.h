#pragma once
// The scene's static solid colliders as navigation geometry: boxes as solid boxes, mesh
// colliders as their triangles, spheres and capsules as their bounding boxes. Triggers, movers
// and colliders that move with a body are left out. Made to be a NavigationWorld geometry
// source:  navigation.AddGeometrySource(AddStaticColliderGeometry);
#include "engine/navigation/NavMesh.h"

namespace ng {

class Scene;

void AddStaticColliderGeometry(Scene& scene, NavMeshInput& input);

}  // namespace ng
