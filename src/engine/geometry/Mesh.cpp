/*
 * Turns authored content into Mesh objects. A recipe is read field by field into a MeshRecipe, and
 * BuildMesh generates the geometry from it. A mesh field may hold the recipe inline or name a
 * content file, and both ways end in FromRecipe, so they report problems alike. Source lines are
 * copied into the recipe while reading, because the build runs later and has no content values to
 * point at.
 */
#include "engine/geometry/Mesh.h"

#include "engine/content/ContentFields.h"
#include "engine/content/Resources.h"

namespace ng {

// Parts of a recipe; only the recipe reader below needs them.
void ReadValue(const ContentValue& v, MeshDeform& out, LoadContext& ctx) {
    // Built on the first call and reused afterwards; an entry ties an authored key to the member
    // it fills.
    static const RecordFields<MeshDeform> fields = [] {
        RecordFields<MeshDeform> f;
        f("parts", &MeshDeform::parts)("regionMin", &MeshDeform::regionMin)(
            "regionMax", &MeshDeform::regionMax)("scale", &MeshDeform::scale)("pivot", &MeshDeform::pivot)(
            "offset", &MeshDeform::offset);
        return f;
    }();
    // Kept so that a bad region or an unknown part name, found only during the build, can be
    // reported at this deform.
    out.line = v.line;
    ReadFields(v, out, fields, ctx);
}

void ReadValue(const ContentValue& v, BlendShapeRecipe& out, LoadContext& ctx) {
    static const RecordFields<BlendShapeRecipe> fields = [] {
        RecordFields<BlendShapeRecipe> f;
        f("name", &BlendShapeRecipe::name)("deforms", &BlendShapeRecipe::deforms);
        return f;
    }();
    out.line = v.line;
    ReadFields(v, out, fields, ctx);
}

// The third argument passes a bound for that key. Rules that depend on the shape, such as a
// capsule's height against its radius, are left to CheckShape.
void ReadValue(const ContentValue& v, MeshRecipe& out, LoadContext& ctx) {
    static const RecordFields<MeshRecipe> fields = [] {
        RecordFields<MeshRecipe> f;
        f("shape", &MeshRecipe::shape)("name", &MeshRecipe::name)(
            "size", &MeshRecipe::size, bounds::kMeshSize)("radius", &MeshRecipe::radius, bounds::kMeshSize)(
            "topRadius", &MeshRecipe::topRadius)("height", &MeshRecipe::height, bounds::kMeshSize)(
            "segments", &MeshRecipe::segments)("rings", &MeshRecipe::rings)("outline", &MeshRecipe::outline,
                                                                            bounds::kOutlinePoints)(
            "depth", &MeshRecipe::depth, bounds::kMeshSize)("color", &MeshRecipe::color)(
            "material", &MeshRecipe::material)("flat", &MeshRecipe::flat)(
            "position", &MeshRecipe::position, bounds::kPosition)("rotation", &MeshRecipe::rotation)(
            "scale", &MeshRecipe::scale, bounds::kScale)("parts", &MeshRecipe::parts, bounds::kMeshParts)(
            "blendShapes", &MeshRecipe::blendShapes);
        return f;
    }();
    out.line = v.line;
    ReadFields(v, out, fields, ctx);
}

std::shared_ptr<Mesh> Mesh::FromRecipe(const ContentValue& v, LoadContext& ctx) {
    MeshRecipe recipe;
    // The context may already hold errors from elsewhere, so only a change in the count matters: 2
    // before and 2 after goes on to build, 3 after gives null.
    const std::size_t errorsBefore = ctx.errorCount();
    ReadValue(v, recipe, ctx);
    if (ctx.errorCount() != errorsBefore) return nullptr;  // a refused field would mislead the build
    auto mesh = std::make_shared<Mesh>();
    MeshBuildError error;
    if (!BuildMesh(recipe, mesh->data, error)) {
        // Error takes its position from a content value, so an empty one is made just to carry the
        // line, falling back to the recipe's own.
        ContentValue at;
        at.line = error.line > 0 ? error.line : v.line;
        ctx.Error(at, error.message);
        return nullptr;
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::FromContent(const std::string& path, std::string& error) {
    std::shared_ptr<Mesh> mesh;
    const bool read = Resources::ReadDocument(
        path, error, [&mesh](const ContentValue& v, LoadContext& ctx) { mesh = FromRecipe(v, ctx); });
    return read ? mesh : nullptr;
}

void ReadValue(const ContentValue& v, std::shared_ptr<const Mesh>& out, LoadContext& ctx) {
    if (v.isObject()) {
        // An inline recipe is built afresh wherever it is read, and a failed build leaves `out`
        // null.
        out = Mesh::FromRecipe(v, ctx);
        return;
    }
    if (!v.isString() && !v.isNull()) {
        ctx.Error(v, "expected a mesh path or an inline recipe, found " + std::string(v.KindName()));
        return;
    }
    // The loader works with untyped pointers; the cast back relies on the callback and the type
    // tag both being for Mesh.
    out = std::static_pointer_cast<const Mesh>(LoadAssetErased(
        v, typeid(Mesh),
        [](const std::string& path, std::string& error) -> std::shared_ptr<const void> {
            return Mesh::FromContent(path, error);
        },
        ctx));
}

}  // namespace ng
