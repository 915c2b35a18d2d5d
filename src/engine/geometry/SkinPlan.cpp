#include "engine/geometry/SkinPlan.h"

#include <algorithm>
#include <cmath>

namespace ng {
namespace {

// The loops below take restrict pointers to separate arrays, so the compiler runs several
// vertices at a time.
void ApplyRows(const SkinMatrix& m, float w, std::size_t count, const float* __restrict x,
               const float* __restrict y, const float* __restrict z, float* __restrict outX,
               float* __restrict outY, float* __restrict outZ) {
    const glm::vec4 r0 = m.rows[0], r1 = m.rows[1], r2 = m.rows[2];
    for (std::size_t i = 0; i < count; ++i) {
        outX[i] = r0.x * x[i] + r0.y * y[i] + r0.z * z[i] + r0.w * w;
        outY[i] = r1.x * x[i] + r1.y * y[i] + r1.z * z[i] + r1.w * w;
        outZ[i] = r2.x * x[i] + r2.y * y[i] + r2.z * z[i] + r2.w * w;
    }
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
    for (int r = 0; r < 3; ++r) s.rows[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
    return s;
}

void SkinPlan::Build(const MeshData& mesh) {
    order_.clear();
    runs_.clear();
    shareStart_.clear();
    shares_.clear();
    lanes_.clear();
    const std::size_t count = mesh.positions.size();
    if (mesh.boneIndices.size() != count || mesh.boneWeights.size() != count) return;
    const auto own = std::uint32_t(mesh.bindPoses.size());
    std::vector<std::vector<std::uint32_t>> whole(own + 1);
    std::vector<std::uint32_t> blended;
    std::vector<Share> shares;
    for (std::size_t v = 0; v < count; ++v) {
        shares.clear();
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const int index = mesh.boneIndices[v][k];
            const float w = mesh.boneWeights[v][k];
            if (w <= 0.0f || index < 0 || std::uint32_t(index) >= own) continue;
            shares.push_back({std::uint32_t(index), w});
            total += w;
        }
        if (shares.size() <= 1) {
            whole[shares.empty() ? own : shares[0].matrix].push_back(std::uint32_t(v));
            continue;
        }
        blended.push_back(std::uint32_t(v));
        shareStart_.push_back(std::uint32_t(shares_.size()));
        for (Share s : shares) shares_.push_back({s.matrix, s.weight / total});
    }
    shareStart_.push_back(std::uint32_t(shares_.size()));
    for (std::uint32_t m = 0; m <= own; ++m) {
        if (whole[m].empty()) continue;
        runs_.push_back({m, std::uint32_t(order_.size()), std::uint32_t(whole[m].size())});
        order_.insert(order_.end(), whole[m].begin(), whole[m].end());
    }
    blendedFirst_ = std::uint32_t(order_.size());
    order_.insert(order_.end(), blended.begin(), blended.end());
    lanes_.assign(std::size_t(kLanes) * order_.size(), 0.0f);
    Gather(mesh.positions, mesh.normals, kRest);
    restNormals_ = mesh.normals.size();
}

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
    auto matrix = [&](std::uint32_t m) -> const SkinMatrix& {
        return matrices[std::min<std::size_t>(m, matrices.size() - 1)];
    };

    for (const Run& run : runs_) {
        const SkinMatrix& m = matrix(run.matrix);
        const std::size_t f = run.first;
        ApplyRows(m, 1.0f, run.count, x + f, y + f, z + f, outX + f, outY + f, outZ + f);
        ApplyRows(m, 0.0f, run.count, nx + f, ny + f, nz + f, outNx + f, outNy + f, outNz + f);
    }
    for (std::size_t i = blendedFirst_, b = 0; i < count; ++i, ++b) {
        glm::vec4 r0(0.0f), r1(0.0f), r2(0.0f);
        for (std::uint32_t s = shareStart_[b]; s < shareStart_[b + 1]; ++s) {
            const SkinMatrix& e = matrix(shares_[s].matrix);
            const float w = shares_[s].weight;
            r0 += e.rows[0] * w, r1 += e.rows[1] * w, r2 += e.rows[2] * w;
        }
        const glm::vec4 p(x[i], y[i], z[i], 1.0f), n(nx[i], ny[i], nz[i], 0.0f);
        outX[i] = glm::dot(r0, p), outY[i] = glm::dot(r1, p), outZ[i] = glm::dot(r2, p);
        outNx[i] = glm::dot(r0, n), outNy[i] = glm::dot(r1, n), outNz[i] = glm::dot(r2, n);
    }
    Normalize(count, outNx, outNy, outNz);
    Bounds(count, outX, outY, outZ, out.boundsMin, out.boundsMax);

    glm::vec3* to = out.positions.data();
    glm::vec3* toNormals = out.normals.data();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t v = order_[i];
        to[v] = glm::vec3(outX[i], outY[i], outZ[i]);
        if (v < normalCount) toNormals[v] = glm::vec3(outNx[i], outNy[i], outNz[i]);
    }
}

}  // namespace ng
