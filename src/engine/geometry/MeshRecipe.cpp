/*
 * Turns a recipe tree into one merged triangle mesh with sub-meshes, blend shapes and bounds. Emit
 * walks the tree depth first, checks each part, builds its geometry around its own origin and
 * appends it, placed and coloured, to an Assembly. The Assembly also remembers which vertices came
 * from which named part, which are faceted and which triangles use which material. Blend shapes
 * are worked out after the walk, since they pick vertices by part name and final position. Index
 * ranges and bounds come last, and the caller's mesh is replaced only when all of it has
 * succeeded.
 */
#include "engine/geometry/MeshRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/ContentBounds.h"

namespace ng {
namespace {

// Limits segments and rings alike: a smooth sphere at the limit has 257 rows of 257 vertices,
// 66049 in all.
constexpr int kMaxSegments = 256;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// One part's geometry in its own space, before placement and colour.
struct PartGeometry {
    // The three vertex arrays grow together through Add, so one index is valid in all of them.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return std::uint32_t(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
};

// The corners must run counter-clockwise as seen from the side the normal points to. The quad is
// split along the diagonal from corner 0 to corner 2, and its four vertices are its own, which
// keeps the edges to neighbouring quads hard.
void AddQuad(PartGeometry& g, const glm::vec3 corners[4], const glm::vec3& normal) {
    static constexpr glm::vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::uint32_t first = g.Add(corners[0], normal, kUv[0]);
    for (int i = 1; i < 4; ++i) g.Add(corners[i], normal, kUv[i]);
    g.Triangle(first, first + 1, first + 2);
    g.Triangle(first, first + 2, first + 3);
}

void BuildBox(const glm::vec3& size, PartGeometry& g) {
    struct Face {
        glm::vec3 normal, u, v;  // u x v = normal, so the corners run counter-clockwise
    };
    static constexpr Face kFaces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    const glm::vec3 half = size * 0.5f;
    for (const Face& f : kFaces) {
        // The product is taken per axis: for size (2, 4, 6) the first corner of the +x face is (1,
        // -1, 1) * (1, 2, 3) = (1, -2, 3).
        const glm::vec3 corners[4] = {(f.normal - f.u - f.v) * half, (f.normal + f.u - f.v) * half,
                                      (f.normal + f.u + f.v) * half, (f.normal - f.u + f.v) * half};
        AddQuad(g, corners, f.normal);
    }
}

// A single quad facing up, with no underside; size.y plays no part.
void BuildPlane(const glm::vec3& size, PartGeometry& g) {
    const float x = size.x * 0.5f, z = size.z * 0.5f;
    const glm::vec3 corners[4] = {{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}};
    AddQuad(g, corners, {0, 1, 0});
}

// A point of a profile revolved around the y axis: its radius, height, the normal's radial and
// vertical parts, and the texture row.
struct ProfilePoint {
    float radius, y, normalRadial, normalY, v;
};

// Sweeps the profile around the y axis, from +z towards +x. Each point becomes a row of segments +
// 1 vertices, and two triangles per segment join neighbouring rows: 2 points and 8 segments give
// 18 vertices and 16 triangles. The profile must run from bottom to top, or the triangles would
// face inwards.
void Revolve(const std::vector<ProfilePoint>& profile, int segments, PartGeometry& g) {
    const std::uint32_t first = std::uint32_t(g.positions.size());
    const std::uint32_t columns = std::uint32_t(segments + 1);  // the seam is doubled for the texture
    for (const ProfilePoint& p : profile) {
        // Normalised here, so a profile may give the normal as a direction of any length but zero.
        const glm::vec2 n = glm::normalize(glm::vec2(p.normalRadial, p.normalY));
        for (std::uint32_t j = 0; j < columns; ++j) {
            const float angle = kTwoPi * float(j) / float(segments);
            const float s = std::sin(angle), c = std::cos(angle);
            g.Add({p.radius * s, p.y, p.radius * c}, {n.x * s, n.y, n.x * c},
                  {float(j) / float(segments), p.v});
        }
    }
    for (std::uint32_t k = 0; k + 1 < profile.size(); ++k) {
        // A row of radius 0 lies on a single point, so a triangle with two corners in it has no
        // area and is left out. The test is for exactly 0, so a profile must store a true zero at
        // its poles.
        const bool bottomPole = profile[k].radius == 0.0f, topPole = profile[k + 1].radius == 0.0f;
        for (std::uint32_t j = 0; j < std::uint32_t(segments); ++j) {
            // On the lower row a and b are neighbours; d and c are the vertices above them.
            const std::uint32_t a = first + k * columns + j, b = a + 1;
            const std::uint32_t d = a + columns, c = d + 1;
            if (!bottomPole) g.Triangle(a, b, c);
            if (!topPole) g.Triangle(a, c, d);
        }
    }
}

// A fan around a centre vertex. It has its own rim vertices instead of sharing the side's, because
// the two surfaces need different normals along the edge.
void AddDisc(float radius, float y, bool facingUp, int segments, PartGeometry& g) {
    const glm::vec3 normal(0, facingUp ? 1.0f : -1.0f, 0);
    const std::uint32_t centre = g.Add({0, y, 0}, normal, {0.5f, 0.5f});
    for (int j = 0; j < segments; ++j) {
        const float angle = kTwoPi * float(j) / float(segments);
        const float s = std::sin(angle), c = std::cos(angle);
        g.Add({radius * s, y, radius * c}, normal, {0.5f + 0.5f * s, 0.5f + 0.5f * c});
    }
    for (int j = 0; j < segments; ++j) {
        const std::uint32_t here = centre + 1 + std::uint32_t(j);
        // The rim has no doubled seam, as its texture coordinates lie on a circle and close by
        // themselves; the last triangle wraps back to the first rim vertex.
        const std::uint32_t next = centre + 1 + std::uint32_t((j + 1) % segments);
        // The rim runs counter-clockwise seen from above, so a disc facing down swaps two corners.
        if (facingUp)
            g.Triangle(centre, here, next);
        else
            g.Triangle(centre, next, here);
    }
}

void BuildFrustum(float bottomRadius, float topRadius, float height, int segments, PartGeometry& g) {
    const float half = height * 0.5f;
    // The side's outward normal is the profile's direction turned a quarter to the outside.
    const float nr = height, ny = bottomRadius - topRadius;
    // With radii 1 and 0 and height 2 the profile runs along (-1, 2), and its normal is (2, 1), at
    // right angles to it. Both rows share that normal, as the side is straight.
    Revolve({{bottomRadius, -half, nr, ny, 0.0f}, {topRadius, half, nr, ny, 1.0f}}, segments, g);
    AddDisc(bottomRadius, -half, false, segments, g);
    // A cone ends in a point and needs no lid.
    if (topRadius > 0.0f) AddDisc(topRadius, half, true, segments, g);
}

// Latitude bands of a sphere of `radius` between the angles `from` and `to` (0 at the bottom pole,
// pi at the top), shifted up by `lift`.
void AddSphereBands(float radius, float from, float to, int bands, float lift,
                    std::vector<ProfilePoint>& profile) {
    // Both ends are included, so 4 bands append 5 points.
    for (int k = 0; k <= bands; ++k) {
        const float phi = from + (to - from) * float(k) / float(bands);
        const float s = std::sin(phi), c = std::cos(phi);
        // The sine of pi in float is not exactly 0, so the radius at a pole is set to 0 by hand;
        // Revolve would otherwise add triangles without area there.
        const bool pole = (k == 0 && from == 0.0f) || (k == bands && to == std::numbers::pi_v<float>);
        // The texture row stays 0 until AssignProfileRows has seen the whole profile.
        profile.push_back({pole ? 0.0f : radius * s, lift - radius * c, s, -c, 0.0f});
    }
}

void AssignProfileRows(std::vector<ProfilePoint>& profile) {
    float length = 0.0f;
    std::vector<float> along(profile.size(), 0.0f);
    for (std::size_t k = 1; k < profile.size(); ++k) {
        length += glm::distance(glm::vec2(profile[k].radius, profile[k].y),
                                glm::vec2(profile[k - 1].radius, profile[k - 1].y));
        along[k] = length;
    }
    for (std::size_t k = 0; k < profile.size(); ++k) profile[k].v = length > 0.0f ? along[k] / length : 0.0f;
}

void BuildSphere(float radius, int segments, int rings, PartGeometry& g) {
    std::vector<ProfilePoint> profile;
    AddSphereBands(radius, 0.0f, std::numbers::pi_v<float>, rings, 0.0f, profile);
    AssignProfileRows(profile);
    Revolve(profile, segments, g);
}

// Two half spheres in one profile; the step from the lower equator to the upper one forms the
// straight body. With radius 0.5, height 2 and 8 rings, halfBody is 0.5, each cap has 4 bands, and
// the 10 rows run from y = -1 to 1 with equators at -0.5 and 0.5. At height 1 the equators
// coincide and one is dropped, leaving 9 rows.
void BuildCapsule(float radius, float height, int segments, int rings, PartGeometry& g) {
    const int capBands = std::max(1, rings / 2);
    const float halfBody = height * 0.5f - radius;
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    std::vector<ProfilePoint> profile;
    AddSphereBands(radius, 0.0f, quarter, capBands, -halfBody, profile);
    if (halfBody <= 0.0f) profile.pop_back();  // no body: the caps meet at the equator
    AddSphereBands(radius, quarter, std::numbers::pi_v<float>, capBands, halfBody, profile);
    AssignProfileRows(profile);
    Revolve(profile, segments, g);
}

// The shoelace formula: positive for a counter-clockwise polygon, negative for a clockwise one.
// The unit square from (0,0) through (1,0) gives 1.
float SignedArea(const std::vector<glm::vec2>& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Twice the signed area of the triangle: positive when c lies to the left of the line from a to b,
// 0 when the three are in line.
float Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle; points on its edges count as inside.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon; false when no ear can be found (the outline
// crosses itself).
bool Triangulate(const std::vector<glm::vec2>& polygon, std::vector<std::uint32_t>& triangles) {
    // Holds the indices of the corners not yet cut off. The unit square loses corner 0 first,
    // giving triangle 3, 0, 1, and the last three corners give 1, 2, 3.
    std::vector<std::uint32_t> remaining(polygon.size());
    for (std::uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    // Scaled by the area, so an outline is judged the same way whether it is drawn small or large.
    const float epsilon = 1e-7f * std::abs(SignedArea(polygon));
    while (remaining.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < remaining.size() && !clipped; ++i) {
            const std::size_t n = remaining.size();
            const std::uint32_t prev = remaining[(i + n - 1) % n], cur = remaining[i],
                                next = remaining[(i + 1) % n];
            const float turn = Cross(polygon[prev], polygon[cur], polygon[next]);
            if (std::abs(turn) <= epsilon) {  // a point on a straight edge adds no area
                remaining.erase(remaining.begin() + std::ptrdiff_t(i));
                clipped = true;
                break;
            }
            // A right turn is a concave corner, which cannot be an ear.
            if (turn < 0.0f) continue;
            bool blocked = false;
            for (std::uint32_t other : remaining) {
                if (other == prev || other == cur || other == next) continue;
                // A point at the same place as one of the ear's corners does not block it; since
                // edges count as inside, an outline that repeats a point could otherwise get
                // stuck.
                if (polygon[other] == polygon[prev] || polygon[other] == polygon[cur] ||
                    polygon[other] == polygon[next])
                    continue;
                if (InsideTriangle(polygon[other], polygon[prev], polygon[cur], polygon[next])) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.insert(triangles.end(), {prev, cur, next});
            remaining.erase(remaining.begin() + std::ptrdiff_t(i));
            clipped = true;
        }
        // Each round must remove a corner, which is what ends the loop; a round that finds none
        // gives up.
        if (!clipped) return false;
    }
    // The last three corners may be in line, and then add no triangle.
    if (std::abs(Cross(polygon[remaining[0]], polygon[remaining[1]], polygon[remaining[2]])) > epsilon)
        triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    return true;
}

// Triangulation and the outward side normals both depend on this direction, so authors may list
// the points either way round.
std::vector<glm::vec2> CounterClockwise(std::vector<glm::vec2> outline) {
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    return outline;
}

void BuildExtrusion(const std::vector<glm::vec2>& outline, float depth, PartGeometry& g) {
    const std::vector<glm::vec2> polygon = CounterClockwise(outline);
    std::vector<std::uint32_t> cap;
    Triangulate(polygon, cap);  // checked beforehand by CheckShape

    glm::vec2 low = polygon.front(), high = polygon.front();
    for (const glm::vec2& p : polygon) low = glm::min(low, p), high = glm::max(high, p);
    // Keeps the division for the texture coordinates below away from zero.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-6f));
    const float half = depth * 0.5f;
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? half : -half;
        const glm::vec3 normal(0, 0, side == 0 ? 1.0f : -1.0f);
        const std::uint32_t first = std::uint32_t(g.positions.size());
        for (const glm::vec2& p : polygon) g.Add({p, z}, normal, (p - low) / extent);
        for (std::size_t i = 0; i < cap.size(); i += 3) {
            // The back cap uses the same triangles with two corners swapped, so it faces -z.
            if (side == 0)
                g.Triangle(first + cap[i], first + cap[i + 1], first + cap[i + 2]);
            else
                g.Triangle(first + cap[i], first + cap[i + 2], first + cap[i + 1]);
        }
    }

    // Measured first so that u can run from 0 to 1 once around the outline, each wall taking a
    // share equal to its length.
    float perimeter = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        perimeter += glm::distance(polygon[i], polygon[(i + 1) % polygon.size()]);
    float along = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float length = glm::distance(a, b);
        // A repeated point makes an edge without direction, and dividing by its length would spoil
        // the normal.
        if (length <= 0.0f) continue;
        const glm::vec2 d = (b - a) / length;
        // The inside lies to the left of each edge, so the outward normal is the edge turned to
        // the right: a bottom edge along (1, 0) gets (0, -1).
        const glm::vec3 normal(d.y, -d.x, 0.0f);
        const float u0 = along / perimeter, u1 = (along + length) / perimeter;
        along += length;
        const std::uint32_t first = g.Add({a, -half}, normal, {u0, 0});
        g.Add({b, -half}, normal, {u1, 0});
        g.Add({b, half}, normal, {u1, 1});
        g.Add({a, half}, normal, {u0, 1});
        g.Triangle(first, first + 1, first + 2);
        g.Triangle(first, first + 2, first + 3);
    }
}

// These shapes use segments and have smooth sides, so they alone need splitting to look faceted;
// the others are built from flat faces.
bool IsRevolved(MeshShape shape) {
    return shape == MeshShape::Cylinder || shape == MeshShape::Cone || shape == MeshShape::Sphere ||
           shape == MeshShape::Capsule;
}

// Every triangle gets its own three vertices with the face's normal: the faceted low-poly look.
void MakeFaceted(PartGeometry& g) {
    PartGeometry faceted;
    // Sharing is given up, so the vertex count becomes three times the triangle count: a sphere of
    // 16 segments and 8 rings goes from 153 vertices to 672.
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        const std::uint32_t a = g.indices[i], b = g.indices[i + 1], c = g.indices[i + 2];
        const glm::vec3 normal =
            glm::normalize(glm::cross(g.positions[b] - g.positions[a], g.positions[c] - g.positions[a]));
        const std::uint32_t first = faceted.Add(g.positions[a], normal, g.uvs[a]);
        faceted.Add(g.positions[b], normal, g.uvs[b]);
        faceted.Add(g.positions[c], normal, g.uvs[c]);
        faceted.Triangle(first, first + 1, first + 2);
    }
    g = std::move(faceted);
}

// Relies on CheckShape having passed, as the builders do not test their numbers. `g` should hold
// this part alone, since MakeFaceted rewrites all of it.
void BuildPart(const MeshRecipe& part, bool flat, PartGeometry& g) {
    switch (part.shape) {
        case MeshShape::Box:
            BuildBox(part.size, g);
            break;
        case MeshShape::Plane:
            BuildPlane(part.size, g);
            break;
        case MeshShape::Cylinder:
            // A negative topRadius stands for the same radius as the bottom; 0 gives a cone.
            BuildFrustum(part.radius, part.topRadius < 0.0f ? part.radius : part.topRadius, part.height,
                         part.segments, g);
            break;
        case MeshShape::Cone:
            BuildFrustum(part.radius, 0.0f, part.height, part.segments, g);
            break;
        case MeshShape::Sphere:
            BuildSphere(part.radius, part.segments, part.rings, g);
            break;
        case MeshShape::Capsule:
            BuildCapsule(part.radius, part.height, part.segments, part.rings, g);
            break;
        case MeshShape::Extrusion:
            BuildExtrusion(part.outline, part.depth, g);
            break;
        case MeshShape::Group:
            break;
    }
    if (flat && IsRevolved(part.shape)) MakeFaceted(g);
}

// The merged mesh under construction, with what the blend shapes need to pick vertices.
struct Assembly {
    MeshData mesh;
    std::vector<bool> faceted;  // per vertex
    // Triangle corners by material number, kept apart until BuildMesh joins them into one index
    // list.
    std::vector<std::vector<std::uint32_t>> byMaterial;
    struct Leaf {
        std::vector<std::string> names;  // the part's own name and its groups'
        std::uint32_t first = 0, count = 0;
    };
    std::vector<Leaf> leaves;
};

// What a part hands down to its children; the defaults are what the root starts from.
struct Inherited {
    glm::mat4 placement{1.0f};
    glm::vec4 color{1.0f};
    int material = 0;
    bool flat = true;
    std::vector<std::string> names;
};

// Read from right to left: a point is scaled, then rotated, then moved, so scale and rotation act
// around the part's own origin.
glm::mat4 LocalPlacement(const MeshRecipe& part) {
    return glm::translate(glm::mat4(1.0f), part.position) * glm::mat4_cast(part.rotation) *
           glm::scale(glm::mat4(1.0f), part.scale);
}

// Returns false so that a caller can report and leave in one statement.
bool Fail(const MeshRecipe& part, std::string message, MeshBuildError& error) {
    error.line = part.line;
    error.message = part.name.empty() ? std::move(message) : "part '" + part.name + "': " + message;
    return false;
}

// Appends a part, or a group's children in order, to the assembly. Checking comes first because
// the builders and the matrix inverse below depend on it. A failure anywhere stops the walk and
// leaves the assembly half filled, which is harmless as BuildMesh then drops it.
bool Emit(const MeshRecipe& part, const Inherited& parent, bool isRoot, Assembly& out,
          MeshBuildError& error) {
    if (std::string problem = CheckShape(part); !problem.empty()) return Fail(part, problem, error);
    if (!isRoot && !part.blendShapes.empty())
        return Fail(part, "blend shapes belong to the whole mesh", error);

    Inherited here;
    // Placements chain and colours multiply down the tree, while material and flat are replaced by
    // the nearest part that sets them. A grey of 0.5 inside a group of 0.5 comes out as 0.25.
    here.placement = parent.placement * LocalPlacement(part);
    here.color = parent.color * part.color;
    here.material = part.material.value_or(parent.material);
    here.flat = part.flat.value_or(parent.flat);
    here.names = parent.names;
    if (!part.name.empty()) here.names.push_back(part.name);

    if (part.shape == MeshShape::Group) {
        for (const MeshRecipe& child : part.parts)
            if (!Emit(child, here, false, out, error)) return false;
        return true;
    }

    PartGeometry g;
    BuildPart(part, here.flat, g);
    // Tested before anything is appended, against the total of all parts so far.
    if (out.mesh.positions.size() + g.positions.size() > bounds::kMeshVertices)
        return Fail(part, "the mesh has more than " + std::to_string(bounds::kMeshVertices) + " vertices",
                    error);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale. It
    // exists because CheckShape refuses a zero scale on any axis.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(here.placement)));
    // A negative determinant means the placement mirrors the part, which turns its triangles
    // inside out; swapping the last two corners below turns them back. A scale of (-1, 1, 1) does
    // this, while (-1, -1, 1) is a half turn and does not.
    const bool mirrored = glm::determinant(glm::mat3(here.placement)) < 0.0f;
    MeshData& mesh = out.mesh;
    const std::uint32_t first = std::uint32_t(mesh.positions.size());
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        mesh.positions.push_back(glm::vec3(here.placement * glm::vec4(g.positions[i], 1.0f)));
        mesh.normals.push_back(glm::normalize(normalMatrix * g.normals[i]));
        mesh.uvs.push_back(g.uvs[i]);
        mesh.colors.push_back(here.color);
        // Boxes, planes and extrusions count as faceted whatever `flat` says, because their faces
        // share no vertices across an edge.
        out.faceted.push_back(here.flat || !IsRevolved(part.shape));
    }
    if (out.byMaterial.size() <= std::size_t(here.material))
        out.byMaterial.resize(std::size_t(here.material) + 1);
    std::vector<std::uint32_t>& triangles = out.byMaterial[std::size_t(here.material)];
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        triangles.push_back(first + g.indices[i]);
        triangles.push_back(first + g.indices[i + (mirrored ? 2 : 1)]);
        triangles.push_back(first + g.indices[i + (mirrored ? 1 : 2)]);
    }
    // A part's vertices are contiguous, so a start and a count are enough to find them again.
    out.leaves.push_back({here.names, first, std::uint32_t(g.positions.size())});
    return true;
}

