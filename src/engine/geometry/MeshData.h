#pragma once
// Geometry on the CPU: what content recipes generate and what the renderer uploads.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ng {

struct BlendShape {
    std::string name;
    std::vector<glm::vec3> positionDeltas;  // one per vertex, at full weight (100)
    std::vector<glm::vec3> normalDeltas;    // empty or one per vertex
};

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;       // vertex colours (linear, 0..1); white when empty
    std::vector<std::uint32_t> indices;  // triangles
    // Sub-meshes: index ranges drawn with the renderer's material of the same position.
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    std::vector<SubMesh> subMeshes;  // empty: one sub-mesh over all indices
    std::vector<BlendShape> blendShapes;
    // Skinning: up to 4 bones per vertex, by index into the renderer's bone list.
    std::vector<glm::ivec4> boneIndices;
    std::vector<glm::vec4> boneWeights;
    std::vector<glm::mat4> bindPoses;  // inverse bind matrices, one per bone

    // Generated meshes also cover every blend shape at full weight, so culling stays right.
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    void RecomputeBounds();
};

// The mesh's vertices with its blend shapes applied at the given weights (0..100, one per shape
// in order; missing weights count as 0). Normals are renormalised when a shape moves them.
void ApplyBlendShapes(const MeshData& mesh, std::span<const float> weights0to100,
                      std::vector<glm::vec3>& positions, std::vector<glm::vec3>& normals);

}  // namespace ng
