/*
 * Turns triangles and solid boxes into a walkable polygon mesh with Recast, loads it into Detour
 * and answers path queries on it. Build voxelises the geometry, filters out what the agent cannot
 * stand on, traces polygons and hands them to a Detour query kept in Impl. Queries first snap
 * their points to the nearest polygon, then find a corridor of polygons, then pull it straight
 * into corners. A NavRoute carries such a corridor between calls: PlanRoute fills it, MoveAlong
 * keeps it starting at the walker, and Corners reads it.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ng {

// Routes store polygon references as NavPolyRef and cast them back to dtPolyRef, which loses
// nothing only while NavPolyRef is at least as wide.
static_assert(sizeof(dtPolyRef) <= sizeof(NavPolyRef));

namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxSearchNodes = 4096;
// A corridor longer than this is cut short, so its last polygon is not the goal and the path is
// reported as partial.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxVisitedPerMove = 32;

// The free function is part of the type, so the pointers below need no stored deleter and the
// early returns in Build release whatever was allocated up to then.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Deleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr =
    std::unique_ptr<rcCompactHeightfield, Deleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Deleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Deleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Deleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
using DetourMeshPtr = std::unique_ptr<dtNavMesh, Deleter<dtNavMesh, dtFreeNavMesh>>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, Deleter<dtNavMeshQuery, dtFreeNavMeshQuery>>;

// Recast and Detour take points as three floats in a row, which is how glm lays out x, y and z.
// The non-const overload lets them write results straight into a vector.
const float* Ptr(const glm::vec3& v) {
    return &v.x;
}
float* Ptr(glm::vec3& v) {
    return &v.x;
}

// The eight corners of a box, in the order the face table below expects.
std::array<glm::vec3, 8> BoxCorners(const NavMeshInput::Box& box) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bit 0 of the index picks the sign of x, bit 1 of y and bit 2 of z: corner 5 (binary 101)
        // is +x, -y, +z. kBoxTriangles depends on this numbering.
        glm::vec3 local((i & 1) ? box.halfExtents.x : -box.halfExtents.x,
                        (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                        (i & 4) ? box.halfExtents.z : -box.halfExtents.z);
        corners[i] = glm::vec3(box.placement * glm::vec4(local, 1.0f));
    }
    return corners;
}

// Two triangles per face; winding does not matter to the build, which judges slope by the
// steepness of the face whichever way it is wound.
constexpr int kBoxTriangles[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                      {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};

// Compares the y of the unit normal with the cosine of the slope limit. For a limit of 45 degrees,
// about 0.707, a face tilted 30 degrees gives 0.866 and passes. A triangle with no area has no
// normal and counts as not walkable, which also avoids dividing by zero.
bool Walkable(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float minUpNormal) {
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    return len > 0.0f && std::abs(n.y) / len >= minUpNormal;
}

// Flat arrays in the unindexed layout rcRasterizeTriangles reads: nine floats in `vertices` for
// one entry in `areas`. Triangles too steep to walk are kept with the null area, because they must
// still block.
struct Triangles {
    std::vector<float> vertices;  // x, y, z per corner, three corners per triangle
    std::vector<unsigned char> areas;

    void Add(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float minUpNormal) {
        for (const glm::vec3* v : {&a, &b, &c}) vertices.insert(vertices.end(), {v->x, v->y, v->z});
        areas.push_back(Walkable(a, b, c, minUpNormal) ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    int count() const { return int(areas.size()); }
};

// Fills the inside of a solid box: for each cell whose centre lies under the box, one span from
// where the vertical line enters the box to where it leaves it. Rasterising only the faces would
// leave the hollow inside walkable (a floor at the bottom face with headroom up to the top).
void FillBox(rcContext& ctx, rcHeightfield& hf, const NavMeshInput::Box& box, float minUpNormal,
             int mergeClimb) {
    // In box space the box is aligned with the axes, so a vertical world line can be tested
    // against three pairs of parallel faces whatever the box's rotation.
    const glm::mat4 toLocal = glm::inverse(box.placement);
    // Normals need the inverse transpose; the plain placement would tilt them wrongly when it
    // scales the axes unevenly.
    const glm::mat3 normalToWorld = glm::transpose(glm::mat3(toLocal));
    // One world unit upwards, seen in box space. It is deliberately not normalised: with the
    // line's origin taken at world y = 0, the distance along it is then the world height itself.
    const glm::vec3 up = glm::vec3(toLocal * glm::vec4(0, 1, 0, 0));

    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& c : BoxCorners(box)) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const float cs = hf.cs, ch = hf.ch;
    // The range of cells under the box's bounds, clamped to the grid. With a cell size of 0.5, a
    // box starting 1.2 past the grid's edge begins at cell 2. For a box wholly outside, the first
    // index exceeds the last and the loops do nothing.
    const int x0 = std::max(0, int(std::floor((lo.x - hf.bmin[0]) / cs)));
    const int x1 = std::min(hf.width - 1, int(std::floor((hi.x - hf.bmin[0]) / cs)));
    const int z0 = std::max(0, int(std::floor((lo.z - hf.bmin[2]) / cs)));
    const int z1 = std::min(hf.height - 1, int(std::floor((hi.z - hf.bmin[2]) / cs)));

    // The cell centre at the grid's floor, in box space, steps by a fixed amount per cell.
    const glm::vec3 first = glm::vec3(toLocal * glm::vec4(hf.bmin[0] + (float(x0) + 0.5f) * cs, 0.0f,
                                                          hf.bmin[2] + (float(z0) + 0.5f) * cs, 1.0f));
    const glm::vec3 stepX = glm::vec3(toLocal * glm::vec4(cs, 0, 0, 0));
    const glm::vec3 stepZ = glm::vec3(toLocal * glm::vec4(0, 0, cs, 0));
    for (int iz = z0; iz <= z1; ++iz)
        for (int ix = x0; ix <= x1; ++ix) {
            const glm::vec3 origin = first + float(ix - x0) * stepX + float(iz - z0) * stepZ;
            // The line is inside the box where it is between the faces of all three axes, so
            // `enter` keeps the highest entry and `leave` the lowest exit. Once they meet or
            // cross, the line misses the box.
            float enter = std::numeric_limits<float>::lowest(), leave = std::numeric_limits<float>::max();
            glm::vec3 exitNormal(0.0f);
            bool inside = true;
            for (int axis = 0; axis < 3 && inside; ++axis) {
                float h = box.halfExtents[axis];
                // The line runs parallel to this pair of faces and never crosses them, so it is
                // either between them all the way or misses the box. Dividing by `up` here would
                // blow up.
                if (std::abs(up[axis]) < 1e-8f) {
                    inside = std::abs(origin[axis]) <= h;
                    continue;
                }
                // For an upright box of half height 1 centred at y = 2, origin is -2 and up is 1
                // on that axis, so the heights are 1 and 3.
                float tLow = (-h - origin[axis]) / up[axis], tHigh = (h - origin[axis]) / up[axis];
                enter = std::max(enter, std::min(tLow, tHigh));
                if (std::max(tLow, tHigh) < leave) {
                    leave = std::max(tLow, tHigh);
                    exitNormal = glm::vec3(0.0f);
                    // Remembers the face the line leaves through: the positive one if the line
                    // runs towards it, otherwise the negative one. It is the box's top surface in
                    // this cell and decides the slope there.
                    exitNormal[axis] = tHigh > tLow ? 1.0f : -1.0f;
                }
                inside = enter < leave;
            }
            if (!inside || leave < hf.bmin[1]) continue;
            glm::vec3 worldNormal = glm::normalize(normalToWorld * exitNormal);
            unsigned char area = worldNormal.y >= minUpNormal ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // The bottom rounds down and the top up, with at least one cell between them, so a
            // plate thinner than a cell still leaves a span.
            int smin = std::max(0, int(std::floor((enter - hf.bmin[1]) / ch)));
            int smax =
                std::clamp(int(std::ceil((leave - hf.bmin[1]) / ch)), smin + 1, int(RC_SPAN_MAX_HEIGHT));
            if (smin >= smax) continue;
            // Overlapping spans in a column are merged. If their tops are within mergeClimb cells
            // of each other the walkable mark wins; otherwise the higher top's mark stays.
            rcAddSpan(&ctx, hf, ix, iz, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      area, mergeClimb);
        }
}

// Returns the reason for refusing the settings. The tests are written as negated comparisons so
// that NaN, for which a comparison is false, is refused too.
std::string CheckSettings(const NavMeshSettings& s) {
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return "cell size and cell height must be positive";
    if (!(s.agentRadius >= 0.0f) || !(s.agentHeight > 0.0f) || !(s.maxClimb >= 0.0f))
        return "agent radius and climb must not be negative, and the agent height must be positive";
    if (!(s.maxSlope > 0.0f && s.maxSlope < 90.0f))
        return "the slope limit must lie between 0 and 90 degrees";
    if (!(s.snapDistance >= 0.0f)) return "the snap distance must not be negative";
    return {};
}

}  // namespace

// Corners are not shared with earlier triangles: with six vertices stored, the new triangle gets
// indices 6, 7 and 8.
void NavMeshInput::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

// Starting at the second point makes an empty list or a single point give 0.
float PolylineLength(const std::vector<glm::vec3>& points) {
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return total;
}

// The query points into the mesh, so it is declared after it and destroyed before it. It also
// keeps its search state inside itself, so calls on one NavMesh must not run on two threads at
// once, although they are const.
struct NavMesh::Impl {
    NavMeshSettings settings;
    DetourMeshPtr mesh;
    QueryPtr query;
    dtQueryFilter filter;
    int polygons = 0;

    // Half the size of the search box around a point. Upwards it reaches at least the agent's
    // height, so a point at the head still finds the floor: with a snap distance of 0.5 and a
    // height of 1.8 it is 0.5, 1.8, 0.5.
    glm::vec3 SnapExtents() const {
        float d = settings.snapDistance;
        return {d, std::max(d, settings.agentHeight), d};
    }
    // Returns 0 if no walkable polygon is within reach; `onMesh` then holds nothing useful, so
    // callers test the reference first.
    dtPolyRef Nearest(const glm::vec3& point, glm::vec3& onMesh) const {
        dtPolyRef ref = 0;
        glm::vec3 extents = SnapExtents();
        query->findNearestPoly(Ptr(point), Ptr(extents), &filter, &ref, Ptr(onMesh));
        return ref;
    }
    // The polygons from `from` to `to`; the last one is not `to` when the goal is unreachable.
    std::vector<dtPolyRef> Corridor(dtPolyRef from, dtPolyRef to, const glm::vec3& start,
                                    const glm::vec3& goal) const {
        std::vector<dtPolyRef> polys(kMaxPathPolys);
        int count = 0;
        dtStatus status =
            query->findPath(from, to, Ptr(start), Ptr(goal), &filter, polys.data(), &count, kMaxPathPolys);
        // A failed search gives an empty corridor; otherwise the buffer is cut to what was found.
        polys.resize(dtStatusFailed(status) ? 0 : std::size_t(count));
        return polys;
    }
    std::vector<glm::vec3> Straighten(const glm::vec3& start, const glm::vec3& end,
                                      const std::vector<dtPolyRef>& corridor) const {
        // Leaves room for the start and end points besides the turns along the corridor.
        std::vector<glm::vec3> corners(corridor.size() + 2);
        int count = 0;
        dtStatus status =
            query->findStraightPath(Ptr(start), Ptr(end), corridor.data(), int(corridor.size()),
                                    Ptr(corners[0]), nullptr, nullptr, &count, int(corners.size()));
        corners.resize(dtStatusFailed(status) ? 0 : std::size_t(count));
        for (glm::vec3& corner : corners) SurfaceHeight(corner);
        return corners;
    }
    // Polygon corners lie on the coarse polygon; the walker stands on the detailed surface.
    void SurfaceHeight(glm::vec3& point, dtPolyRef poly = 0) const {
        if (poly == 0) {
            glm::vec3 ignored;
            // A narrow box, so that a corner takes its height from the polygon right at it and not
            // from one further off.
            glm::vec3 tight(settings.cellSize, settings.agentHeight, settings.cellSize);
            query->findNearestPoly(Ptr(point), Ptr(tight), &filter, &poly, Ptr(ignored));
        }
        float height = 0.0f;
        // Without a polygon or a height, the point keeps the y it came with.
        if (poly != 0 && dtStatusSucceed(query->getPolyHeight(poly, Ptr(point), &height))) point.y = height;
    }
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, below Impl, because deleting an Impl needs the complete type.
NavMesh::~NavMesh() = default;

const NavMeshSettings& NavMesh::settings() const {
    return impl_->settings;
}
int NavMesh::polygonCount() const {
    return impl_->polygons;
}

// Returns null with the reason in `error`, or the mesh with `error` cleared. The input is only
// read, and the finished mesh keeps no reference to it.
std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshInput& input, const NavMeshSettings& s,
                                        std::string& error) {
    error = CheckSettings(s);
    if (!error.empty()) return nullptr;
    if (input.empty()) {
        error = "there is no geometry to build the navigation mesh from";
        return nullptr;
    }
    // The slope limit as the smallest y a unit normal may have; a steeper limit gives a smaller
    // number.
    const float minUpNormal = std::cos(glm::radians(s.maxSlope));

    Triangles triangles;
    // One or two indices left over at the end are ignored: seven indices make two triangles.
    for (std::size_t i = 0; i + 2 < input.indices.size(); i += 3) {
        std::uint32_t a = input.indices[i], b = input.indices[i + 1], c = input.indices[i + 2];
        if (std::max({a, b, c}) >= input.vertices.size()) {
            error = "a triangle refers to a vertex that does not exist";
            return nullptr;
        }
        triangles.Add(input.vertices[a], input.vertices[b], input.vertices[c], minUpNormal);
    }
    // A box's inside, and so its top and bottom, comes from FillBox; its faces too steep to walk
    // are rasterised as well, so walls thinner than a cell still block.
    for (const NavMeshInput::Box& box : input.boxes) {
        auto corners = BoxCorners(box);
        for (const auto& t : kBoxTriangles)
            if (!Walkable(corners[t[0]], corners[t[1]], corners[t[2]], minUpNormal))
                triangles.Add(corners[t[0]], corners[t[1]], corners[t[2]], minUpNormal);
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up and climb rounds down, so the agent is never taken for smaller or
    // more agile than asked. With cells 0.2 high, a height of 1.75 becomes 9 cells and a climb of
    // 0.5 becomes 2; with cells 0.3 wide, a radius of 0.4 becomes 2.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = int(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = int(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;  // cells; smaller islands (tops of small props) are dropped
    cfg.mergeRegionArea = 20 * 20;
    // Detour's own limit; polygons with more corners could not be loaded into it.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    // Starts inside out, so the first point included sets both ends.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    auto include = [&](const glm::vec3& p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    };
    for (const glm::vec3& v : input.vertices) include(v);
    for (const NavMeshInput::Box& box : input.boxes)
        for (const glm::vec3& c : BoxCorners(box)) include(c);
    // Triangles and boxes reaching past the area are clipped by the grid's own bounds.
    if (s.area) {
        // The area is flat: its x and y bound world x and z, and heights are left alone.
        lo.x = std::max(lo.x, s.area->min.x);
        lo.z = std::max(lo.z, s.area->min.y);
        hi.x = std::min(hi.x, s.area->max.x);
        hi.z = std::min(hi.z, s.area->max.y);
        if (lo.x >= hi.x || lo.z >= hi.z) {
            error = "no geometry lies within the area";
            return nullptr;
        }
    }
    rcVcopy(cfg.bmin, Ptr(lo));
    rcVcopy(cfg.bmax, Ptr(hi));
    // Spans end on whole cells above the grid's bottom, and a surface lying exactly on a cell
    // boundary would be lifted a whole cell. Starting the grid just under one cell below the
    // lowest geometry puts floors at that height (and at whole cells above it) on the surface.
    cfg.bmin[1] -= s.cellHeight * 0.99f;
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast's polygon mesh stores grid coordinates in 16 bits, so a larger grid could not be
    // represented.
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width >= 0xffff || cfg.height >= 0xffff) {
        error = "the geometry is too large for the cell size";
        return nullptr;
    }

    rcContext ctx(false);
    HeightfieldPtr solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return nullptr;
    }
    if (!rcRasterizeTriangles(&ctx, triangles.vertices.data(), triangles.areas.data(), triangles.count(),
                              *solid, cfg.walkableClimb)) {
        error = "the geometry could not be rasterised";
        return nullptr;
    }
    for (const NavMeshInput::Box& box : input.boxes)
        FillBox(ctx, *solid, box, minUpNormal, cfg.walkableClimb);

    // The order matters. The first filter makes low obstacles walkable if they can be stepped onto
    // from a walkable span below; the next two then strike out ledges and places without headroom,
    // including among those just let in.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr compact(rcAllocCompactHeightfield());
    ContoursPtr contours(rcAllocContourSet());
    PolyMeshPtr polys(rcAllocPolyMesh());
    DetailPtr detail(rcAllocPolyMeshDetail());
    // Each step reads what the ones before it built, and the chain stops at the first failure.
    // Eroding by the agent's radius comes before the regions are formed, so the finished mesh
    // describes where the agent's centre may be and paths need no further clearance from walls.
    bool built = compact && contours && polys && detail &&
                 rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) &&
                 rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) &&
                 rcBuildDistanceField(&ctx, *compact) &&
                 rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
                 rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
                 rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) &&
                 rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                       *detail);
    if (!built) {
        error = "Recast could not build the navigation mesh";
        return nullptr;
    }
    if (polys->npolys == 0) {
        error = "nothing in the geometry is walkable for an agent of this size";
        return nullptr;
    }
    // Recast lifts the detail samples one cell above the polygons' own corners (which Detour
    // keeps from the polygon mesh); lowering them makes the surface continuous, on the floor.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= cfg.ch;
    // Recast leaves the flags for the caller to fill. The query filter accepts polygons by this
    // flag, so one left at 0 would never be found.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, whereas the fields of the same names in cfg count cells.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    // The polygon vertices are cell offsets from the mesh's own corner, so the bounds must come
    // from it.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "Detour could not take the navigation mesh (too many vertices for one tile)";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->settings = s;
    impl->polygons = polys->npolys;
    impl->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds and frees it itself. On
    // failure it is still ours, hence the dtFree below.
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "Detour could not load the navigation mesh";
        return nullptr;
    }
    impl->query.reset(dtAllocNavMeshQuery());
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), kMaxSearchNodes))) {
        error = "Detour could not prepare path queries";
        return nullptr;
    }
    impl->filter.setIncludeFlags(kWalkableFlag);
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

// `onMesh` is written only on success, so a caller's value survives a miss.
bool NavMesh::Snap(const glm::vec3& point, glm::vec3& onMesh) const {
    glm::vec3 found;
    if (impl_->Nearest(point, found) == 0) return false;
    onMesh = found;
    return true;
}

// Finds a path even when the goal cannot be reached, in which case it leads as far as the corridor
// goes. If an end is off the mesh or the search fails, no corners are filled in; the status tells
// a missing goal from a partial path.
NavPath NavMesh::FindPath(const glm::vec3& start, const glm::vec3& goal) const {
    NavPath path;
    glm::vec3 from, to;
    dtPolyRef startPoly = impl_->Nearest(start, from);
    if (startPoly == 0) return path;
    dtPolyRef goalPoly = impl_->Nearest(goal, to);
    if (goalPoly == 0) {
        path.status = NavPathStatus::GoalOffMesh;
        return path;
    }
    std::vector<dtPolyRef> corridor = impl_->Corridor(startPoly, goalPoly, from, to);
    if (corridor.empty()) {
        path.status = NavPathStatus::Partial;
        return path;
    }
    path.status = corridor.back() == goalPoly ? NavPathStatus::Complete : NavPathStatus::Partial;
    // The corridor stops short of the goal, so the end moves to the point of its last polygon
    // closest to the goal. Straightening towards the goal itself would aim outside the corridor.
    if (!path.reachesGoal()) impl_->query->closestPointOnPoly(corridor.back(), Ptr(to), Ptr(to), nullptr);
    path.corners = impl_->Straighten(from, to, corridor);
    return path;
}

// Stricter than FindPath: a route that does not reach the goal is refused. The corridor is cleared
// first, so a failure leaves the route without one, not with the old one. The polygon references
// stored in the route mean something only to this NavMesh.
NavPathStatus NavMesh::PlanRoute(NavRoute& route, const glm::vec3& start, const glm::vec3& goal) const {
    route.corridor.clear();
    glm::vec3 from, to;
    dtPolyRef startPoly = impl_->Nearest(start, from);
    if (startPoly == 0) return NavPathStatus::StartOffMesh;
    dtPolyRef goalPoly = impl_->Nearest(goal, to);
    if (goalPoly == 0) return NavPathStatus::GoalOffMesh;
    std::vector<dtPolyRef> corridor = impl_->Corridor(startPoly, goalPoly, from, to);
    if (corridor.empty() || corridor.back() != goalPoly) return NavPathStatus::Partial;
    route.position = from;
    route.positionPoly = startPoly;
    route.goal = to;
    route.goalPoly = goalPoly;
    route.corridor.assign(corridor.begin(), corridor.end());
    return NavPathStatus::Complete;
}

// Walks from the route's position towards `target`, staying on the mesh and sliding along its
// edges, so the new position may fall short of the target. On failure the corridor is emptied and
// the route has to be planned again.
bool NavMesh::MoveAlong(NavRoute& route, const glm::vec3& target) const {
    if (!route.valid()) return false;
    std::array<dtPolyRef, kMaxVisitedPerMove> visited{};
    int visitedCount = 0;
    glm::vec3 reached;
    dtStatus status = impl_->query->moveAlongSurface(dtPolyRef(route.positionPoly), Ptr(route.position),
                                                     Ptr(target), &impl_->filter, Ptr(reached),
                                                     visited.data(), &visitedCount, kMaxVisitedPerMove);
    if (dtStatusFailed(status) || visitedCount == 0) {
        route.corridor.clear();
        return false;
    }
    const dtPolyRef now = visited[visitedCount - 1];

    // Splice the polygons walked through onto the corridor at the furthest polygon the two
    // share, so the corridor starts where the walker now stands.
    std::vector<NavPolyRef>& corridor = route.corridor;
    int sharedVisited = -1;
    std::size_t sharedCorridor = 0;
    // Searches back from the newest polygon walked and from the goal end of the corridor, so the
    // parts already passed are dropped. With corridor 1 2 3 4 and visited 1 2 3, polygon 3 is
    // shared and the corridor becomes 3 4.
    for (int i = visitedCount - 1; i >= 0 && sharedVisited < 0; --i)
        for (std::size_t j = corridor.size(); j-- > 0;)
            if (corridor[j] == visited[i]) {
                sharedVisited = i;
                sharedCorridor = j;
                break;
            }
    if (sharedVisited >= 0) {
        std::vector<NavPolyRef> spliced;
        // Runs backwards because the corridor must begin with the polygon the walker is in now. If
        // the walker strayed from 1 2 3 4 through 1 2 7 8, the result is 8 7 2 3 4.
        for (int i = visitedCount - 1; i > sharedVisited; --i) spliced.push_back(visited[i]);
        spliced.insert(spliced.end(), corridor.begin() + std::ptrdiff_t(sharedCorridor), corridor.end());
        corridor = std::move(spliced);
    } else {
        // Nothing is shared, so the corridor is searched anew from where the walker stands. One
        // that no longer reaches the goal ends the route.
        std::vector<dtPolyRef> fresh = impl_->Corridor(now, dtPolyRef(route.goalPoly), reached, route.goal);
        if (fresh.empty() || fresh.back() != route.goalPoly) {
            corridor.clear();
            return false;
        }
        corridor.assign(fresh.begin(), fresh.end());
    }
    // The move follows the surface only sideways, so the height is read afterwards from the
    // polygon the walker ended in.
    impl_->SurfaceHeight(reached, now);
    route.position = reached;
    route.positionPoly = now;
    return true;
}

// Worked out from the route's current position on each call, so corners already passed disappear
// after MoveAlong. An invalid route gives no corners.
std::vector<glm::vec3> NavMesh::Corners(const NavRoute& route) const {
    if (!route.valid()) return {};
    std::vector<dtPolyRef> corridor(route.corridor.begin(), route.corridor.end());
    return impl_->Straighten(route.position, route.goal, corridor);
}

}  // namespace ng
