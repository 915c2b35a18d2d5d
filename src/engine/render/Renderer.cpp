/*
 * Prepares each frame on the CPU and hands a backend sorted draw lists through virtual hooks.
 * Render drives it: it updates geometry, packs up to eight lights, decides whether the shadow map
 * needs redrawing, then takes the cameras in order of depth. For a camera it lets the features
 * enqueue passes, culls and sorts, and alternates the drawing hooks with the passes due before
 * each. The lists, lights_ and nextPass_ are members shared by these steps, so order matters:
 * culling reads the lights, and the hooks read the lists of the camera culled last.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/AssetFile.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Volume.h"

namespace ng {
namespace {

// Derives the six clip planes from a view-projection matrix. A point is inside when -w <= x <= w
// in clip space, and likewise for y and z, so row 3 plus or minus another row gives a plane whose
// dot product with the point is not negative inside. The planes are not normalized; that suffices
// for BoxVisible, which looks at the sign alone.
void ExtractPlanes(const glm::mat4& m, glm::vec4 (&planes)[6]) {
    glm::vec4 row[4];
    // glm indexes columns first, so a row has to be gathered across the four columns.
    for (int i = 0; i < 4; ++i) row[i] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    planes[0] = row[3] + row[0];
    planes[1] = row[3] - row[0];
    planes[2] = row[3] + row[1];
    planes[3] = row[3] - row[1];
    planes[4] = row[3] + row[2];
    planes[5] = row[3] - row[2];
}

// Tests, for each plane, the box corner lying furthest along the plane's normal; if even that one
// is behind, the whole box is. With plane (1, 0, 0, -5) and a box from x = 1 to 4, the corner
// gives 4 - 5 = -1 and the box is culled. A box outside near a frustum edge can still pass, which
// costs a draw but loses nothing visible.
bool BoxVisible(const glm::vec4 (&planes)[6], const glm::vec3& min, const glm::vec3& max) {
    for (const glm::vec4& p : planes) {
        glm::vec3 far(p.x >= 0 ? max.x : min.x, p.y >= 0 ? max.y : min.y, p.z >= 0 ? max.z : min.z);
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.0f) return false;
    }
    return true;
}

// Our view convention: looking along the object's +z, mirrored into GL's -z view space.
glm::mat4 ViewFrom(const Transform& t) {
    // Built from position and rotation alone, so scaling the object does not distort its view.
    glm::mat4 toWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The inverse is applied first and the mirror last: a point 5 units ahead has local z = 5 and
    // ends at view z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(toWorld);
}

// Puts items that BuildRuns can merge next to each other, with the costlier state changes
// outermost. Depth comes last, so equal items are drawn near to far. The shaders are dereferenced
// through the material, which Cull guarantees by skipping items without a material or shader.
bool OpaqueOrder(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    const Shader* sa = a.material->shader().get();
    const Shader* sb = b.material->shader().get();
    if (sa != sb) return sa < sb;
    if (a.material != b.material) return a.material->serial() < b.material->serial();
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.firstIndex != b.firstIndex) return a.firstIndex < b.firstIndex;
    return a.viewDepth < b.viewDepth;
}

// Blending needs far surfaces drawn first, so depth outranks state here and runs form just where
// neighbours happen to match.
bool TransparentOrder(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.viewDepth > b.viewDepth;
}

// A total order, so that the same casters come in the same order every frame.
bool CasterOrder(const DrawItem& a, const DrawItem& b) {
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.firstIndex != b.firstIndex) return a.firstIndex < b.firstIndex;
    return a.renderer < b.renderer;
}

// Compares ownership without locking, so it also works once the object behind the weak pointer is
// gone. The weak pointer keeps the control block allocated, so a new owner cannot be mistaken for
// the old one. Two empty pointers count as the same owner.
bool SameOwner(const std::weak_ptr<const void>& a, const std::shared_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::AddFeature(std::unique_ptr<RendererFeature> feature) {
    if (!feature) return;
    feature->Create();
    features_.push_back(std::move(feature));
}

// Returns false on any problem, yet the features named correctly stay added: if the second of
// three names is unknown, the first and third are still in place.
bool Renderer::LoadRendererAsset(const std::string& path) {
    ContentValue root;
    std::string error;
    if (!ReadAssetDocument(path, root, error)) {
        Log::Error(error);
        return false;
    }
    const ContentValue* list = root.Find("features");
    if (!list || !list->isArray()) {
        Log::Error(path + ": needs \"features\": a list of renderer feature names");
        return false;
    }
    bool ok = true;
    for (const ContentValue& name : list->items) {
        auto feature = name.isString() ? RendererFeatureTypes::Create(name.string) : nullptr;
        if (!feature) {
            Log::Error(path + ":" + std::to_string(name.line) + ": unknown renderer feature '" + name.string +
                       "'");
            ok = false;
            continue;
        }
        AddFeature(std::move(feature));
    }
    return ok;
}

bool Renderer::CaptureFrame(Image&) {
    return false;
}

// Inserts after the passes with an equal event: given events 1, 2, 2, 3, a new 2 lands at index 3.
// The pointer is not owned and must outlive the camera's last pass. Enqueue before passes start
// running, because an insertion ahead of nextPass_ would push a finished pass back under it.
void Renderer::EnqueuePass(RenderPass* pass) {
    if (!pass) return;
    // Stable by event: passes at the same point keep the features' order.
    auto at =
        std::upper_bound(passes_.begin(), passes_.end(), pass, [](const RenderPass* a, const RenderPass* b) {
            return int(a->renderPassEvent) < int(b->renderPassEvent);
        });
    passes_.insert(at, pass);
}

// Resumes at nextPass_, so a pass runs at most once per camera. One whose event falls between two
// checkpoints waits for the later one.
void Renderer::RunPassesThrough(CameraView& view, RenderPassEvent last) {
    while (nextPass_ < passes_.size() && int(passes_[nextPass_]->renderPassEvent) <= int(last)) {
        passes_[nextPass_++]->Execute(context(), view.data);
    }
}

// Packs the active lights for shading and picks the one that casts shadows. Lights after the
// eighth are ignored, even as shadow casters. LightsReaching and PrepareShadow use the results, so
// this runs before both.
void Renderer::PrepareLights() {
    lights_.clear();
    const RenderSettings& settings = RenderSettings::current();
    ambient_ = glm::vec4(glm::vec3(settings.ambientColor) * settings.ambientIntensity, 1.0f);
    shadow_.active = false;
    shadow_.light = nullptr;
    for (const Light* light : Light::activeLights()) {
        if (int(lights_.size()) == kMaxLights) break;
        const Transform& t = light->transform();
        LightData d;
        glm::vec3 color = glm::vec3(light->color) * light->intensity;
        d.color = glm::vec4(color, std::max(light->range, 1e-3f));
        // No cosine reaches -2, so the value cannot collide with that of a real cone.
        d.spot = glm::vec4(0.0f, 0.0f, 1.0f, -2.0f);
        d.extra = glm::vec4(1.0f, 0.0f, 0.0f, 0.0f);
        if (light->type == LightType::Directional) {
            d.position = glm::vec4(-t.forward(), 0.0f);
        } else {
            d.position = glm::vec4(t.position(), 1.0f);
            if (light->type == LightType::Spot) {
                // The angles are full cone angles, halved for the cosines: 60 degrees outside and
                // 40 inside give about 0.866 and 0.940. Keeping the inner angle at least half a
                // degree smaller keeps the cosines apart, and the outer minimum of 1 keeps the
                // upper limit of the second clamp above zero.
                float outer = std::clamp(light->spotAngle, 1.0f, 179.0f);
                float inner = std::clamp(light->innerSpotAngle, 0.0f, outer - 0.5f);
                d.spot = glm::vec4(t.forward(), std::cos(glm::radians(outer * 0.5f)));
                d.extra.x = std::cos(glm::radians(inner * 0.5f));
                // There is a single shadow view, so the first spot light with shadows enabled
                // takes it.
                if (light->shadows && !shadow_.light) {
                    shadow_.light = light;
                    d.extra.y = 1.0f;
                }
            }
        }
        lights_.push_back(d);
    }
}

// A light adds exactly nothing beyond its range (Lighting.glsl), so a surface is lit by every
// directional light and by the others whose range sphere meets its bounds; the shader loops over
// those alone, which on a software rasterizer is most of a frame's cost.
std::uint8_t Renderer::LightsReaching(const glm::vec3& min, const glm::vec3& max) const {
    std::uint8_t reaching = 0;
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        const LightData& light = lights_[i];
        const glm::vec3 at(light.position);
        // The closest point of the box to the light; for a light inside the box it is the light's
        // own position, at distance zero. With range 5, a box starting 3 units away is reached (9
        // < 25), while one starting exactly 5 away is not.
        const glm::vec3 nearest = glm::clamp(at, min, max);
        const float range = light.color.a;
        if (light.position.w == 0.0f || glm::dot(nearest - at, nearest - at) < range * range)
            reaching |= std::uint8_t(1u << i);
    }
    return reaching;
}

// Collects the casters inside the light's cone and decides whether the existing map still fits.
// Without a shadow light the record of the last drawn map is left alone, so the map can be reused
// if the same light returns to an unchanged scene.
void Renderer::PrepareShadow() {
    casters_.clear();
    casterRuns_.clear();
    if (!shadow_.light) return;
    const Light& light = *shadow_.light;
    // The angle is clamped as in PrepareLights so that map and lit cone agree. The far distance is
    // at least 0.1, which keeps it beyond the 0.05 near plane.
    glm::mat4 projection = glm::perspective(glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f)), 1.0f,
                                            0.05f, std::max(light.range, 0.1f));
    shadow_.viewProjection = projection * ViewFrom(light.transform());
    ExtractPlanes(shadow_.viewProjection, shadow_.planes);
    for (MeshRenderer* r : MeshRenderer::activeRenderers()) {
        if (!r->castShadows) continue;
        const MeshData* mesh = r->drawData();
        if (!mesh || mesh->indices.empty()) continue;
        glm::vec3 min, max;
        r->WorldBounds(min, max);
        if (!BoxVisible(shadow_.planes, min, max)) continue;
        DrawItem& item = casters_.emplace_back();
        item.renderer = r;
        item.mesh = mesh;
        // The whole mesh is one item, whatever its sub-meshes. The material stays null for every
        // caster, so BuildRuns merges by geometry alone.
        item.firstIndex = 0;
        item.indexCount = std::uint32_t(mesh->indices.size());
        item.dynamic = r->dynamicGeometry();
        item.model = r->drawMatrix();
    }
    std::sort(casters_.begin(), casters_.end(), CasterOrder);
    BuildRuns(casters_, casterRuns_);
    // Set even when no caster was found, so the backend still gets the call that replaces an
    // outdated map.
    shadow_.active = true;
    shadow_.redraw = !ShadowMatchesLastDrawn();
    if (shadow_.redraw) RememberDrawnShadow();
}

// Comparing index by index works because CasterOrder gives the same set of casters the same order.
// The recorded renderer pointer is compared but never dereferenced, as that renderer may have been
// destroyed since.
bool Renderer::ShadowMatchesLastDrawn() const {
    if (!shadowDrawn_ || shadow_.viewProjection != drawnShadowViewProjection_) return false;
    if (casters_.size() != drawnCasters_.size()) return false;
    for (std::size_t i = 0; i < casters_.size(); ++i) {
        const DrawItem& item = casters_[i];
        const DrawnCaster& drawn = drawnCasters_[i];
        if (item.renderer != drawn.renderer || item.model != drawn.model ||
            item.renderer->geometryRevision() != drawn.revision ||
            !SameOwner(drawn.geometry, item.renderer->geometryOwner()))
            return false;
    }
    return true;
}

// Called before the drawing itself, so Render must go on to DrawShadows in the same frame whenever
// redraw is set.
void Renderer::RememberDrawnShadow() {
    shadowDrawn_ = true;
    drawnShadowViewProjection_ = shadow_.viewProjection;
    drawnCasters_.resize(casters_.size());
    for (std::size_t i = 0; i < casters_.size(); ++i) {
        const MeshRenderer& r = *casters_[i].renderer;
        drawnCasters_[i] = {&r, r.geometryOwner(), r.geometryRevision(), casters_[i].model};
    }
}

// Fills the view from the camera's current transform. The volume stack is passed by pointer, so
// the blending that Render does afterwards is visible through view.data.
void Renderer::SetUpView(Camera& camera, CameraView& view) {
    view.camera = &camera;
    view.view = ViewFrom(camera.transform());
    view.projection = camera.projectionMatrix();
    view.viewProjection = view.projection * view.view;
    view.position = camera.transform().position();
    view.forward = camera.transform().forward();
    ExtractPlanes(view.viewProjection, view.planes);
    view.width = camera.scaledPixelWidth();
    view.height = camera.scaledPixelHeight();
    CameraData& cd = view.data.cameraData;
    cd.camera = &camera;
    cd.pixelWidth = camera.pixelWidth();
    cd.pixelHeight = camera.pixelHeight();
    cd.scaledPixelWidth = view.width;
    cd.scaledPixelHeight = view.height;
    cd.postProcessEnabled = camera.renderPostProcessing;
    view.data.volumes = &camera.volumeStack();
}

// Rebuilds the opaque, transparent and highlighted lists for one camera, one item per drawable
// sub-mesh. A highlighted item is added to its normal list as well, so it is drawn both as a
// surface and for the outline.
void Renderer::Cull(const CameraView& view) {
    opaque_.clear();
    transparent_.clear();
    highlighted_.clear();
    const Camera& camera = *view.camera;
    const int outlineLayer = RenderSettings::current().outlineLayer;
    for (MeshRenderer* r : MeshRenderer::activeRenderers()) {
        const SceneObject& object = r->object();
        if (!(camera.cullingMask & LayerBit(object.layer()))) continue;
        const MeshData* mesh = r->drawData();
        if (!mesh || mesh->indices.empty()) continue;
        glm::vec3 min, max;
        r->WorldBounds(min, max);
        if (!BoxVisible(view.planes, min, max)) continue;
        const glm::mat4 model = r->drawMatrix();
        // Measured along the view direction to the centre of the bounds, and shared by all
        // sub-meshes of the renderer.
        const float depth = glm::dot((min + max) * 0.5f - view.position, view.forward);
        const bool highlighted = object.layer() == outlineLayer;
        const bool dynamic = r->dynamicGeometry();
        const std::uint8_t lights = LightsReaching(min, max);
        // A mesh without sub-meshes still gets one pass through the loop, which then covers all of
        // its indices.
        const std::size_t subMeshes = std::max<std::size_t>(1, mesh->subMeshes.size());
        for (std::size_t s = 0; s < subMeshes; ++s) {
            const Material* material = r->MaterialFor(s);
            if (!material || !material->shader()) continue;
            DrawItem item;
            item.renderer = r;
            item.mesh = mesh;
            item.material = material;
            if (mesh->subMeshes.empty()) {
                item.indexCount = std::uint32_t(mesh->indices.size());
            } else {
                item.firstIndex = mesh->subMeshes[s].firstIndex;
                item.indexCount = mesh->subMeshes[s].indexCount;
            }
            if (item.indexCount == 0) continue;
            item.queue = int(material->renderQueue());
            item.viewDepth = depth;
            item.highlighted = highlighted;
            item.dynamic = dynamic;
            item.lights = lights;
            item.model = model;
            if (item.queue >= int(RenderQueue::Transparent))
                transparent_.push_back(item);
            else
                opaque_.push_back(item);
            if (highlighted) highlighted_.push_back(item);
        }
    }
    stats_.visibleRenderers += int(opaque_.size() + transparent_.size());
    std::sort(opaque_.begin(), opaque_.end(), OpaqueOrder);
    std::sort(transparent_.begin(), transparent_.end(), TransparentOrder);
    // The outline list is grouped by geometry rather than by material or depth.
    std::sort(highlighted_.begin(), highlighted_.end(), CasterOrder);
    BuildRuns(opaque_, opaqueRuns_);
    BuildRuns(transparent_, transparentRuns_);
    BuildRuns(highlighted_, highlightedRuns_);
}

// Merges neighbours only, so the result depends on the preceding sort: meshes A, A, B, A give runs
// of 2, 1 and 1. Comparing with the head of the run is enough because its members are all equal to
// it. Light masks are combined, so 01 and 10 become 11 for the whole run.
void Renderer::BuildRuns(const std::vector<DrawItem>& items, std::vector<DrawRun>& runs) {
    runs.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        if (!runs.empty()) {
            const DrawItem& head = items[runs.back().first];
            const DrawItem& item = items[i];
            if (!item.dynamic && !head.dynamic && item.material == head.material && item.mesh == head.mesh &&
                item.firstIndex == head.firstIndex && item.indexCount == head.indexCount) {
                ++runs.back().count;
                runs.back().lights |= item.lights;
                continue;
            }
        }
        runs.push_back({i, 1, items[i].lights});
    }
}

// Sorts the particles of all systems together, far to near, because overlapping systems must blend
// in one common order.
void Renderer::CollectParticles(const CameraView& view) {
    particles_.clear();
    particleVertices_.clear();
    for (const ParticleSystem* system : ParticleSystem::ActiveSystems())
        if (system->isActiveAndEnabled() && (view.camera->cullingMask & LayerBit(system->object().layer())))
            system->AppendParticles(particles_);
    if (particles_.empty()) return;
    const glm::vec3 eye = view.position, forward = view.forward;
    std::sort(particles_.begin(), particles_.end(), [&](const RenderParticle& a, const RenderParticle& b) {
        return glm::dot(a.position - eye, forward) > glm::dot(b.position - eye, forward);
    });
    const Transform& t = view.camera->transform();
    // Half vectors make size the full edge length: a particle of size 2 reaches 1 unit to each
    // side of its centre. The camera's own axes turn the quad toward the view.
    const glm::vec3 right = t.right() * 0.5f, up = t.up() * 0.5f;
    for (const RenderParticle& p : particles_) {
        const glm::vec3 r = right * p.size, u = up * p.size;
        particleVertices_.push_back({p.position - r - u, {0.0f, 0.0f}, p.color});
        particleVertices_.push_back({p.position + r - u, {1.0f, 0.0f}, p.color});
        particleVertices_.push_back({p.position + r + u, {1.0f, 1.0f}, p.color});
        particleVertices_.push_back({p.position - r + u, {0.0f, 1.0f}, p.color});
    }
}

const std::string& Renderer::startupError() const {
    static const std::string none;
    return none;
}

void Renderer::Render() {
    stats_ = RenderStats{};
    if (!startupError().empty()) return;
    // Comes first because the bounds, draw data and geometry revisions read below depend on it.
    for (MeshRenderer* r : MeshRenderer::activeRenderers()) r->UpdateGeometry();
    PrepareLights();
    PrepareShadow();
    BeginBackendFrame();
    if (shadow_.active && shadow_.redraw) DrawShadows(shadow_, casters_, casterRuns_);

    // A copy is sorted, which leaves the Camera class's own list untouched. Lower depths are drawn
    // first.
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Depth may have changed since a camera was listed: a stable insertion sort (no allocation).
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    VolumeManager& volumes = VolumeManager::instance();
    for (Camera* camera : cameras_) {
        if (!camera->isActiveAndEnabled()) continue;
        ++stats_.cameras;
        CameraView view;
        SetUpView(*camera, view);
        // Blended and made current before the features add their passes, so these can already read
        // this camera's values.
        volumes.Update(camera->volumeStack(), camera->volumeLayerMask);
        volumes.SetCurrentStack(&camera->volumeStack());

        passes_.clear();
        nextPass_ = 0;
        for (auto& feature : features_)
            if (feature->isActive) feature->AddRenderPasses(*this, view.data);

        Cull(view);
        CollectParticles(view);
        BeginCamera(view);
        RunPassesThrough(view, RenderPassEvent::BeforeRenderingOpaques);
        DrawOpaques(view);
        RunPassesThrough(view, RenderPassEvent::BeforeRenderingSkybox);
        DrawSky(view);
        RunPassesThrough(view, RenderPassEvent::BeforeRenderingTransparents);
        DrawTransparents(view);
        if (!highlighted_.empty()) DrawOutline(view);
        SceneSent(view);
        RunPassesThrough(view, RenderPassEvent::BeforeRenderingPostProcessing);
        RunPassesThrough(view, RenderPassEvent::AfterRendering);
        EndCamera(view);
        volumes.SetCurrentStack(nullptr);
    }
    EndBackendFrame(ui_);
    if (ui_) stats_.uiCommands = int(ui_->commands.size());
    ui_ = nullptr;
}

}  // namespace ng
