/*
 * Sorts a mesh's vertices by the set of bones they hang on and bends each such run with shared
 * matrices. Build fixes the plan order, the shares and the rest vertices, so it comes before
 * either Deform. Both forms of Deform end in Bend, which reads six source lanes, fills six output
 * lanes run by run, then scatters the result back to mesh order through order_. The source and
 * output lanes belong to the plan and are overwritten by later calls, so two threads cannot deform
 * with one plan at once.
 */
#include "engine/geometry/SkinPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace ng {
namespace {

// The loops below take restrict pointers to separate arrays, so the compiler runs several
// vertices at a time. A run's first bone sets the output and its others add to it, each vertex
// taking its own share; a run that hangs whole on one bone has no shares.
template <bool kShared, bool kAdd>
void ApplyRows(const SkinMatrix& m, float w, std::size_t count, const float* __restrict x,
               const float* __restrict y, const float* __restrict z, const float* __restrict shares,
               float* __restrict outX, float* __restrict outY, float* __restrict outZ) {
    const glm::vec4 r0 = m.rows[0], r1 = m.rows[1], r2 = m.rows[2];
    for (std::size_t i = 0; i < count; ++i) {
        // The translation column is multiplied by w: 1 moves a position with the bone, 0 leaves a
        // normal turned but not shifted.
        float tx = r0.x * x[i] + r0.y * y[i] + r0.z * z[i] + r0.w * w;
        float ty = r1.x * x[i] + r1.y * y[i] + r1.z * z[i] + r1.w * w;
        float tz = r2.x * x[i] + r2.y * y[i] + r2.z * z[i] + r2.w * w;
        // Decided at compile time, so the unshared version never touches `shares`, which is null
        // there.
        if constexpr (kShared) tx *= shares[i], ty *= shares[i], tz *= shares[i];
        if constexpr (kAdd) tx += outX[i], ty += outY[i], tz += outZ[i];
        outX[i] = tx, outY[i] = ty, outZ[i] = tz;
    }
}

// The positions (w 1) or normals (w 0) of one run.
void ApplyRun(std::span<const SkinMatrix> bones, float w, std::size_t count, const float* x, const float* y,
              const float* z, std::span<const float* const> shares, float* outX, float* outY, float* outZ) {
    // A lone bone's share is its weight divided by itself, exactly 1, so the multiplication is
    // left out.
    if (bones.size() == 1) {
        ApplyRows<false, false>(bones[0], w, count, x, y, z, nullptr, outX, outY, outZ);
        return;
    }
    // The first bone must overwrite, because the output lanes still hold the previous deform. With
    // shares 0.75 and 0.25 and bones that take x to 2 and 6, this writes 1.5 and the loop adds
    // 1.5, giving 3.
    ApplyRows<true, false>(bones[0], w, count, x, y, z, shares[0], outX, outY, outZ);
    for (std::size_t k = 1; k < bones.size(); ++k)
        ApplyRows<true, true>(bones[k], w, count, x, y, z, shares[k], outX, outY, outZ);
}

void Normalize(std::size_t count, float* __restrict x, float* __restrict y, float* __restrict z) {
    for (std::size_t i = 0; i < count; ++i) {
        // The tiny term keeps a zero normal zero rather than NaN; a unit one it does not change.
        const float scale = 1.0f / std::sqrt(x[i] * x[i] + y[i] * y[i] + z[i] * z[i] + 1e-30f);
        x[i] *= scale;
        y[i] *= scale;
        z[i] *= scale;
    }
}

void Bounds(std::size_t count, const float* __restrict x, const float* __restrict y,
            const float* __restrict z, glm::vec3& min, glm::vec3& max) {
    // The bounds start inside out, so the first vertex replaces both ends. With no vertices they
    // would stay that way; Bend returns before calling this for an empty plan.
    float minX = 1e30f, minY = 1e30f, minZ = 1e30f, maxX = -1e30f, maxY = -1e30f, maxZ = -1e30f;
    for (std::size_t i = 0; i < count; ++i) {
        minX = x[i] < minX ? x[i] : minX;
        minY = y[i] < minY ? y[i] : minY;
        minZ = z[i] < minZ ? z[i] : minZ;
        maxX = x[i] > maxX ? x[i] : maxX;
        maxY = y[i] > maxY ? y[i] : maxY;
        maxZ = z[i] > maxZ ? z[i] : maxZ;
    }
    min = {minX, minY, minZ};
    max = {maxX, maxY, maxZ};
}

}  // namespace

