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
    const bool newBase = builtFrom_ != &base;
    if (newBase) {
        deformed_.uvs = base.uvs;
        deformed_.colors = base.colors;
        deformed_.indices = base.indices;
        deformed_.subMeshes = base.subMeshes;
        deformed_.boundsMin = base.boundsMin;
        deformed_.boundsMax = base.boundsMax;
        builtFrom_ = &base;
    }
    if (!newBase && deforming_ && !skinned && appliedWeights_ == blendShapeWeights) return;
    ApplyBlendShapes(base, blendShapeWeights, deformed_.positions, deformed_.normals);
    appliedWeights_ = blendShapeWeights;
    if (skinned) Skin(base);
    deforming_ = true;
    ++revision_;
}

void SkinnedMeshRenderer::Skin(const MeshData& base) {
    // Up to four bones a vertex: the weighted sum of bone-world times inverse-bind matrices.
    std::vector<glm::mat4>& palette = palette_;
    palette.resize(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const SceneObject* bone = bones[b].get();
        glm::mat4 world = bone ? bone->transform().worldMatrix() : transform().worldMatrix();
        palette[b] = world * base.bindPoses[b];
    }
    glm::vec3 min(1e30f), max(-1e30f);
    for (std::size_t v = 0; v < deformed_.positions.size(); ++v) {
        glm::mat4 m(0.0f);
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            int index = base.boneIndices[v][k];
            float w = base.boneWeights[v][k];
            if (w <= 0.0f || index < 0 || std::size_t(index) >= palette.size()) continue;
            m += palette[std::size_t(index)] * w;
            total += w;
        }
        if (total <= 0.0f)
            m = transform().worldMatrix();
        else if (total != 1.0f)
            m *= 1.0f / total;
        glm::vec3& p = deformed_.positions[v];
        p = glm::vec3(m * glm::vec4(p, 1.0f));
        if (v < deformed_.normals.size()) {
            glm::vec3& n = deformed_.normals[v];
            n = glm::normalize(glm::mat3(m) * n);
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    deformed_.boundsMin = min;
    deformed_.boundsMax = max;
}

}  // namespace ng
