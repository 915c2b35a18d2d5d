/*
 * Builds meshes straight from recipes in memory and checks their geometry, material ranges, blend
 * shapes and refusals. Most geometric checks work for any shape: faces must agree with their
 * normals, and the enclosed volume must come close to that of the ideal solid. Blend shape tests
 * build a mesh once and then apply weights into separate position and normal arrays. Error tests
 * look for a telling part of the message and, where it matters, the recipe line it is tied to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/geometry/MeshRecipe.h"

namespace ng {
namespace {

// A failure here is recorded but does not stop the test, so callers may get an empty mesh and must
// check before indexing into it.
MeshData Build(const MeshRecipe& recipe) {
    MeshData mesh;
    MeshBuildError error;
    EXPECT_TRUE(BuildMesh(recipe, mesh, error)) << error.message;
    return mesh;
}

// Left unnormalised on purpose: its length is twice the triangle's area, so a value near zero
// reveals a degenerate triangle.
glm::vec3 FaceNormal(const MeshData& m, std::size_t firstIndex) {
    const glm::vec3 a = m.positions[m.indices[firstIndex]], b = m.positions[m.indices[firstIndex + 1]],
                    c = m.positions[m.indices[firstIndex + 2]];
    return glm::cross(b - a, c - a);
}

// Signed volume by the divergence theorem: positive only when every face winds outward.
float SignedVolume(const MeshData& m) {
    double volume = 0.0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        c = m.positions[m.indices[i + 2]];
        // Each triangle spans a tetrahedron with the origin. Faces turned away from the origin add
        // volume and faces turned towards it subtract, so the origin may lie outside the solid.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return float(volume);
}

MeshRecipe Shape(MeshShape shape) {
    MeshRecipe r;
    r.shape = shape;
    return r;
}

// One recipe with the results expected of it. Bounds must match closely, while volume is checked
// as a range because round shapes are built from flat facets.
struct ShapeCase {
    const char* label;
    MeshRecipe recipe;
    glm::vec3 boundsMin, boundsMax;
    float volume;       // of the ideal solid; 0 for an open surface
    float minFraction;  // the faceted solid holds at least this share of it
};

std::vector<ShapeCase> ShapeCases() {
    const float pi = std::numbers::pi_v<float>;
    std::vector<ShapeCase> cases;
    MeshRecipe box = Shape(MeshShape::Box);
    box.size = {1, 2, 3};
    cases.push_back({"box", box, {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}, 6.0f, 1.0f});

    MeshRecipe cylinder = Shape(MeshShape::Cylinder);
    cylinder.radius = 1.0f;
    cylinder.height = 2.0f;
    // Eight corners put vertices on the x and z axes, so the bounds reach the full radius. The
    // octagon's area is 2.83 against 3.14 for the circle, a share of 0.90, above the 0.85
    // required.
    cylinder.segments = 8;
    cases.push_back({"cylinder", cylinder, {-1, -1, -1}, {1, 1, 1}, 2.0f * pi, 0.85f});

    // The ideal volume is pi * h / 3 * (R² + R * r + r²); with radii 1 and 0.5 the bracket is 1 +
    // 0.5 + 0.25 = 1.75.
    MeshRecipe frustum = cylinder;
    frustum.topRadius = 0.5f;
    frustum.flat = false;
    cases.push_back(
        {"smooth tapered cylinder", frustum, {-1, -1, -1}, {1, 1, 1}, pi * 2.0f / 3.0f * 1.75f, 0.85f});

    MeshRecipe cone = Shape(MeshShape::Cone);
    cone.radius = 1.0f;
    cone.height = 3.0f;
    // The ideal volume is pi * 1 * 3 / 3 = pi. A 16-sided base holds about 0.97 of the circle.
    cone.segments = 16;
    cases.push_back({"cone", cone, {-1, -1.5f, -1}, {1, 1.5f, 1}, pi, 0.95f});

    MeshRecipe sphere = Shape(MeshShape::Sphere);
    sphere.radius = 1.0f;
    cases.push_back({"sphere", sphere, {-1, -1, -1}, {1, 1, 1}, 4.0f / 3.0f * pi, 0.7f});
    sphere.flat = false;
    cases.push_back({"smooth sphere", sphere, {-1, -1, -1}, {1, 1, 1}, 4.0f / 3.0f * pi, 0.7f});

    MeshRecipe capsule = Shape(MeshShape::Capsule);
    capsule.radius = 0.5f;
    // The height includes both caps: 3 less two radii of 0.5 leaves a body 2 long, and the caps
    // together make one sphere.
    capsule.height = 3.0f;
    capsule.segments = 16;
    capsule.rings = 8;
    cases.push_back({"capsule",
                     capsule,
                     {-0.5f, -1.5f, -0.5f},
                     {0.5f, 1.5f, 0.5f},
                     pi * 0.25f * 2.0f + 4.0f / 3.0f * pi * 0.125f,
                     0.85f});
    capsule.height = 1.0f;  // no body left: the caps meet
    cases.push_back({"capsule without body",
                     capsule,
                     {-0.5f, -0.5f, -0.5f},
                     {0.5f, 0.5f, 0.5f},
                     4.0f / 3.0f * pi * 0.125f,
                     0.8f});

    MeshRecipe plane = Shape(MeshShape::Plane);
    // The y size plays no part, as the bounds are flat at 0. An open sheet encloses nothing, hence
    // the volume of 0.
    plane.size = {4, 1, 2};
    cases.push_back({"plane", plane, {-2, 0, -1}, {2, 0, 1}, 0.0f, 1.0f});

    // A concave L, authored clockwise, with a point on a straight edge.
    MeshRecipe counter = Shape(MeshShape::Extrusion);
    // The upright covers 1 x 2 and the arm 2 x 1, so the area is 4. The point (2, 1) lies on the
    // arm's straight top edge and must not lead to a triangle without area.
    counter.outline = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 0}};
    counter.depth = 0.5f;
    cases.push_back({"extrusion", counter, {0, 0, -0.25f}, {3, 2, 0.25f}, 4.0f * 0.5f, 1.0f});

    MeshRecipe group = Shape(MeshShape::Group);
    MeshRecipe leg = Shape(MeshShape::Box);
    leg.size = {0.2f, 1, 0.2f};
    leg.position = {-1, 0.5f, 0};
    group.parts.push_back(leg);
    leg.position = {1, 0.5f, 0};
    // A negative scale reverses the winding. If the builder did not turn it back, this leg would
    // count as -0.04 and the group's volume would fall short.
    leg.scale = {-1, 1, 1};  // mirrored parts keep their faces turned outward
    group.parts.push_back(leg);
    MeshRecipe top = Shape(MeshShape::Box);
    top.size = {2.4f, 0.1f, 1};
    top.position = {0, 1.05f, 0};
    group.parts.push_back(top);
    // Two legs of 0.2 x 1 x 0.2 give 0.08 and the top 0.24. The top starts at y = 1, where the
    // legs end, so nothing overlaps.
    cases.push_back({"group", group, {-1.2f, 0, -0.5f}, {1.2f, 1.1f, 0.5f}, 0.08f + 0.24f, 1.0f});
    return cases;
}

TEST(MeshRecipe, EveryShapeIsConsistentClosedAndTurnedOutward) {
    for (const ShapeCase& c : ShapeCases()) {
        SCOPED_TRACE(c.label);
        const MeshData m = Build(c.recipe);
        ASSERT_FALSE(m.positions.empty());
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        ASSERT_EQ(m.colors.size(), m.positions.size());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        // This must stop the test on failure, because the loops below use the indices to read
        // positions and normals.
        for (std::uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
        for (const glm::vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
        for (const glm::vec2& uv : m.uvs) {
            ASSERT_GE(uv.x, -1e-6f);
            ASSERT_LE(uv.x, 1.0f + 1e-6f);
            ASSERT_GE(uv.y, -1e-6f);
            ASSERT_LE(uv.y, 1.0f + 1e-6f);
        }
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const glm::vec3 face = FaceNormal(m, i);
            ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << i / 3;
            // Corner normals may lean away from the face where shading is smooth, but must stay on
            // its outer side, or the surface would be lit from behind.
            for (int k = 0; k < 3; ++k)
                ASSERT_GT(glm::dot(face, m.normals[m.indices[i + std::size_t(k)]]), 0.0f)
                    << "triangle " << i / 3;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(m.boundsMin[axis], c.boundsMin[axis], 1e-4f);
            EXPECT_NEAR(m.boundsMax[axis], c.boundsMax[axis], 1e-4f);
        }
        const float volume = SignedVolume(m);
        if (c.volume == 0.0f) {
            EXPECT_NEAR(volume, 0.0f, 1e-5f);
        } else {
            // Facets are inscribed in the curved surface, so they can only lose volume. The small
            // factor allows for rounding.
            EXPECT_LE(volume, c.volume * 1.0001f);
            EXPECT_GE(volume, c.volume * c.minFraction);
        }
    }
}

TEST(MeshRecipe, FlatShadingGivesEachFaceItsOwnVerticesAndSmoothSharesThem) {
    MeshRecipe sphere = Shape(MeshShape::Sphere);
    const MeshData flat = Build(sphere);
    // Flat is the default. Equal counts mean that no vertex is shared between triangles.
    EXPECT_EQ(flat.positions.size(), flat.indices.size());
    for (std::size_t i = 0; i < flat.indices.size(); i += 3) {
        const glm::vec3 face = glm::normalize(FaceNormal(flat, i));
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(glm::dot(face, flat.normals[flat.indices[i + std::size_t(k)]]), 0.9999f);
    }
    sphere.flat = false;
    const MeshData smooth = Build(sphere);
    // Sharing means several triangles use one vertex, so there are far fewer vertices than
    // indices.
    EXPECT_LT(smooth.positions.size(), smooth.indices.size() / 2);
    // The sphere is centred on the origin, so the ideal normal at a vertex is the direction of its
    // position.
    for (std::size_t v = 0; v < smooth.positions.size(); ++v)
        EXPECT_NEAR(glm::dot(smooth.normals[v], glm::normalize(smooth.positions[v])), 1.0f, 1e-4f);
}

TEST(MeshRecipe, GroupPartsCarryColourPlacementAndMaterialSlots) {
    MeshRecipe sign = Shape(MeshShape::Group);
    // A group's colour multiplies those of its parts: white at half alpha leaves their hue alone
    // and halves their alpha.
    sign.color = {1, 1, 1, 0.5f};
    sign.position = {0, 2, 0};
    MeshRecipe board = Shape(MeshShape::Box);
    board.size = {2, 1, 0.2f};
    // Turned about z, the 2 x 1 board becomes 1 wide and 2 high. That gives the bounds of 0.5 in x
    // and, around the group's y of 2, the lower edge at 1.
    board.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));  // stands on end
    board.color = {1, 0, 0, 1};
    MeshRecipe lamp = Shape(MeshShape::Sphere);
    lamp.material = 1;
    lamp.position = {0, 1, 0};
    lamp.color = {0, 1, 0, 1};
    sign.parts = {board, lamp};
    const MeshData m = Build(sign);

    ASSERT_EQ(m.subMeshes.size(), 2u);
    EXPECT_EQ(m.subMeshes[0].firstIndex, 0u);
    // A box has 6 faces of 2 triangles with 3 indices each, 36 in all.
    EXPECT_EQ(m.subMeshes[0].indexCount, 36u);  // the board
    EXPECT_EQ(m.subMeshes[1].firstIndex, 36u);
    EXPECT_EQ(m.subMeshes[0].indexCount + m.subMeshes[1].indexCount, m.indices.size());
    for (std::uint32_t k = 0; k < m.subMeshes[1].indexCount; ++k) {
        const std::uint32_t v = m.indices[m.subMeshes[1].firstIndex + k];
        EXPECT_EQ(m.colors[v], glm::vec4(0, 1, 0, 0.5f));
        // Positions add up, 2 for the group and 1 for the lamp, so the sphere is centred at y = 3.
        // Its default radius of 0.5 puts the top at 3.5.
        EXPECT_NEAR(glm::distance(m.positions[v], glm::vec3(0, 3, 0)), 0.5f, 1e-4f);
    }
    EXPECT_EQ(m.colors[m.indices[0]], glm::vec4(1, 0, 0, 0.5f));
    EXPECT_NEAR(m.boundsMin.y, 1.0f, 1e-4f);
    EXPECT_NEAR(m.boundsMax.x, 0.5f, 1e-4f);
    EXPECT_NEAR(m.boundsMax.y, 3.5f, 1e-4f);

    MeshRecipe single = board;
    // A mesh that stays in the first material slot has no submesh list; code that reads it must
    // take an empty list to mean the whole mesh.
    EXPECT_TRUE(Build(single).subMeshes.empty());
}

TEST(MeshRecipe, BadRecipesAreRefusedWithTheirLine) {
    auto withLine = [](MeshRecipe r) {
        r.line = 7;
        return r;
    };
    MeshRecipe fewSegments = Shape(MeshShape::Cylinder);
    fewSegments.segments = 2;
    MeshRecipe noRadius = Shape(MeshShape::Sphere);
    noRadius.radius = 0.0f;
    MeshRecipe shortCapsule = Shape(MeshShape::Capsule);
    // Half of what is needed: with the default radius of 0.5 the two caps alone take a height of
    // 1.
    shortCapsule.height = 0.5f;
    MeshRecipe thinBox = Shape(MeshShape::Box);
    thinBox.size = {1, 0, 1};
    MeshRecipe twoPoints = Shape(MeshShape::Extrusion);
    twoPoints.outline = {{0, 0}, {1, 0}};
    MeshRecipe bowTie = Shape(MeshShape::Extrusion);
    // The first and third edges cross at (0.5, 0.5).
    bowTie.outline = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    MeshRecipe flatLine = Shape(MeshShape::Extrusion);
    // Three points, but on one line, so they enclose no area.
    flatLine.outline = {{0, 0}, {1, 0}, {2, 0}};
    MeshRecipe emptyGroup = Shape(MeshShape::Group);
    MeshRecipe boxWithParts = Shape(MeshShape::Box);
    boxWithParts.parts.push_back(Shape(MeshShape::Box));
    MeshRecipe squashed = Shape(MeshShape::Box);
    squashed.scale = {1, 0, 1};

    const std::pair<MeshRecipe, const char*> cases[] = {
        {withLine(fewSegments), "segments"},      {withLine(noRadius), "radius"},
        {withLine(shortCapsule), "twice"},        {withLine(thinBox), "size"},
        {withLine(twoPoints), "3 points"},        {withLine(bowTie), "simple polygon"},
        {withLine(flatLine), "simple polygon"},   {withLine(emptyGroup), "needs parts"},
        {withLine(boxWithParts), "only a group"}, {withLine(squashed), "scale"},
    };
    for (const auto& [recipe, expected] : cases) {
        SCOPED_TRACE(expected);
        MeshData untouched;
        // A marker vertex: a refused build must leave the caller's mesh as it was, with no partial
        // result.
        untouched.positions = {{9, 9, 9}};
        MeshBuildError error;
        EXPECT_FALSE(BuildMesh(recipe, untouched, error));
        EXPECT_NE(error.message.find(expected), std::string::npos) << error.message;
        EXPECT_EQ(error.line, 7);
        EXPECT_EQ(untouched.positions.size(), 1u);
    }
}

TEST(MeshRecipe, ANestedBadPartNamesItselfAndItsLine) {
    MeshRecipe group = Shape(MeshShape::Group);
    MeshRecipe good = Shape(MeshShape::Box);
    MeshRecipe bad = Shape(MeshShape::Cone);
    bad.name = "spout";
    bad.height = -1;
    // The error must carry the line of the faulty part, not that of the group around it, and name
    // the part, since a group may hold many.
    bad.line = 12;
    group.parts = {good, bad};
    MeshData m;
    MeshBuildError error;
    ASSERT_FALSE(BuildMesh(group, m, error));
    EXPECT_EQ(error.line, 12);
    EXPECT_EQ(error.message, "part 'spout': height must be above 0");
}

// A cup of coffee: the liquid's top rises with the fill shape; a lid that pops off on another.
MeshRecipe Cup() {
    MeshRecipe cup = Shape(MeshShape::Group);
    MeshRecipe liquid = Shape(MeshShape::Cylinder);
    liquid.name = "liquid";
    liquid.radius = 0.4f;
    liquid.height = 0.02f;
    // Half the height is 0.01, so the liquid spans y from 0 to 0.02.
    liquid.position = {0, 0.01f, 0};
    MeshRecipe lid = Shape(MeshShape::Cone);
    lid.name = "lid";
    lid.radius = 0.5f;
    lid.height = 0.2f;
    lid.position = {0, 1.1f, 0};
    cup.parts = {liquid, lid};
    BlendShapeRecipe fill{"fill"};
    MeshDeform rise;
    rise.parts = {"liquid"};
    // The region starts between the liquid's bottom at 0 and its top at 0.02, so the top rises and
    // the bottom stays in place.
    rise.regionMin = glm::vec3(-1, 0.015f, -1);
    rise.regionMax = glm::vec3(1, 1, 1);
    rise.offset = {0, 0.9f, 0};
    fill.deforms.push_back(rise);
    BlendShapeRecipe pop{"pop"};
    MeshDeform grow;
    grow.parts = {"lid"};
    // No region is set, so the whole lid deforms. It stretches about its own centre at 1.1, where
    // its half height grows from 0.1 to 0.3. With the offset its top reaches 1.1 + 0.5 + 0.3 = 1.9
    // at full weight.
    grow.scale = {1, 3, 1};
    grow.offset = {0, 0.5f, 0};
    pop.deforms.push_back(grow);
    cup.blendShapes = {fill, pop};
    return cup;
}

TEST(MeshRecipeBlend, WeightsMoveVerticesInProportion) {
    const MeshData m = Build(Cup());
    ASSERT_EQ(m.blendShapes.size(), 2u);
    EXPECT_EQ(m.blendShapes[0].name, "fill");
    // Bounds already cover the full cup and the popped lid.
    EXPECT_NEAR(m.boundsMax.y, 1.1f + 0.5f + 0.3f, 1e-4f);

    std::vector<glm::vec3> positions, normals;
    // Zero weights must give back the base mesh bit for bit, hence the exact comparison.
    const float none[] = {0.0f, 0.0f};
    ApplyBlendShapes(m, none, positions, normals);
    EXPECT_EQ(positions, m.positions);
    EXPECT_EQ(normals, m.normals);

    // Weights are percentages: at 25 the liquid's top rises by 0.9 * 0.25 = 0.225.
    for (float weight : {25.0f, 50.0f, 100.0f}) {
        const float weights[] = {weight};  // the lid's weight is missing: it stays
        ApplyBlendShapes(m, weights, positions, normals);
        for (std::size_t v = 0; v < m.positions.size(); ++v) {
            const glm::vec3 moved = positions[v] - m.positions[v];
            // Picks the vertices the region covers. The upper limit keeps out the lid, whose
            // lowest point is at y = 1.
            const bool top = m.positions[v].y > 0.015f && m.positions[v].y < 0.5f;
            EXPECT_NEAR(moved.y, top ? 0.9f * weight / 100.0f : 0.0f, 1e-5f);
            EXPECT_NEAR(moved.x, 0.0f, 1e-6f);
        }
    }

    const float both[] = {100.0f, 50.0f};
    ApplyBlendShapes(m, both, positions, normals);
    // The highest vertex is sure to be the lid's, as the full liquid only reaches 0.02 + 0.9 =
    // 0.92 and the lid 1.55.
    float lidTop = 0.0f;
    for (const glm::vec3& p : positions) lidTop = std::max(lidTop, p.y);
    // The lid is stretched about its own centre (1.1) to half of three times, then lifted by half.
    EXPECT_NEAR(lidTop, 1.1f + 0.1f * 2.0f + 0.25f, 1e-4f);
}

TEST(MeshRecipeBlend, DeformedFacesKeepNormalsThatMatchTheirGeometry) {
    for (bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "flat" : "smooth");
        MeshRecipe cup = Cup();
        cup.flat = flat;
        const MeshData m = Build(cup);
        // Stretching the lid in y alone makes its sides steeper, so moving the vertices without
        // correcting the normals would shade it wrongly.
        ASSERT_FALSE(m.blendShapes[1].normalDeltas.empty());
        std::vector<glm::vec3> positions, normals;
        const float popped[] = {0.0f, 100.0f};
        ApplyBlendShapes(m, popped, positions, normals);
        // Blend shapes move vertices but leave the triangles alone, so the copy keeps its indices
        // and takes the new positions for measuring face normals.
        MeshData deformed = m;
        deformed.positions = positions;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const glm::vec3 face = glm::normalize(FaceNormal(deformed, i));
            for (int k = 0; k < 3; ++k) {
                const glm::vec3& n = normals[m.indices[i + std::size_t(k)]];
                EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
                // A flat face must match its normal almost exactly. A smooth normal is shared
                // between neighbouring faces, so it may lean up to 60 degrees from each.
                EXPECT_GT(glm::dot(face, n), flat ? 0.9999f : 0.5f);
            }
        }
    }
}

TEST(MeshRecipeBlend, BadBlendShapesAreRefused) {
    MeshRecipe unknownPart = Cup();
    unknownPart.blendShapes[0].deforms[0].parts = {"handle"};
    unknownPart.blendShapes[0].deforms[0].line = 30;
    MeshRecipe halfRegion = Cup();
    // Leaves the region with a lower corner only. A region needs both corners or neither; the
    // lid's deform has neither.
    halfRegion.blendShapes[0].deforms[0].regionMax.reset();
    MeshRecipe nested = Shape(MeshShape::Group);
    // Makes a cup with its own blend shapes a part of another group. They are accepted only on the
    // outermost recipe.
    nested.parts = {Cup()};
    const std::pair<MeshRecipe, const char*> cases[] = {
        {unknownPart, "no part named 'handle'"},
        {halfRegion, "both min and max"},
        {nested, "belong to the whole mesh"},
    };
    for (const auto& [recipe, expected] : cases) {
        MeshData m;
        MeshBuildError error;
        EXPECT_FALSE(BuildMesh(recipe, m, error));
        EXPECT_NE(error.message.find(expected), std::string::npos) << error.message;
    }
    MeshData m;
    MeshBuildError error;
    // Built again to check the line: it comes from the deform that names the missing part, not
    // from the cup.
    BuildMesh(unknownPart, m, error);
    EXPECT_EQ(error.line, 30);
}

}  // namespace
}  // namespace ng