// Returns the vertices that belong to a named part, or to any part when none is named, and lie in
// the region if there is one. The region is measured in the finished mesh's space, on rest
// positions, so an earlier deform does not change what a later one picks.
std::vector<std::uint32_t> PickVertices(const MeshDeform& deform, const Assembly& assembly) {
    std::vector<std::uint32_t> picked;
    for (const Assembly::Leaf& leaf : assembly.leaves) {
        const bool named = deform.parts.empty() ||
                           std::any_of(deform.parts.begin(), deform.parts.end(), [&](const std::string& n) {
                               return std::find(leaf.names.begin(), leaf.names.end(), n) != leaf.names.end();
                           });
        if (!named) continue;
        for (std::uint32_t v = leaf.first; v < leaf.first + leaf.count; ++v) {
            const glm::vec3& p = assembly.mesh.positions[v];
            // Testing regionMin is enough, as BuildBlendShape has already refused a region with
            // just one of its two corners. Points on the border are picked.
            if (deform.regionMin && (glm::any(glm::lessThan(p, *deform.regionMin)) ||
                                     glm::any(glm::greaterThan(p, *deform.regionMax))))
                continue;
            picked.push_back(v);
        }
    }
    return picked;
}

// Area-weighted normals from the deformed triangles, for faceted vertices (each belongs to a
// single face, so this is that face's normal).
std::vector<glm::vec3> FaceNormals(const std::vector<glm::vec3>& positions, const Assembly& assembly) {
    // The sums are not normalised, so a length near zero tells the caller that the face has
    // collapsed.
    std::vector<glm::vec3> sums(positions.size(), glm::vec3(0.0f));
    for (const auto& triangles : assembly.byMaterial)
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            sums[a] += n, sums[b] += n, sums[c] += n;
        }
    return sums;
}

