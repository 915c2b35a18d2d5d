#pragma once
// The scene's navigation mesh, rebuilt from the scene's geometry at every scene load (a build
// takes tens of milliseconds, so nothing is baked). The geometry is gathered on the main thread
// and the mesh built on a worker, so a load does not wait for it; the first use of the mesh
// does. Agents find it with Engine::current().Find<NavigationWorld>().
//
// The geometry is every active NavMeshBox in the scene plus what the added geometry sources
// give; the settings are those of the scene's first NavMeshSurface, or the defaults.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"

namespace ng {

class Engine;
class Scene;
class SceneObject;

class NavigationWorld : public EngineModule {
  public:
    explicit NavigationWorld(Engine& engine) : engine_(engine) {}

    // More geometry for every build, such as the scene's static colliders.
    using GeometrySource = std::function<void(Scene&, NavMeshInput&)>;
    void AddGeometrySource(GeometrySource source) { sources_.push_back(std::move(source)); }

    void SceneUnloading() override;
    void SceneLoaded() override { Rebuild(); }

    // Starts a build from the scene as it is now. A scene with no geometry has no mesh; geometry
    // that cannot be built from is reported as an error when the build is collected.
    void Rebuild();
    // The current mesh, waiting for a build in progress (or starting one if the scene changed
    // since the last); null when the scene has none.
    const NavMesh* mesh();
    // Counts builds, so walkers can tell their route belongs to an older mesh.
    unsigned generation() const { return generation_; }

  private:
    struct Built {
        std::unique_ptr<NavMesh> mesh;
        std::string error;
    };

    void DropMesh();

    Engine& engine_;
    std::vector<GeometrySource> sources_;
    std::future<Built> pending_;
    Ref<SceneObject> surfaceObject_;  // where a failed build is reported
    std::unique_ptr<NavMesh> mesh_;
    bool stale_ = true;
    unsigned generation_ = 0;
};

}  // namespace ng
