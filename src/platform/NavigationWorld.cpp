/*
 * Owns the scene's navigation mesh: unloading drops it and marks it stale, and a load, or mesh()
 * while stale, builds a new one. Pointers from mesh() die with the mesh they point to.
 */
#include "platform/NavigationWorld.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NavMeshBox.h"
#include "platform/NavMeshSurface.h"

namespace ng {

void NavigationWorld::SceneUnloading() {
    mesh_.reset();
    stale_ = true;
    // Unloading counts too, so an unload followed by a load moves the number by two.
    ++generation_;
}

void NavigationWorld::Rebuild() {
    // Cleared before the build, so a scene without a mesh is not rebuilt at each mesh() call.
    stale_ = false;
    ++generation_;
    mesh_.reset();

    Scene& scene = engine_.scene();
    NavMeshSettings settings;
    const NavMeshSurface* surface = nullptr;
    NavMeshInput input;
    for (SceneObject* root : scene.roots()) {
        if (!surface) surface = root->GetComponentInChildren<NavMeshSurface>();
        for (const NavMeshBox* box : root->GetComponentsInChildren<NavMeshBox>())
            if (box->enabled()) input.boxes.push_back(box->box());
    }
    for (const GeometrySource& source : sources_) source(scene, input);
    if (surface) settings = surface->settings();
    // A surface without geometry still goes on to the build, so a failure there is logged.
    if (input.empty() && !surface) return;

    std::string error;
    mesh_ = NavMesh::Build(input, settings, error);
    if (!mesh_) Log::Error("Navigation mesh not built: " + error, surface ? &surface->object() : nullptr);
}

const NavMesh* NavigationWorld::mesh() {
    if (stale_) Rebuild();
    return mesh_.get();
}

}  // namespace ng
