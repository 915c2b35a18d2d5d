/*
 * Keeps a program-wide list of non-owning pointers to active renderers, filled and emptied by
 * activation, deactivation and destruction. Each renderer also tracks whether its first material
 * is a private copy, and derives its world box from drawData and drawMatrix, so subclasses that
 * override those get matching bounds.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/geometry/Mesh.h"

namespace ng {
namespace {

std::vector<MeshRenderer*>& Renderers() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

MeshRenderer::~MeshRenderer() {
    std::erase(Renderers(), this);
}

void MeshRenderer::OnActivate() {
    if (std::find(Renderers().begin(), Renderers().end(), this) == Renderers().end())
        Renderers().push_back(this);
}

void MeshRenderer::OnDeactivate() {
    std::erase(Renderers(), this);
}

const std::vector<MeshRenderer*>& MeshRenderer::activeRenderers() {
    return Renderers();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty())
        materials.push_back(std::move(material));
    else
        materials.front() = std::move(material);
    // The new material is shared again, so the next material() call copies it instead of changing
    // it for everyone.
    ownsMaterial_ = false;
}

Material* MeshRenderer::material() {
    if (materials.empty()) return nullptr;
    // Copies once and then returns the same copy. A null first material is left alone and the flag
    // stays false, so one assigned later is still copied.
    if (!ownsMaterial_ && materials.front()) {
        materials.front() = std::make_shared<Material>(*materials.front());
        ownsMaterial_ = true;
    }
    return materials.front().get();
}

Material* MeshRenderer::MaterialFor(std::size_t subMesh) const {
    // Must come first: on an empty list, size() - 1 would wrap to a huge index.
    if (materials.empty()) return nullptr;
    return materials[std::min(subMesh, materials.size() - 1)].get();
}

const MeshData* MeshRenderer::drawData() const {
    return mesh ? &mesh->data : nullptr;
}

glm::mat4 MeshRenderer::drawMatrix() const {
    return transform().worldMatrix();
}

void MeshRenderer::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    const MeshData* data = drawData();
    if (!data) {
        min = max = transform().position();
        return;
    }
    // Centre and half extents through the matrix: the box around the transformed box.
    glm::mat4 m = drawMatrix();
    glm::vec3 center = (data->boundsMin + data->boundsMax) * 0.5f;
    glm::vec3 half = (data->boundsMax - data->boundsMin) * 0.5f;
    glm::vec3 worldCenter = glm::vec3(m * glm::vec4(center, 1.0f));
    glm::vec3 worldHalf(0.0f);
    // Each matrix column adds its absolute share. Half extents (2, 1, 0) turned 90 degrees about z
    // become (1, 2, 0); without abs, negative entries would shrink the box.
    for (int axis = 0; axis < 3; ++axis) worldHalf += glm::abs(glm::vec3(m[axis])) * half[axis];
    min = worldCenter - worldHalf;
    max = worldCenter + worldHalf;
}

}  // namespace ng
