/*
 * Computes a mesh's bounding box, and blends its shape deltas into separate vertex arrays without
 * changing the mesh.
 */
#include "engine/geometry/MeshData.h"

#include <algorithm>

namespace ng {

void MeshData::RecomputeBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        return;
    }
    boundsMin = boundsMax = positions.front();
    for (const glm::vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

// Starts from the rest vertices and adds the deltas times weight / 100, so at weight 50 a delta of
// 0.2 moves a vertex by 0.1. The output vectors are overwritten, so a caller can reuse them.
void ApplyBlendShapes(const MeshData& mesh, std::span<const float> weights0to100,
                      std::vector<glm::vec3>& positions, std::vector<glm::vec3>& normals) {
    positions.assign(mesh.positions.begin(), mesh.positions.end());
    normals.assign(mesh.normals.begin(), mesh.normals.end());
    bool normalsMoved = false;
    const std::size_t count = std::min(weights0to100.size(), mesh.blendShapes.size());
    for (std::size_t s = 0; s < count; ++s) {
        const float w = weights0to100[s] * 0.01f;
        if (w == 0.0f) continue;
        const BlendShape& shape = mesh.blendShapes[s];
        // Deltas that do not match the vertex count are skipped, since indexing them could run
        // past their end.
        if (shape.positionDeltas.size() != positions.size()) continue;
        for (std::size_t v = 0; v < positions.size(); ++v) positions[v] += w * shape.positionDeltas[v];
        if (shape.normalDeltas.empty() || normals.size() != shape.normalDeltas.size()) continue;
        for (std::size_t v = 0; v < normals.size(); ++v) normals[v] += w * shape.normalDeltas[v];
        normalsMoved = true;
    }
    if (normalsMoved)
        for (glm::vec3& n : normals) {
            const float length = glm::length(n);
            // A normal blended to nothing has no direction to restore and is left alone.
            if (length > 1e-12f) n /= length;
        }
}

}  // namespace ng
