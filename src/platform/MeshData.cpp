/*
 * Derives the mesh's axis-aligned bounds from its positions, with a zero box for an empty mesh.
 */
#include "platform/MeshData.h"

namespace ng {

void MeshData::RecomputeBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        return;
    }
    // Seeded from a real vertex, so the origin is not drawn into the box of a mesh that lies away
    // from it.
    boundsMin = boundsMax = positions.front();
    for (const glm::vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

}  // namespace ng
