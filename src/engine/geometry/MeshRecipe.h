#pragma once
// Generated geometry: a recipe names a primitive (or a group of parts, each with its own colour,
// material slot and placement) and BuildMesh turns it into MeshData with normals, UVs and vertex
// colours. All our props and characters are made this way, in a low-poly, flat-shaded look.
//
// Shapes and their measures (all centred on the origin, y up):
//   box        size (x, y, z)
//   cylinder   radius at the bottom, topRadius at the top (negative: same as radius), height
//   cone       radius at the bottom, apex at +height/2
//   sphere     radius, segments around, rings from pole to pole
//   capsule    radius, height (overall, at least 2 * radius), rings per cap
//   plane      size.x by size.z, facing +y
//   extrusion  outline (x, y points, either winding, simple polygon) extruded along z by depth
//   group      parts; a group's placement, colour and flat setting pass down to its parts
//
// Blend shapes deform the built mesh: each deformation picks vertices by part name (a group's
// name picks its whole subtree) and/or by a box in mesh space, then scales them about a pivot and
// offsets them. The shape's full-weight result is stored as deltas in MeshData::blendShapes.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/geometry/MeshData.h"

namespace ng {

enum class MeshShape { Box, Cylinder, Cone, Sphere, Capsule, Plane, Extrusion, Group };

struct MeshDeform {
    std::vector<std::string> parts;      // empty: every vertex
    std::optional<glm::vec3> regionMin;  // with regionMax: only vertices inside this box
    std::optional<glm::vec3> regionMax;
    glm::vec3 scale{1.0f};
    std::optional<glm::vec3> pivot;  // default: centre of the picked vertices' bounds
    glm::vec3 offset{0.0f};
    int line = 0;  // authored line, for error messages
};

struct BlendShapeRecipe {
    std::string name;
    std::vector<MeshDeform> deforms;  // applied in order
    int line = 0;
};

struct MeshRecipe {
    MeshShape shape = MeshShape::Box;
    std::string name;

    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float topRadius = -1.0f;
    float height = 1.0f;
    int segments = 12;
    int rings = 6;
    std::vector<glm::vec2> outline;
    float depth = 0.1f;

    glm::vec4 color{1.0f};        // multiplies the parent's colour
    std::optional<int> material;  // sub-mesh slot; default: the parent's, 0 at the root
    std::optional<bool> flat;     // faceted normals; default: the parent's, true at the root

    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    std::vector<MeshRecipe> parts;              // group only
    std::vector<BlendShapeRecipe> blendShapes;  // root only
    int line = 0;
};

struct MeshBuildError {
    int line = 0;  // 0 when the recipe was not authored
    std::string message;
};

// Checks a single part's measures (not its children); empty when they are usable.
std::string CheckShape(const MeshRecipe& part);

// Builds the whole recipe. On a bad recipe returns false with the first problem; `out` is then
// left as it was.
bool BuildMesh(const MeshRecipe& recipe, MeshData& out, MeshBuildError& error);

}  // namespace ng
