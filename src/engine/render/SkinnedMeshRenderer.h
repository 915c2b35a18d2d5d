#pragma once
// A mesh renderer whose vertices move: blend shapes weighted 0..100 (a bun squashing, a cup
// filling), and bones, scene objects whose placements bend the mesh by the vertices' bone
// weights. The deformed copy is rebuilt before drawing when a weight changed or a bone moved;
// with every weight at zero and no bones it draws the shared mesh as it is.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/geometry/SkinPlan.h"
#include "engine/render/MeshRenderer.h"

namespace ng {

class SkinnedMeshRenderer : public MeshRenderer {
  public:
    // Authored: one bone object per bind pose of the mesh, and the starting weights.
    std::vector<Ref<SceneObject>> bones;
    std::vector<float> blendShapeWeights;

    int blendShapeCount() const;
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    // Weights run 0..100; an index the mesh does not have is ignored.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    const MeshData* drawData() const override;
    glm::mat4 drawMatrix() const override;
    std::uint64_t geometryRevision() const override { return deforming_ ? revision_ : 0; }
    std::shared_ptr<const void> geometryOwner() const override;
    void UpdateGeometry() override;

  private:
    bool Skinned() const;
    // True when some bone moved since the matrices were last made.
    bool UpdateMatrices(const MeshData& base);

    MeshData deformed_;
    const MeshData* builtFrom_ = nullptr;
    std::vector<float> appliedWeights_;
    SkinPlan plan_;
    std::vector<SkinMatrix> matrices_, nextMatrices_;  // one per bone, then the renderer's own
    bool deforming_ = false;
    bool deformedBySkin_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace ng
