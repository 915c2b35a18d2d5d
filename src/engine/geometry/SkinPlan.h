#pragma once
// Bends a mesh by its bones on the CPU. The plan is made once per mesh: vertices that hang on
// the same bones run together, in flat arrays (one a coordinate), so a run is a few matrices
// applied to many vertices at a time, each vertex taking its own shares of them. The mesh's own
// vertices are gathered into the plan once.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/geometry/MeshData.h"

namespace ng {

// An affine skinning matrix (bone world times inverse bind) as its three rows.
struct SkinMatrix {
    glm::vec4 rows[3];
    static SkinMatrix From(const glm::mat4& m);
    bool operator==(const SkinMatrix&) const = default;
};

class SkinPlan {
  public:
    // From the mesh's bone data, up to four bones a vertex. Shares that name no bone of the
    // mesh's bind poses are dropped and the rest scaled to add up to one; a vertex left with
    // none follows the matrix after the bones' (the caller's own placement).
    void Build(const MeshData& mesh);

    // `matrices` holds one per bind pose and the caller's own placement last. Normals come out
    // of unit length, as many as the source has, positions with their bounds.
    struct Output {
        std::vector<glm::vec3>& positions;
        std::vector<glm::vec3>& normals;
        glm::vec3& boundsMin;
        glm::vec3& boundsMax;
    };
    // The mesh's own vertices.
    void Deform(std::span<const SkinMatrix> matrices, Output out);
    // Other vertices of the same mesh (its blend shapes applied); they may be the output itself.
    void Deform(std::span<const SkinMatrix> matrices, const std::vector<glm::vec3>& positions,
                const std::vector<glm::vec3>& normals, Output out);

  private:
    static constexpr int kMaxBones = 4;
    struct Run {
        std::uint32_t matrices[kMaxBones];  // the bones every vertex of the run hangs on
        int bones = 0;
        std::uint32_t first = 0, count = 0;
    };
    // Flat arrays of every vertex in plan order: the mesh's own, other sources, the output, and
    // each vertex's shares of its run's bones.
    enum Lane { kRest = 0, kSource = 6, kOut = 12, kShares = 18, kLanes = 18 + kMaxBones };
    float* lane(int l) { return lanes_.data() + std::size_t(l) * order_.size(); }
    void Gather(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals, int to);
    void Bend(std::span<const SkinMatrix> matrices, int from, std::size_t normalCount, Output out);

    std::vector<std::uint32_t> order_;  // the vertex at each place of the plan
    std::vector<Run> runs_;
    std::size_t restNormals_ = 0;
    std::vector<float> lanes_;
};

}  // namespace ng