SkinMatrix SkinMatrix::From(const glm::mat4& m) {
    SkinMatrix s;
    // glm stores columns, so row r is picked out of all four of them. The bottom row is dropped,
    // being 0, 0, 0, 1 for an affine matrix.
    for (int r = 0; r < 3; ++r) s.rows[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
    return s;
}

void SkinPlan::Build(const MeshData& mesh) {
    order_.clear();
    runs_.clear();
    lanes_.clear();
    const std::size_t count = mesh.positions.size();
    // Without bone data for each vertex the plan stays empty, with no runs to bend.
    if (mesh.boneIndices.size() != count || mesh.boneWeights.size() != count) return;
    // One past the last bind pose: the place of the caller's own placement among the matrices.
    const auto own = std::uint32_t(mesh.bindPoses.size());
    // A run's key: its bones in rising order, unused places past the end marked as none.
    using Key = std::array<std::uint32_t, kMaxBones>;
    constexpr std::uint32_t kNone = ~0u;
    // Vertices are added in rising order, so each run keeps the mesh's order within itself, and
    // the map makes the order of runs repeatable.
    std::map<Key, std::vector<std::uint32_t>> members;
    std::vector<std::array<float, kMaxBones>> shares(count);
    for (std::size_t v = 0; v < count; ++v) {
        std::array<std::pair<std::uint32_t, float>, kMaxBones> found;
        int bones = 0;
        float total = 0.0f;
        for (int k = 0; k < kMaxBones; ++k) {
            const int index = mesh.boneIndices[v][k];
            const float w = mesh.boneWeights[v][k];
            // The negative test comes before the cast, which would turn -1 into a huge index.
            if (w <= 0.0f || index < 0 || std::uint32_t(index) >= own) continue;
            found[std::size_t(bones++)] = {std::uint32_t(index), w};
            total += w;
        }
        // The assignment inside the braces also sets the total, so the share below becomes 1 / 1.
        if (bones == 0) found[std::size_t(bones++)] = {own, total = 1.0f};
        // Sorting lets vertices that list the same bones in another order share a run: bones (7,
        // 2) and (2, 7) both give the key 2, 7, none, none. Each weight travels with its bone.
        std::sort(found.begin(), found.begin() + bones);
        Key key;
        key.fill(kNone);
        for (int k = 0; k < bones; ++k) {
            key[std::size_t(k)] = found[std::size_t(k)].first;
            // Divides by the weights that were kept: 0.5 and 0.25, with a third one dropped,
            // become 2/3 and 1/3.
            shares[v][std::size_t(k)] = found[std::size_t(k)].second / total;
        }
        members[key].push_back(std::uint32_t(v));
    }
    for (const auto& [key, vertices] : members) {
        Run run;
        for (std::uint32_t m : key)
            if (m != kNone) run.matrices[run.bones++] = m;
        run.first = std::uint32_t(order_.size());
        run.count = std::uint32_t(vertices.size());
        runs_.push_back(run);
        order_.insert(order_.end(), vertices.begin(), vertices.end());
    }
    // Must follow the filling of order_, whose size is the stride that lane() uses. For 100
    // vertices the 22 lanes take 2200 floats, and the shares begin at 1800.
    lanes_.assign(std::size_t(kLanes) * order_.size(), 0.0f);
    for (std::size_t i = 0; i < order_.size(); ++i)
        for (int k = 0; k < kMaxBones; ++k) lane(kShares + k)[i] = shares[order_[i]][std::size_t(k)];
    Gather(mesh.positions, mesh.normals, kRest);
    restNormals_ = mesh.normals.size();
}

// Copies vertices into the six lanes starting at `to`, in plan order. A vertex without a normal
// gets zero, which stays harmless through the blending and is not written out.
void SkinPlan::Gather(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
                      int to) {
    float *x = lane(to), *y = lane(to + 1), *z = lane(to + 2);
    float *nx = lane(to + 3), *ny = lane(to + 4), *nz = lane(to + 5);
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t v = order_[i];
        const glm::vec3 p = positions[v];
        const glm::vec3 n = v < normals.size() ? normals[v] : glm::vec3(0.0f);
        x[i] = p.x, y[i] = p.y, z[i] = p.z;
        nx[i] = n.x, ny[i] = n.y, nz[i] = n.z;
    }
}

