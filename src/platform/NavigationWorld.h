#pragma once
// The scene's navigation mesh, rebuilt from the scene's geometry at every scene load (a build
// takes tens of milliseconds, so nothing is baked). Agents find it with
// Engine::current().Find<NavigationWorld>().
//
// The geometry is every active NavMeshBox in the scene plus what the added geometry sources
// give; the settings are those of the scene's first NavMeshSurface, or the defaults.
#include <functional>
#include <memory>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/NavMesh.h"

namespace ng {

class Engine;
class Scene;

class NavigationWorld : public EngineModule {
  public:
    explicit NavigationWorld(Engine& engine) : engine_(engine) {}

    // More geometry for every build, such as the scene's static colliders.
    using GeometrySource = std::function<void(Scene&, NavMeshInput&)>;
    void AddGeometrySource(GeometrySource source) { sources_.push_back(std::move(source)); }

    void SceneUnloading() override;
    void SceneLoaded() override { Rebuild(); }

    // Builds from the scene as it is now. A scene with no geometry has no mesh; geometry that
    // cannot be built from is reported as an error.
    void Rebuild();
    // The current mesh, built first if the scene changed since the last build; null when the
    // scene has none.
    const NavMesh* mesh();
    // Counts builds, so walkers can tell their route belongs to an older mesh.
    unsigned generation() const { return generation_; }

  private:
    Engine& engine_;
    std::vector<GeometrySource> sources_;
    std::unique_ptr<NavMesh> mesh_;
    bool stale_ = true;
    unsigned generation_ = 0;
};

}  // namespace ng
