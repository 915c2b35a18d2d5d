/*
 * Gathers boxes and extra sources into one NavMeshInput, builds a mesh from it on another thread
 * and hands it out on demand. Rebuild launches the task into pending_; mesh() blocks on that
 * future, keeps the result and logs a failure. Unloading drops both and marks the world stale, so
 * the next mesh() call rebuilds first.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBox.h"
#include "engine/navigation/NavMeshSurface.h"

namespace ng {

void NavigationWorld::DropMesh() {
    // A build still running reads only its own copy of the geometry; it is let finish and dropped.
    if (pending_.valid()) pending_.wait();
    pending_ = {};
    mesh_.reset();
}

void NavigationWorld::SceneUnloading() {
    DropMesh();
    stale_ = true;
    ++generation_;
}

void NavigationWorld::Rebuild() {
    stale_ = false;
    ++generation_;
    DropMesh();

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
    // No geometry and no surface means no mesh, without an error. With a surface the empty build
    // still runs, so its failure gets reported.
    if (input.empty() && !surface) return;

    surfaceObject_ = surface ? &surface->object() : nullptr;
    pending_ = std::async(std::launch::async, [input = std::move(input), settings] {
        Built built;
        built.mesh = NavMesh::Build(input, settings, built.error);
        return built;
    });
}

const NavMesh* NavigationWorld::mesh() {
    if (stale_) Rebuild();
    if (pending_.valid()) {
        // get() leaves pending_ invalid, so each build is collected, and its error logged, only
        // once.
        Built built = pending_.get();
        mesh_ = std::move(built.mesh);
        if (!mesh_) Log::Error("Navigation mesh not built: " + built.error, surfaceObject_.get());
    }
    return mesh_.get();
}

}  // namespace ng