// Applies the deforms to a copy of the mesh and stores the difference from the rest pose as
// deltas. The deforms build on each other in order: one that moves a vertex up by 0.1 followed by
// another doing the same gives a delta of 0.2.
bool BuildBlendShape(const BlendShapeRecipe& recipe, const Assembly& assembly, BlendShape& shape,
                     MeshBuildError& error) {
    const MeshData& mesh = assembly.mesh;
    std::vector<glm::vec3> positions = mesh.positions;
    std::vector<glm::vec3> normals = mesh.normals;
    for (const MeshDeform& deform : recipe.deforms) {
        if (deform.regionMin.has_value() != deform.regionMax.has_value()) {
            error = {deform.line, "blend shape '" + recipe.name + "': a region needs both min and max"};
            return false;
        }
        for (const std::string& name : deform.parts) {
            // Group names are known too, because leaves carry the names of the groups around them.
            // An unknown name is an error, whereas a region that happens to hold no vertex just
            // has no effect.
            const bool known =
                std::any_of(assembly.leaves.begin(), assembly.leaves.end(), [&](const auto& leaf) {
                    return std::find(leaf.names.begin(), leaf.names.end(), name) != leaf.names.end();
                });
            if (!known) {
                error = {deform.line, "blend shape '" + recipe.name + "': no part named '" + name + "'"};
                return false;
            }
        }
        const std::vector<std::uint32_t> picked = PickVertices(deform, assembly);
        if (picked.empty()) continue;
        glm::vec3 pivot(0.0f);
        if (deform.pivot) {
            pivot = *deform.pivot;
        } else {
            // Without an authored pivot, scaling is about the centre of the picked vertices' box
            // at rest. Vertices from y = 0 to 0.1 scaled by 2 then span -0.05 to 0.15.
            glm::vec3 low = mesh.positions[picked.front()], high = low;
            for (std::uint32_t v : picked)
                low = glm::min(low, mesh.positions[v]), high = glm::max(high, mesh.positions[v]);
            pivot = (low + high) * 0.5f;
        }
        // Normals follow the inverse scale; a scale to nothing keeps them as they were.
        const glm::vec3 safeScale = glm::mix(glm::vec3(1.0f), deform.scale,
                                             glm::greaterThan(glm::abs(deform.scale), glm::vec3(1e-6f)));
        for (std::uint32_t v : picked) {
            positions[v] = pivot + (positions[v] - pivot) * deform.scale + deform.offset;
            normals[v] = glm::normalize(normals[v] / safeScale);
        }
    }
    // Taken after all deforms, since a face's normal depends on where its three corners end up.
    const std::vector<glm::vec3> faceNormals = FaceNormals(positions, assembly);
    shape.name = recipe.name;
    shape.positionDeltas.resize(positions.size());
    shape.normalDeltas.assign(positions.size(), glm::vec3(0.0f));
    bool normalsMove = false;
    for (std::size_t v = 0; v < positions.size(); ++v) {
        shape.positionDeltas[v] = positions[v] - mesh.positions[v];
        glm::vec3 normal = normals[v];
        // Faceted vertices take the real normal of the deformed face, which the inverse scale
        // alone misses when a region moves only some of its corners. A collapsed face has none, so
        // the scaled normal stays.
        if (assembly.faceted[v] && glm::length(faceNormals[v]) > 1e-12f)
            normal = glm::normalize(faceNormals[v]);
        shape.normalDeltas[v] = normal - mesh.normals[v];
        normalsMove = normalsMove || glm::length(shape.normalDeltas[v]) > 1e-5f;
    }
    // Empty deltas let ApplyBlendShapes leave the normals alone, for instance when a shape moves
    // whole parts without turning any face.
    if (!normalsMove) shape.normalDeltas.clear();
    return true;
}

}  // namespace

