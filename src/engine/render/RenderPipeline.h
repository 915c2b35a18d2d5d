#pragma once
// The render pipeline as effect code sees it.
//
// Each camera's frame runs in fixed stages. Render passes run at named points between them;
// passes at the same point run in the order they were enqueued. Renderer features (listed by name
// in the renderer asset, content/render/Renderer.json) are created once and, for each camera and
// frame, may enqueue their passes:
//
//   class FogRenderFeature : public RendererFeature {
//       void Create() override { pass_ =
//       std::make_unique<FogPass>(RenderPassEvent::BeforeRenderingPostProcessing); } void
//       AddRenderPasses(CameraRenderer& renderer, RenderingData&) override {
//           pass_->currentTarget = renderer.cameraColorTarget();
//           renderer.EnqueuePass(pass_.get());
//       }
//   };
//
// A pass records commands into a pooled command list and hands it to the render context:
// temporary images (freed when the camera's rendering ends), global texture values, and
// full-screen copies with or without a material.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace ng {

class Camera;
class Material;
class VolumeStack;

// Points in a camera's frame, in order.
enum class RenderPassEvent {
    BeforeRendering = 0,
    BeforeRenderingShadows = 50,
    AfterRenderingShadows = 100,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingSkybox = 350,
    AfterRenderingSkybox = 400,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,  // the retro effects run here
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

// An image a command can read or write: the camera's colour target, or a temporary image by the
// id of its name.
struct RenderTargetId {
    enum class Kind : std::uint8_t { None, CameraTarget, Temporary };
    Kind kind = Kind::None;
    int nameId = -1;

    static RenderTargetId CameraTarget() { return {Kind::CameraTarget, -1}; }
    static RenderTargetId Temporary(int nameId) { return {Kind::Temporary, nameId}; }
    static RenderTargetId Temporary(std::string_view name) { return Temporary(Shader::PropertyToID(name)); }
    friend bool operator==(const RenderTargetId&, const RenderTargetId&) = default;
};

enum class ImageFormat { Default, HalfFloat };  // Default: 8-bit RGBA

struct TemporaryImageDesc {
    int width = 0;
    int height = 0;
    int depthBits = 0;  // 0: no depth buffer
    FilterMode filter = FilterMode::Point;
    ImageFormat format = ImageFormat::Default;
};

struct RenderCommand {
    enum class Type {
        GetTemporary,
        ReleaseTemporary,
        SetGlobalTexture,
        SetGlobalFloat,
        SetGlobalVector,
        Blit
    };
    Type type = Type::Blit;
    int nameId = -1;
    RenderTargetId source;
    RenderTargetId destination;
    TemporaryImageDesc image;
    const Material* material = nullptr;  // Blit: null for a plain copy
    int pass = 0;
    glm::vec4 value{0.0f};
};

class CommandList {
  public:
    explicit CommandList(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }

    void GetTemporaryImage(int nameId, const TemporaryImageDesc& desc);
    void GetTemporaryImage(int nameId, int width, int height, int depthBits = 0,
                           FilterMode filter = FilterMode::Point, ImageFormat format = ImageFormat::Default) {
        GetTemporaryImage(nameId, TemporaryImageDesc{width, height, depthBits, filter, format});
    }
    void ReleaseTemporaryImage(int nameId);
    void SetGlobalTexture(int nameId, RenderTargetId image);
    void SetGlobalFloat(int nameId, float value);
    void SetGlobalVector(int nameId, const glm::vec4& value);
    // Full-screen copy: plain, or drawn through `material`'s shader pass with the source bound
    // as "_MainTex".
    void Blit(RenderTargetId source, RenderTargetId destination);
    void Blit(RenderTargetId source, RenderTargetId destination, const Material* material, int pass = 0);

    void Clear() { commands_.clear(); }
    const std::vector<RenderCommand>& commands() const { return commands_; }

  private:
    std::string name_;
    std::vector<RenderCommand> commands_;
};

// Command lists are reused: take one, record, execute, give it back.
class CommandListPool {
  public:
    static CommandList* Get(std::string_view name);
    static void Release(CommandList* list);
};

// The backend's side: where command lists are carried out.
class RenderContext {
  public:
    virtual ~RenderContext() = default;
    virtual void ExecuteCommandList(const CommandList& list) = 0;
};

enum class DepthTextureMode : unsigned { None = 0, Depth = 1, DepthNormals = 2 };
inline DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return DepthTextureMode(unsigned(a) | unsigned(b));
}
inline DepthTextureMode& operator|=(DepthTextureMode& a, DepthTextureMode b) {
    return a = a | b;
}
inline bool HasFlag(DepthTextureMode set, DepthTextureMode flag) {
    return (unsigned(set) & unsigned(flag)) != 0;
}

struct CameraData {
    Camera* camera = nullptr;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int scaledPixelWidth = 0;  // the camera target's size (render scale applied)
    int scaledPixelHeight = 0;
    bool postProcessEnabled = false;
};

struct RenderingData {
    CameraData cameraData;
    VolumeStack* volumes = nullptr;  // the camera's blended settings
};

class RenderPass {
  public:
    explicit RenderPass(RenderPassEvent event) : renderPassEvent(event) {}
    virtual ~RenderPass() = default;
    RenderPassEvent renderPassEvent;
    virtual void Execute(RenderContext& context, RenderingData& data) = 0;
};

// What features see of the renderer, for one camera and frame.
class CameraRenderer {
  public:
    virtual ~CameraRenderer() = default;
    virtual RenderTargetId cameraColorTarget() const { return RenderTargetId::CameraTarget(); }
    virtual void EnqueuePass(RenderPass* pass) = 0;
};

class RendererFeature {
  public:
    virtual ~RendererFeature() = default;
    std::string name;
    bool isActive = true;
    virtual void Create() = 0;
    virtual void AddRenderPasses(CameraRenderer& renderer, RenderingData& data) = 0;
};

// Feature types by the name the renderer asset uses.
class RendererFeatureTypes {
  public:
    template <class T>
    static void Add(const std::string& name) {
        Insert(name, [] { return std::unique_ptr<RendererFeature>(std::make_unique<T>()); });
    }
    static std::unique_ptr<RendererFeature> Create(std::string_view name);

  private:
    static void Insert(const std::string& name, std::function<std::unique_ptr<RendererFeature>()> factory);
};

}  // namespace ng
