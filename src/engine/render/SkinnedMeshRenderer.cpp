/*
 * Keeps a bent copy of a shared mesh and decides whether that copy or the mesh itself is drawn.
 * UpdateGeometry has to run before the draw getters: it applies blend shape weights first and bone
 * matrices second, leaves the result in deformed_ and sets deforming_, which the getters read.
 * Bones put the vertices in world space while shapes alone leave them in mesh space, so drawMatrix
 * depends on which of the two was used.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/geometry/Mesh.h"

namespace ng {

int SkinnedMeshRenderer::blendShapeCount() const {
    return mesh ? int(mesh->data.blendShapes.size()) : 0;
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
    if (!mesh) return -1;
    const auto& shapes = mesh->data.blendShapes;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].name == name) return int(i);
    return -1;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) return;
    // The list grows only as far as needed: setting index 3 on an empty list makes four entries,
    // the first three at 0. GetBlendShapeWeight reads entries past the end as 0 to match.
    if (blendShapeWeights.size() <= std::size_t(index))
        blendShapeWeights.resize(std::size_t(index) + 1, 0.0f);
    blendShapeWeights[std::size_t(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && std::size_t(index) < blendShapeWeights.size() ? blendShapeWeights[std::size_t(index)]
                                                                       : 0.0f;
}

bool SkinnedMeshRenderer::Skinned() const {
    if (!mesh || bones.empty()) return false;
    const MeshData& d = mesh->data;
    // Counts that do not match turn skinning off instead of failing. UpdateMatrices relies on this
    // when it indexes bindPoses by bone.
    return d.bindPoses.size() == bones.size() && d.boneIndices.size() == d.positions.size() &&
           d.boneWeights.size() == d.positions.size();
}

const MeshData* SkinnedMeshRenderer::drawData() const {
    if (deforming_) return &deformed_;
    return MeshRenderer::drawData();
}

glm::mat4 SkinnedMeshRenderer::drawMatrix() const {
    // Skinned vertices are already in the world.
    return deforming_ && Skinned() ? glm::mat4(1.0f) : MeshRenderer::drawMatrix();
}

std::shared_ptr<const void> SkinnedMeshRenderer::geometryOwner() const {
    return deforming_ ? std::shared_ptr<const void>(life()) : MeshRenderer::geometryOwner();
}

void SkinnedMeshRenderer::UpdateGeometry() {
    if (!mesh) {
        deforming_ = false;
        return;
    }
    const MeshData& base = mesh->data;
    const bool skinned = Skinned();
    const bool weighted =
        std::any_of(blendShapeWeights.begin(), blendShapeWeights.end(), [](float w) { return w != 0.0f; }) &&
        !base.blendShapes.empty();
    if (!skinned && !weighted) {
        deforming_ = false;
        appliedWeights_.clear();
        return;
    }
    // Deforming leaves uvs, colours, indices and submeshes alone, so they are copied, and the plan
    // built, only when the address of the mesh data changes.
    const bool newBase = builtFrom_ != &base;
    if (newBase) {
        deformed_.uvs = base.uvs;
        deformed_.colors = base.colors;
        deformed_.indices = base.indices;
        deformed_.subMeshes = base.subMeshes;
        plan_.Build(base);
        builtFrom_ = &base;
    }
    // A still pose with unchanged weights keeps last frame's vertices (and their upload).
    const bool moved = skinned && UpdateMatrices(base);
    // deforming_ is tested because the shared mesh may have been drawn in between, and
    // deformedBySkin_ because gaining or losing the bones changes the space the vertices are in.
    if (!newBase && deforming_ && skinned == deformedBySkin_ && !moved &&
        appliedWeights_ == blendShapeWeights)
        return;
    if (weighted) ApplyBlendShapes(base, blendShapeWeights, deformed_.positions, deformed_.normals);
    appliedWeights_ = blendShapeWeights;
    if (skinned) {
        const SkinPlan::Output out{deformed_.positions, deformed_.normals, deformed_.boundsMin,
                                   deformed_.boundsMax};
        if (weighted)
            plan_.Deform(matrices_, deformed_.positions, deformed_.normals, out);
        else
            plan_.Deform(matrices_, out);
    } else {
        deformed_.boundsMin = base.boundsMin;
        deformed_.boundsMax = base.boundsMax;
    }
    deformedBySkin_ = skinned;
    deforming_ = true;
    ++revision_;
}

bool SkinnedMeshRenderer::UpdateMatrices(const MeshData& base) {
    // Bone world times inverse bind; a bone that is gone holds its vertices where the renderer is.
    const glm::mat4& own = transform().worldMatrix();
    nextMatrices_.resize(bones.size() + 1);
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const SceneObject* bone = bones[b].get();
        nextMatrices_[b] =
            SkinMatrix::From((bone ? bone->transform().worldMatrix() : own) * base.bindPoses[b]);
    }
    // The renderer's own matrix is compared too, so moving only the renderer counts as a move. On
    // the first call matrices_ is empty, the sizes differ and the result is true.
    nextMatrices_.back() = SkinMatrix::From(own);
    if (nextMatrices_ == matrices_) return false;
    matrices_.swap(nextMatrices_);
    return true;
}

}  // namespace ng