// Returns the first problem found, or an empty string when the part can be built. Limits shared by
// several shapes come first, then those of the single shape; fields a shape does not use are
// mostly not looked at.
std::string CheckShape(const MeshRecipe& part) {
    // A zero on any axis would leave the placement without an inverse, and Emit needs one for the
    // normals.
    if (glm::any(glm::equal(part.scale, glm::vec3(0.0f)))) return "scale must not be zero";
    if (part.shape != MeshShape::Group && !part.parts.empty()) return "only a group has parts";
    const bool revolved = IsRevolved(part.shape);
    if (revolved && (part.segments < 3 || part.segments > kMaxSegments))
        return "segments must be between 3 and " + std::to_string(kMaxSegments);
    if ((part.shape == MeshShape::Sphere || part.shape == MeshShape::Capsule) &&
        (part.rings < 2 || part.rings > kMaxSegments))
        return "rings must be between 2 and " + std::to_string(kMaxSegments);
    if (revolved && part.radius <= 0.0f) return "radius must be above 0";
    switch (part.shape) {
        case MeshShape::Box:
            if (glm::any(glm::lessThanEqual(part.size, glm::vec3(0.0f))))
                return "size must be above 0 on every axis";
            break;
        case MeshShape::Plane:
            // Size y is not asked for, since a plane has no thickness.
            if (part.size.x <= 0.0f || part.size.z <= 0.0f) return "size must be above 0 in x and z";
            break;
        case MeshShape::Cylinder:
        case MeshShape::Cone:
            if (part.height <= 0.0f) return "height must be above 0";
            break;
        case MeshShape::Capsule:
            // The two caps alone take up twice the radius; at exactly that height the capsule is a
            // sphere.
            if (part.height < 2.0f * part.radius) return "height must be at least twice the radius";
            break;
        case MeshShape::Extrusion: {
            if (part.outline.size() < 3) return "an outline needs at least 3 points";
            if (part.depth <= 0.0f) return "depth must be above 0";
            const std::vector<glm::vec2> polygon = CounterClockwise(part.outline);
            std::vector<std::uint32_t> triangles;
            // Runs the same triangulation as BuildExtrusion, which ignores the result on the
            // strength of this check. The area is tested too, because an outline folded onto
            // itself can be clipped away without leaving a triangle.
            if (std::abs(SignedArea(polygon)) < 1e-9f || !Triangulate(polygon, triangles) ||
                triangles.empty())
                return "the outline must be a simple polygon with an area";
            break;
        }
        case MeshShape::Group:
            if (part.parts.empty()) return "a group needs parts";
            break;
        case MeshShape::Sphere:
            break;
    }
    return {};
}

