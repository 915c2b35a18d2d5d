/*
 * Ties the rendering components to the names used for them and their fields in content files.
 * RegisterRenderTypes makes one chained registration per component, pairing a quoted key with a
 * member pointer and, for some camera fields, a bound. A key and its member may differ in name, as
 * lightType and Light::type do, so a member can be renamed freely while a changed key no longer
 * matches existing files.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/Registry.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/FreeCamera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Volume.h"

namespace ng {

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::array names{"Skybox", "SolidColor", "DepthOnly", "Nothing"};
};

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView, bounds::kFieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane, bounds::kClipDistance)
        .Field("farClipPlane", &Camera::farClipPlane, bounds::kClipDistance)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("renderPostProcessing", &Camera::renderPostProcessing)
        .Field("renderScale", &Camera::renderScale, bounds::kRenderScale)
        .Checked([](const Camera& camera, const ContentValue& entry, LoadContext& ctx) {
            // The bounds above look at one field at a time, so the relation between the two planes
            // is tested here. Equal distances fail too: near 0.3 with far 0.3 is reported, since a
            // projection needs some depth between its planes.
            if (camera.farClipPlane <= camera.nearClipPlane) {
                FieldScope field(ctx, "farClipPlane");
                ctx.Error(MemberOrSelf(entry, "farClipPlane"), "must lie beyond nearClipPlane");
            }
        });
    registry.Add<FreeCamera>("FreeCamera")
        .Field("moveSpeed", &FreeCamera::moveSpeed)
        .Field("lookSensitivity", &FreeCamera::lookSensitivity);
    registry.Add<Light>("Light")
        .Field("lightType", &Light::type)  // "type" names the component in scene files
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("innerSpotAngle", &Light::innerSpotAngle)
        .Field("shadows", &Light::shadows);
    registry.Add<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("materials", &MeshRenderer::materials)
        .Field("castShadows", &MeshRenderer::castShadows);
    // MeshRenderer is passed as the second type, and just the skinning fields are listed here;
    // mesh, materials and castShadows appear in the entry above.
    registry.Add<SkinnedMeshRenderer, MeshRenderer>("SkinnedMeshRenderer")
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
    registry.Add<RenderSettings>("RenderSettings")
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("ambientIntensity", &RenderSettings::ambientIntensity)
        .Field("skybox", &RenderSettings::skybox)
        .Field("outlineLayer", &RenderSettings::outlineLayer)
        .Field("outlineColor", &RenderSettings::outlineColor)
        .Field("outlineWidth", &RenderSettings::outlineWidth);
    registry.Add<Volume>("Volume")
        .Field("isGlobal", &Volume::isGlobal)
        .Field("weight", &Volume::weight)
        .Field("priority", &Volume::priority)
        .Field("profile", &Volume::profile);
}

}  // namespace ng
