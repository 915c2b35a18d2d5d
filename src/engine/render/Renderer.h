#pragma once
// The renderer: an engine module whose Render hook draws every active camera. The work that does
// not touch the GPU lives here and is shared by the backends: per camera, culling the renderers
// against the view, sorting what is visible into draw runs by state (queue, shader, material,
// mesh), collecting particle quads, blending the volume settings and ordering the passes that the
// renderer features enqueue. The `gl` backend (GlRenderer) draws the runs; the `none` backend
// (NoneRenderer) stops there, runs the passes against a context that only counts, and draws
// nothing.
//
// Frame of one camera, with the pass points between the stages:
//   shadows -> opaques -> sky -> outline of the highlight layer -> transparents and particles
//   -> post-processing -> copy to the screen; then the interface overlay over everything.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/EngineModule.h"
#include "engine/geometry/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UiDraw.h"

namespace ng {

class Camera;
class Light;
class Material;
class MeshRenderer;
struct MeshData;

struct RenderStats {
    int cameras = 0;
    int visibleRenderers = 0;  // renderer sub-meshes that passed culling, all cameras
    int drawCalls = 0;
    int passes = 0;  // shadow, sky, outline, particles, copies and effect draws
    int triangles = 0;
    int uiCommands = 0;
};

// One thing to draw: a sub-mesh of a renderer with its material.
struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const MeshData* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int queue = 0;
    float viewDepth = 0.0f;
    bool highlighted = false;
    bool dynamic = false;     // deformed geometry: never shares a run with another renderer
    std::uint8_t lights = 0;  // bit i: the frame's light i reaches the renderer's bounds
    glm::mat4 model{1.0f};
};

// Consecutive items with the same material, mesh and sub-mesh: one instanced draw, lit by the
// lights that reach any of its items.
struct DrawRun {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint8_t lights = 0;
};

struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

struct LightData {
    glm::vec4 position;  // w = 0: xyz is the direction toward the light
    glm::vec4 color;     // colour times intensity; a: range
    glm::vec4 spot;      // axis; w: cos of the outer half angle, -2 for no spot
    glm::vec4 extra;     // x: cos of the inner half angle; y: 1 for the shadow caster
};

class Renderer : public EngineModule, private CameraRenderer {
  public:
    static constexpr int kMaxLights = 8;
    static_assert(kMaxLights <= std::numeric_limits<decltype(DrawItem::lights)>::digits,
                  "a draw's lights are one bit each");

    Renderer();
    ~Renderer() override;

    // Features in order; each is created at once.
    void AddFeature(std::unique_ptr<RendererFeature> feature);
    // The renderer asset: { "features": ["DitheringRenderFeature", ...] }. Unknown names are
    // logged and skipped.
    bool LoadRendererAsset(const std::string& path);
    const std::vector<std::unique_ptr<RendererFeature>>& features() const { return features_; }

    // The interface overlay of this frame, drawn over the scene; the list must stay valid until
    // Render has run. Submit again every frame (null: no overlay).
    void SubmitUi(const UiDrawList* list) { ui_ = list; }

    const RenderStats& stats() const { return stats_; }

    // The picture of the frame just drawn (RGBA8, top row first), read from the window before
    // its buffers swap. False when the backend draws nothing.
    virtual bool CaptureFrame(Image& out);

    // Why the backend cannot draw at all (a built-in shader missing or broken), or empty. Such a
    // renderer draws nothing; the game refuses to start with it.
    virtual const std::string& startupError() const;

    void Render() final;

  protected:
    struct CameraView {
        Camera* camera = nullptr;
        glm::mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        glm::vec4 planes[6];
        int width = 0, height = 0;  // the camera target's (scaled) size
        RenderingData data;
    };

    struct ShadowView {
        bool active = false;
        // The map must be drawn this frame: the light or something casting into its range has
        // moved, changed, appeared or gone since the map was last drawn. A still frame keeps it.
        bool redraw = true;
        const Light* light = nullptr;
        glm::mat4 viewProjection{1.0f};
        glm::vec4 planes[6];
    };

    // Backend hooks, in call order within a frame.
    virtual void BeginBackendFrame() {}
    virtual void DrawShadows(const ShadowView& /*shadow*/, const std::vector<DrawItem>& /*casters*/,
                             const std::vector<DrawRun>& /*runs*/) {}
    virtual void BeginCamera(const CameraView& /*view*/) {}
    virtual void DrawOpaques(const CameraView& /*view*/) {}
    virtual void DrawSky(const CameraView& /*view*/) {}
    virtual void DrawOutline(const CameraView& /*view*/) {}
    virtual void DrawTransparents(const CameraView& /*view*/) {}
    // Every draw of the camera's scene is sent; its effects and its copy to the screen come next.
    virtual void SceneSent(const CameraView& /*view*/) {}
    virtual void EndCamera(const CameraView& /*view*/) {}
    virtual void EndBackendFrame(const UiDrawList* /*ui*/) {}
    virtual RenderContext& context() = 0;

    // What the stages draw, rebuilt per camera without allocating once warmed up.
    std::vector<DrawItem> opaque_, transparent_, highlighted_, casters_;
    std::vector<DrawRun> opaqueRuns_, transparentRuns_, highlightedRuns_, casterRuns_;
    std::vector<ParticleVertex> particleVertices_;  // four per particle, back to front
    std::vector<LightData> lights_;
    glm::vec4 ambient_{0.0f};
    ShadowView shadow_;
    RenderStats stats_;

  private:
    // What the shadow map was last drawn from, one entry per caster.
    struct DrawnCaster {
        const MeshRenderer* renderer = nullptr;
        std::weak_ptr<const void> geometry;  // the owner, not the address: a reused address differs
        std::uint64_t revision = 0;
        glm::mat4 model{1.0f};
    };

    void PrepareLights();
    std::uint8_t LightsReaching(const glm::vec3& min, const glm::vec3& max) const;
    void PrepareShadow();
    bool ShadowMatchesLastDrawn() const;
    void RememberDrawnShadow();
    void SetUpView(Camera& camera, CameraView& view);
    void Cull(const CameraView& view);
    void CollectParticles(const CameraView& view);
    // Runs the enqueued passes whose point is at or before `last`.
    void RunPassesThrough(CameraView& view, RenderPassEvent last);
    static void BuildRuns(const std::vector<DrawItem>& items, std::vector<DrawRun>& runs);

    RenderTargetId cameraColorTarget() const override { return RenderTargetId::CameraTarget(); }
    void EnqueuePass(RenderPass* pass) override;

    std::vector<std::unique_ptr<RendererFeature>> features_;
    std::vector<RenderPass*> passes_;
    std::size_t nextPass_ = 0;
    std::vector<DrawnCaster> drawnCasters_;
    glm::mat4 drawnShadowViewProjection_{1.0f};
    bool shadowDrawn_ = false;
    std::vector<Camera*> cameras_;
    std::vector<RenderParticle> particles_;
    const UiDrawList* ui_ = nullptr;
};

}  // namespace ng