void SkinPlan::Deform(std::span<const SkinMatrix> matrices, Output out) {
    Bend(matrices, kRest, restNormals_, out);
}

void SkinPlan::Deform(std::span<const SkinMatrix> matrices, const std::vector<glm::vec3>& positions,
                      const std::vector<glm::vec3>& normals, Output out) {
    if (positions.size() != order_.size()) {  // not the plan's mesh: left as it is
        out.positions = positions;
        out.normals = normals;
        out.boundsMin = out.boundsMax = glm::vec3(0.0f);
        return;
    }
    // Copying the source first is what lets it be the output as well: Bend resizes and writes the
    // output only afterwards, and takes the normal count by value.
    Gather(positions, normals, kSource);
    Bend(matrices, kSource, normals.size(), out);
}

void SkinPlan::Bend(std::span<const SkinMatrix> matrices, int from, std::size_t normalCount, Output out) {
    const std::size_t count = order_.size();
    out.positions.resize(count);
    out.normals.resize(normalCount);
    if (count == 0 || matrices.empty()) return;
    const float *x = lane(from), *y = lane(from + 1), *z = lane(from + 2);
    const float *nx = lane(from + 3), *ny = lane(from + 4), *nz = lane(from + 5);
    float *outX = lane(kOut), *outY = lane(kOut + 1), *outZ = lane(kOut + 2);
    float *outNx = lane(kOut + 3), *outNy = lane(kOut + 4), *outNz = lane(kOut + 5);
    for (const Run& run : runs_) {
        const std::size_t f = run.first;
        SkinMatrix bones[kMaxBones];
        const float* shares[kMaxBones];
        for (int k = 0; k < run.bones; ++k) {
            // An index past the end falls back to the last matrix: with 3 matrices, index 5 reads
            // number 2.
            bones[k] = matrices[std::min<std::size_t>(run.matrices[k], matrices.size() - 1)];
            shares[k] = lane(kShares + k) + f;
        }
        const std::span<const SkinMatrix> used(bones, std::size_t(run.bones));
        const std::span<const float* const> usedShares(shares, std::size_t(run.bones));
        ApplyRun(used, 1.0f, run.count, x + f, y + f, z + f, usedShares, outX + f, outY + f, outZ + f);
        ApplyRun(used, 0.0f, run.count, nx + f, ny + f, nz + f, usedShares, outNx + f, outNy + f, outNz + f);
    }
    // Waits until the runs are done, since blending bones that turn differently shortens a normal.
    Normalize(count, outNx, outNy, outNz);
    Bounds(count, outX, outY, outZ, out.boundsMin, out.boundsMax);

    glm::vec3* to = out.positions.data();
    glm::vec3* toNormals = out.normals.data();
    // order_ names each vertex once, so each position is written exactly once whatever the run
    // order.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t v = order_[i];
        to[v] = glm::vec3(outX[i], outY[i], outZ[i]);
        if (v < normalCount) toNormals[v] = glm::vec3(outNx[i], outNy[i], outNz[i]);
    }
}

}  // namespace ng
