#pragma once
// A mesh asset: geometry generated from a recipe (see MeshRecipe.h), either a content file
// (content/meshes/<name>.json, loaded once through Resources) or a recipe written inline where
// a mesh field is authored:
//   "mesh": "meshes/counter.json"
//   "mesh": { "shape": "cylinder", "radius": 0.04, "height": 0.2, "color": "#D8C8A0" }
// Recipe keys are the MeshRecipe fields by name ("shape" is one of box, cylinder, cone, sphere,
// capsule, plane, extrusion, group; "rotation" is Euler degrees); blend shapes are
//   "blendShapes": [ { "name": "fill", "deforms": [ { "parts": ["liquid"], "regionMin": [-1, 0.01, -1],
//                      "regionMax": [1, 1, 1], "offset": [0, 0.09, 0] } ] } ]
#include <memory>
#include <string>

#include "engine/content/ContentRead.h"
#include "engine/geometry/MeshData.h"
#include "engine/geometry/MeshRecipe.h"

namespace ng {

class Mesh {
  public:
    MeshData data;

    static std::shared_ptr<Mesh> FromContent(const std::string& path, std::string& error);
    // Builds an authored recipe; problems go to the context with their lines. Null on failure.
    static std::shared_ptr<Mesh> FromRecipe(const ContentValue& recipe, LoadContext& ctx);
};

void ReadValue(const ContentValue& v, std::shared_ptr<const Mesh>& out, LoadContext& ctx);
void ReadValue(const ContentValue& v, MeshRecipe& out, LoadContext& ctx);

template <>
struct EnumNames<MeshShape> {
    static constexpr std::array names{"box",     "cylinder", "cone",      "sphere",
                                      "capsule", "plane",    "extrusion", "group"};
};

}  // namespace ng