// Everything is gathered in a local assembly, so on failure `out` keeps its old contents and
// `error` has the line and the reason.
bool BuildMesh(const MeshRecipe& recipe, MeshData& out, MeshBuildError& error) {
    Assembly assembly;
    if (!Emit(recipe, Inherited{}, true, assembly, error)) return false;

    for (const BlendShapeRecipe& blendRecipe : recipe.blendShapes) {
        BlendShape shape;
        if (!BuildBlendShape(blendRecipe, assembly, shape, error)) return false;
        assembly.mesh.blendShapes.push_back(std::move(shape));
    }

    MeshData& mesh = assembly.mesh;
    for (const auto& triangles : assembly.byMaterial) {
        // Unused material numbers still get a range, with count 0, so that a range's position
        // equals its material number: parts using 0 and 2 give three sub-meshes, the middle one
        // empty.
        mesh.subMeshes.push_back({std::uint32_t(mesh.indices.size()), std::uint32_t(triangles.size())});
        mesh.indices.insert(mesh.indices.end(), triangles.begin(), triangles.end());
    }
    // A lone range covers all indices, which an empty list already means.
    if (mesh.subMeshes.size() == 1) mesh.subMeshes.clear();

    // Starts from the rest box and widens it by each shape taken alone at full weight: a top at y
    // = 1 with a delta of 0.5 raises boundsMax.y to 1.5.
    mesh.RecomputeBounds();
    for (const BlendShape& shape : mesh.blendShapes)
        for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
            const glm::vec3 p = mesh.positions[v] + shape.positionDeltas[v];
            mesh.boundsMin = glm::min(mesh.boundsMin, p);
            mesh.boundsMax = glm::max(mesh.boundsMax, p);
        }
    out = std::move(mesh);
    return true;
}

}  // namespace ng
