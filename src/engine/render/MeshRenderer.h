#pragma once
// Draws a shared mesh with one material per sub-mesh (the last material repeats when there are
// fewer materials than sub-meshes). Materials are shared assets: changing one changes every
// renderer that lists it; `material()` makes this renderer's own copy first.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/geometry/MeshData.h"
#include "engine/render/Material.h"

namespace ng {

class Mesh;

class MeshRenderer : public Component {
  public:
    ~MeshRenderer() override;

    // Authored.
    std::shared_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;

    Material* sharedMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) { materials = std::move(list); }
    // This renderer's own copy of its first material, made on first use.
    Material* material();
    Material* MaterialFor(std::size_t subMesh) const;

    // What the renderer draws: the mesh's data, or (skinned renderers) the deformed copy, with
    // the matrix that places it in the world.
    virtual const MeshData* drawData() const;
    virtual glm::mat4 drawMatrix() const;
    // Changes whenever drawData()'s vertices change (always 0 for a plain mesh).
    virtual std::uint64_t geometryRevision() const { return 0; }
    bool dynamicGeometry() const { return geometryRevision() != 0; }
    // Lives exactly as long as drawData() stays the same geometry: GPU caches watch it.
    virtual std::shared_ptr<const void> geometryOwner() const { return mesh; }
    // Brings deformed geometry up to date; the renderer calls it once a frame before culling.
    virtual void UpdateGeometry() {}

    // The mesh bounds in world space.
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;

    // Renderers on active objects, enabled, for the render backends.
    static const std::vector<MeshRenderer*>& activeRenderers();

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    bool ownsMaterial_ = false;
};

}  // namespace ng
