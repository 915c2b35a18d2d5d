/*
 * Draws the frame with OpenGL: shadows, each camera's scene, effects, outline and interface.
 * BeginBackendFrame clears the window; each camera then draws into an off-screen target between
 * BeginCamera, which uploads the frame block and clears, and EndCamera, which copies the result to
 * the window; EndBackendFrame puts the interface on top. Meshes go through DrawRuns and
 * full-screen passes through FullScreen, and both select a program with Use and feed it with
 * ApplyValues. Effects arrive as command lists that work on the camera image and a pool of
 * temporaries. The GL objects shared by these steps live in State and need the context current.
 */
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlResources.h"
#include "engine/window/Window.h"

namespace ng {
namespace {

// The counter lamp's shadows over a 5 m room, in a picture drawn at half resolution: 512 texels
// are finer than the pixels they land on, at a quarter of the memory of 1024.
constexpr int kShadowMapSize = 512;

// Mirrors the FrameData block of content/shaders/Common/Frame.glsl (std140).
struct FrameBlock {
    // Only mat4 and vec4 members: std140 lays these out without padding, so the struct can be
    // uploaded byte for byte. A vec3 or a lone float would break the match. Order and array
    // lengths must change together with the shader's block; the size is 384 bytes plus 64 for each
    // light slot.
    glm::mat4 view;
    glm::mat4 projection;
    glm::mat4 viewProjection;
    glm::mat4 inverseViewProjection;
    glm::mat4 shadowMatrix;
    glm::vec4 cameraPosition;
    glm::vec4 ambientColor;
    glm::vec4 screenParams;
    glm::vec4 clipPlanes;
    glm::vec4 lightPosition[Renderer::kMaxLights];
    glm::vec4 lightColor[Renderer::kMaxLights];
    glm::vec4 lightSpot[Renderer::kMaxLights];
    glm::vec4 lightExtra[Renderer::kMaxLights];
};

// A value set by a command list for all materials. A texture is kept as an image id and looked up
// when a program is fed, so it follows an image whose GL texture changes in between.
struct GlobalValue {
    int id = -1;
    bool isTexture = false;
    glm::vec4 value{0.0f};
    RenderTargetId image;
};

// One slot of the pool of temporary images. Releasing it only clears inUse; the GL images stay for
// the next request of the same description.
struct Temporary {
    int nameId = -1;
    bool inUse = false;
    GlTarget target;
};

float SceneTime() {
    // Without an engine, as in a tool that only renders, shader time stands at 0.
    return Engine::exists() ? Engine::current().clock().time : 0.0f;
}

// Particles and the interface both draw coloured, textured quads from a vertex and an index
// buffer; only the size of their positions differs.
template <class Vertex>
GLuint MakeQuadVertexArray(GLuint vertices, GLuint indices) {
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glEnableVertexAttribArray(kAttrPosition);
    // The component count comes from the member's size: a vec2 position gives 2 floats, a vec3
    // gives 3.
    glVertexAttribPointer(kAttrPosition, GLint(sizeof(Vertex::position) / sizeof(float)), GL_FLOAT, GL_FALSE,
                          sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kAttrUv);
    glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kAttrColor);
    glVertexAttribPointer(kAttrColor, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // The index buffer binding is part of the vertex array's state, so it must be made while the
    // array is bound. The vertex buffer was already captured by the glVertexAttribPointer calls.
    // The array is returned still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    return vao;
}

// Points the model-matrix attributes of the bound mesh at a run's instances.
void BindInstances(GLuint instanceBuffer, std::uint32_t firstInstance) {
    // GL 3.3 and ES 3.0 have no base-instance argument in their draw calls, so the attribute
    // pointers are moved to the run's first matrix instead. For instance 3, column 2 starts at 3 *
    // 64 + 2 * 16 = 224 bytes. The mesh's vertex array must be bound, since the pointers are
    // stored in it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(
            kAttrModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
            reinterpret_cast<const void*>(firstInstance * sizeof(glm::mat4) + column * sizeof(glm::vec4)));
}

}  // namespace

// Everything that needs GL types, kept out of the public header, and also the context that effects
// send their command lists to. It owns the GL names below and frees them in its destructor.
struct GlRenderer::State : RenderContext {
    State(GlRenderer& owner, bool gles, std::string programCache)
        : owner(owner), resources(gles, std::move(programCache)) {}
    ~State() override;

    GlRenderer& owner;
    GlResources resources;
    GLuint frameUbo = 0, shadowUbo = 0, instanceBuffer = 0, emptyVao = 0;
    GLuint particleVao = 0, particleVbo = 0, particleIbo = 0;
    std::size_t particleQuadCapacity = 0;
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
    GLuint shadowFbo = 0, shadowMap = 0;
    GlTarget cameraTarget;      // colour and depth of the camera being drawn
    GLuint cameraColorFbo = 0;  // the same colour alone, for copies that read the depth
    // Its depth attachment is the texture of cameraTarget, so the two have to be made and dropped
    // together.
    GlTarget mask;              // outline mask; shares the camera's depth
    glm::ivec2 screen{0};       // the window's drawable: cameras and the interface draw straight into it
    std::vector<Temporary> temporaries;
    std::vector<GlobalValue> globals;
    std::vector<glm::mat4> instances;
    // Name ids of images already reported by Blit, so an effect that fails every frame logs once
    // for each name.
    std::vector<int> reportedMissing;
    std::shared_ptr<Material> blit, sky, outlineMask, outline, shadowDepth, particle, ui;
    const CameraView* view = nullptr;
    long frame = 0;
    // Set by the first use of the interface's program, whether that is a real draw or the warm-up
    // in PrepareUiProgram.
    bool uiProgramUsed = false;
    int mainTexId = Shader::PropertyToID("_MainTex");
    int depthTexId = Shader::PropertyToID("_CameraDepthTexture");
    int outlineColorId = Shader::PropertyToID("_OutlineColor");
    int outlineWidthId = Shader::PropertyToID("_OutlineWidth");
    int coverageId = Shader::PropertyToID("_Coverage");
    int screenSizeId = Shader::PropertyToID("_ScreenSize");

    void ExecuteCommandList(const CommandList& list) override;

    void EnsureCameraTargets(int width, int height);
    void BindTarget(GLuint fbo, int width, int height);
    void BindCameraTarget() { BindTarget(cameraTarget.fbo, cameraTarget.width, cameraTarget.height); }
    void BindWindow() { BindTarget(0, screen.x, screen.y); }
    void ApplyPassState(const ShaderPass& pass);
    std::shared_ptr<Material> BuiltIn(const char* shaderName);
    std::string startupError;  // what BuiltIn found missing or broken
    const GlProgram* Use(const Material& material, int pass);
    void ApplyValues(const GlProgram& program, const Material& material, GLuint mainTexOverride);
    GLuint ResolveImage(const RenderTargetId& id);
    const GlTarget* ResolveTarget(const RenderTargetId& id);
    void UploadInstances(const std::vector<DrawItem>& items);
    void DrawRuns(const std::vector<DrawItem>& items, const std::vector<DrawRun>& runs,
                  const Material* override);
    void FullScreen(const Material& material, int pass, GLuint source);
    void Blit(const RenderCommand& c);
    // An effect copies the camera's image into a temporary and draws it straight back over the
    // whole image through its material. When that draw covers every pixel (no blending, no
    // discard), the copy is spared: the two images trade colour textures, so the temporary holds
    // what the camera drew, and the draw fills the camera's new texture. False: no trade made.
    bool TradeForCopy(const RenderCommand& copy, const RenderCommand& drawBack);
    void FillFrame(FrameBlock& block, const CameraView* camera, const glm::mat4& viewProjection);
    void DrawUi(const UiDrawList& list);
    void PrepareUiProgram();
};

GlRenderer::State::~State() {
    // The context must still be current here. Names that are still 0, such as targets of a
    // renderer that never drew a camera, are ignored by the glDelete calls.
    cameraTarget.Destroy();
    mask.Destroy();
    for (Temporary& t : temporaries) t.target.Destroy();
    GLuint buffers[] = {frameUbo, shadowUbo, instanceBuffer, particleVbo, particleIbo, uiVbo, uiIbo};
    glDeleteBuffers(GLsizei(std::size(buffers)), buffers);
    GLuint arrays[] = {emptyVao, particleVao, uiVao};
    glDeleteVertexArrays(GLsizei(std::size(arrays)), arrays);
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteFramebuffers(1, &cameraColorFbo);
    glDeleteTextures(1, &shadowMap);
}

GlRenderer::GlRenderer(Window& window, std::string programCache)
    : gl_(std::make_unique<State>(*this, window.isGles(), std::move(programCache))), window_(window) {
    // The context must be current before this constructor runs. The order inside matters too: the
    // buffers exist before the vertex arrays that record them.
    State& s = *gl_;
    GLuint buffers[7];
    glGenBuffers(7, buffers);
    s.frameUbo = buffers[0];
    s.shadowUbo = buffers[1];
    s.instanceBuffer = buffers[2];
    s.particleVbo = buffers[3];
    s.particleIbo = buffers[4];
    s.uiVbo = buffers[5];
    s.uiIbo = buffers[6];
    // Both blocks get their full size once and are only overwritten afterwards. The shadow pass
    // has its own, so filling it does not touch the camera's.
    for (GLuint ubo : {s.frameUbo, s.shadowUbo}) {
        glBindBuffer(GL_UNIFORM_BUFFER, ubo);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    }
    glGenVertexArrays(1, &s.emptyVao);

    s.particleVao = MakeQuadVertexArray<ParticleVertex>(s.particleVbo, s.particleIbo);
    s.uiVao = MakeQuadVertexArray<UiVertex>(s.uiVbo, s.uiIbo);
    // Unbound so that a later index buffer binding does not end up in the interface's vertex
    // array.
    glBindVertexArray(0);

    // Attributes a mesh does not have read these constants.
    glVertexAttrib4f(kAttrNormal, 0.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kAttrUv, 0.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kAttrColor, 1.0f, 1.0f, 1.0f, 1.0f);
    // The four constants are the columns of an identity matrix: geometry drawn without instance
    // matrices stays where its vertices are.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttrib4f(kAttrModel + c, c == 0 ? 1.0f : 0.0f, c == 1 ? 1.0f : 0.0f, c == 2 ? 1.0f : 0.0f,
                         c == 3 ? 1.0f : 0.0f);

    s.shadowMap = MakeTexture(kShadowMapSize, kShadowMapSize, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT,
                              GL_UNSIGNED_INT, nullptr, FilterMode::Bilinear, WrapMode::Clamp);
    // These act on the shadow texture, still bound from its creation. Sampling then returns the
    // result of a comparison: lit where the reference depth is no greater than the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowMap, 0);
    // This framebuffer has depth alone, so colour drawing and reading are turned off; desktop GL
    // 3.3 would otherwise treat it as incomplete.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // An empty shadow map (everything lit) until a light casts into it.
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Our view matrices mirror z (Camera.h), so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);

    s.blit = s.BuiltIn("Engine/Blit");
    s.sky = s.BuiltIn("Sky");
    s.outlineMask = s.BuiltIn("Engine/OutlineMask");
    s.outline = s.BuiltIn("Engine/Outline");
    s.shadowDepth = s.BuiltIn("Engine/ShadowDepth");
    s.particle = s.BuiltIn("Particle");
    s.ui = s.BuiltIn("Engine/Ui");
}

const std::string& GlRenderer::startupError() const {
    // Empty when every built-in material was made. Otherwise at least one of them is null;
    // EndCamera and Blit use the copy material without a test, so no frame should be drawn then.
    return gl_->startupError;
}

// The renderer's own shaders, each pass built at once: without them nothing can be drawn, so a
// missing or broken one is found at start-up, not as a crash in the first frame.
std::shared_ptr<Material> GlRenderer::State::BuiltIn(const char* shaderName) {
    std::string error;
    auto material = Material::Create(shaderName, &error);
    // Stops at the first pass that fails. The failures of several shaders are joined with "; " in
    // startupError, so one start shows them all.
    if (material)
        for (std::size_t pass = 0; pass < material->shader()->passes().size() && error.empty(); ++pass)
            if (!resources.Program(*material->shader(), pass, material->shader()))
                error = "pass " + std::to_string(pass) + " does not build";
    if (error.empty()) return material;
    if (!startupError.empty()) startupError += "; ";
    startupError += std::string("built-in shader ") + shaderName + ": " + error;
    return nullptr;
}

// Defined here because State is complete only in this file, and destroying the pointer to it needs
// the full type.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::CheckShader(const Shader& shader, std::string& error) {
    for (std::size_t i = 0; i < shader.passes().size(); ++i) {
        // A throwaway program for each pass, built without the cache, so the driver really
        // compiles the source. Nothing the renderer draws with is touched except which program is
        // in use.
        GlProgram program;
        if (!program.Build(shader.passes()[i], !epoxy_is_desktop_gl(), nullptr, error)) {
            error = shader.name() + " pass " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    return true;
}

RenderContext& GlRenderer::context() {
    return *gl_;
}

void GlRenderer::State::BindTarget(GLuint fbo, int width, int height) {
    // Framebuffer and viewport are set together: GL keeps the viewport across framebuffer changes,
    // and the shadow map, camera and window differ in size.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width, height);
}

void GlRenderer::State::EnsureCameraTargets(int width, int height) {
    // The usual case, as long as consecutive cameras have the same size. Two cameras of different
    // sizes in one frame rebuild the targets at each change.
    if (cameraTarget.fbo && cameraTarget.width == width && cameraTarget.height == height) return;
    cameraTarget.Destroy();
    mask.Destroy();
    if (cameraColorFbo) glDeleteFramebuffers(1, &cameraColorFbo);
    cameraTarget.Create({width, height, 24, FilterMode::Point, ImageFormat::Default}, true);
    glGenFramebuffers(1, &cameraColorFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, cameraColorFbo);
    // The same colour texture as in cameraTarget.fbo but no depth attached, so a pass drawing here
    // may sample the camera's depth without reading what it is attached to.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cameraTarget.color, 0);

    mask.width = width;
    mask.height = height;
    mask.color = MakeTexture(width, height, GL_R8, GL_RED, GL_UNSIGNED_BYTE, nullptr, FilterMode::Point,
                             WrapMode::Clamp);
    glGenFramebuffers(1, &mask.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, mask.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mask.color, 0);
    // With the scene's own depth attached, highlighted objects can be tested against what stands
    // in front of them. mask.depth is not set, as the texture belongs to cameraTarget.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, cameraTarget.depth, 0);
}

void GlRenderer::State::ApplyPassState(const ShaderPass& pass) {
    if (pass.blend == BlendMode::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target gathers coverage: 0.5 drawn over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75. With the colour factors it would be 0.25 + 0.25 = 0.5. The other
        // branch adds the source, scaled by its alpha, to what is there.
        if (pass.blend == BlendMode::Alpha)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    // GL writes no depth while the depth test is disabled, so a pass that always passes but writes
    // depth keeps the test on with GL_ALWAYS.
    if (pass.zTest == DepthTest::Always && !pass.zWrite) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(pass.zTest == DepthTest::Less        ? GL_LESS
                    : pass.zTest == DepthTest::LessEqual ? GL_LEQUAL
                                                         : GL_ALWAYS);
    }
    // This mask also limits glClear, which is why the code that clears depth turns it on again
    // first.
    glDepthMask(pass.zWrite ? GL_TRUE : GL_FALSE);
    if (pass.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(pass.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

const GlProgram* GlRenderer::State::Use(const Material& material, int pass) {
    const Shader* shader = material.shader().get();
    // Null tells the caller to skip the draw: no shader, no such pass, or a program that could not
    // be had. On success the program is in use and the pass's blend, depth and cull state is set,
    // so a caller that wants a different state must change it after this call.
    if (!shader || pass < 0) return nullptr;
    const GlProgram* program = resources.Program(*shader, std::size_t(pass), material.shader());
    if (!program) return nullptr;
    glUseProgram(program->id());
    ApplyPassState(shader->passes()[std::size_t(pass)]);
    return program;
}

GLuint GlRenderer::State::ResolveImage(const RenderTargetId& id) {
    // 0 for an image that does not exist at the moment; ApplyValues then falls back to a default
    // texture.
    if (const GlTarget* t = ResolveTarget(id)) return t->color;
    return 0;
}

const GlTarget* GlRenderer::State::ResolveTarget(const RenderTargetId& id) {
    // The pointer leads into State, for a temporary into the pool's vector, so it must not be kept
    // across a GetTemporary command that may grow the vector.
    if (id.kind == RenderTargetId::Kind::CameraTarget) return cameraTarget.fbo ? &cameraTarget : nullptr;
    if (id.kind == RenderTargetId::Kind::Temporary)
        for (const Temporary& t : temporaries)
            if (t.inUse && t.nameId == id.nameId) return &t.target;
    return nullptr;
}

void GlRenderer::State::ApplyValues(const GlProgram& program, const Material& material,
                                    GLuint mainTexOverride) {
    const Shader& shader = *material.shader();
    for (const GlUniform& u : program.uniforms()) {
        // A number is taken from the material first, then from a global, then from the shader's
        // declared default. With none of them the uniform keeps what the program holds.
        const Material::Value* value = material.FindValue(u.propertyId);
        const GlobalValue* global = nullptr;
        for (const GlobalValue& g : globals)
            if (g.id == u.propertyId) global = &g;
        const ShaderProperty* property = shader.FindProperty(u.propertyId);

        if (u.textureUnit >= 0) {
            GLuint texture = 0;
            // The texture order: the caller's image for _MainTex, the material's own, a global,
            // the camera's depth for _CameraDepthTexture, and last the default. A material value
            // without a texture counts as not set and falls through.
            if (mainTexOverride && u.propertyId == mainTexId)
                texture = mainTexOverride;
            else if (value && value->texture)
                texture = resources.TextureOf(*value->texture, value->texture);
            else if (global && global->isTexture)
                texture = ResolveImage(global->image);
            else if (u.propertyId == depthTexId && cameraTarget.depth)
                texture = cameraTarget.depth;
            // Some texture is bound to the unit in every case, so a sampler never reads what the
            // previous material left there.
            if (!texture) texture = resources.DefaultTexture(property ? property->defaultTexture : "white");
            glActiveTexture(GLenum(GL_TEXTURE0 + u.textureUnit));
            glBindTexture(GL_TEXTURE_2D, texture);
            continue;
        }
        glm::vec4 v;
        if (value)
            v = value->number;
        else if (global && !global->isTexture)
            v = global->value;
        else if (property)
            v = property->defaultValue;
        else
            continue;
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, v.x, v.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, v.x, v.y, v.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, v.x, v.y, v.z, v.w);
                break;
            case GL_INT:
            case GL_BOOL:
                // Numbers are stored as floats; rounding keeps 2.9999 from becoming 2.
                glUniform1i(u.location, int(std::lround(v.x)));
                break;
            default:
                break;
        }
    }
    // Unit 0 is left active, so that a later glBindTexture elsewhere does not replace the shadow
    // map or a material's texture on another unit.
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::State::UploadInstances(const std::vector<DrawItem>& items) {
    // The matrices keep the order of the items, so a run's first index is both its item and its
    // first instance. The buffer's storage is replaced as a whole each time, which lets the driver
    // leave earlier draws their old contents instead of waiting for them.
    instances.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) instances[i] = items[i].model;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(glm::mat4)), instances.data(),
                 GL_STREAM_DRAW);
}

void GlRenderer::State::DrawRuns(const std::vector<DrawItem>& items, const std::vector<DrawRun>& runs,
                                 const Material* override) {
    // Draws each run as one instanced call, using pass 0 of the override for everything or of each
    // item's own material. Items of a run share the mesh and material of its first item. The
    // caller binds the target beforehand.
    if (runs.empty()) return;
    UploadInstances(items);
    const GlProgram* program = nullptr;
    const Shader* lastShader = nullptr;
    const Material* lastMaterial = nullptr;
    if (override) {
        program = Use(*override, 0);
        if (!program) return;
        ApplyValues(*program, *override, 0);
    }
    for (const DrawRun& run : runs) {
        const DrawItem& item = items[run.first];
        if (!override) {
            const Material& material = *item.material;
            // Programs change with the shader and values with the material, so runs sorted by both
            // switch least. An unsorted list draws the same, only with more switches.
            if (material.shader().get() != lastShader) {
                lastShader = material.shader().get();
                program = Use(material, 0);
                lastMaterial = nullptr;
            }
            // lastShader is already set, so neighbouring runs of a shader without a program are
            // skipped without asking for it again.
            if (!program) continue;
            if (&material != lastMaterial) {
                ApplyValues(*program, material, 0);
                lastMaterial = &material;
            }
        }
        GlMesh& mesh = resources.Mesh(*item.mesh, item.renderer->geometryOwner(),
                                      item.renderer->geometryRevision(), instanceBuffer);
        glBindVertexArray(mesh.vao);
        // Per run, since neighbouring runs of one material may be lit by different lights. The
        // program itself skips a set it already holds.
        program->SetDrawLights(run.lights);
        BindInstances(instanceBuffer, run.first);
        glDrawElementsInstanced(
            GL_TRIANGLES, GLsizei(item.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(std::size_t(item.firstIndex) * sizeof(std::uint32_t)),
            GLsizei(run.count));
        ++owner.stats_.drawCalls;
        // 300 indices drawn 4 times count as 300 / 3 * 4 = 400 triangles.
        owner.stats_.triangles += int(item.indexCount / 3 * run.count);
    }
    glBindVertexArray(0);
}

void GlRenderer::State::FullScreen(const Material& material, int pass, GLuint source) {
    const GlProgram* program = Use(material, pass);
    if (!program) return;
    ApplyValues(*program, material, source);
    // Three vertices without attribute arrays: the vertex stage can tell them apart only by
    // gl_VertexID. A core profile still requires a vertex array to be bound, hence the empty one.
    // The caller chooses the target first.
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++owner.stats_.drawCalls;
    ++owner.stats_.passes;
}

void GlRenderer::State::Blit(const RenderCommand& c) {
    const GlTarget* source = ResolveTarget(c.source);
    const GlTarget* destination = ResolveTarget(c.destination);
    // A missing image drops the copy, not the frame, and is logged once per name.
    auto report = [&](int nameId, const char* what) {
        if (std::find(reportedMissing.begin(), reportedMissing.end(), nameId) != reportedMissing.end())
            return;
        reportedMissing.push_back(nameId);
        Log::Error(std::string("Copy ") + what +
                   " an image that does not exist: " + Shader::PropertyName(nameId));
    };
    if (!source) return report(c.source.nameId, "from");
    if (!destination) return report(c.destination.nameId, "into");
    // Copying an image onto itself changes nothing. Through a material it would sample the texture
    // being drawn to, which GL leaves undefined, so it is refused.
    if (source == destination) {
        if (c.material) Log::Error("A copy through a material cannot read and write the same image.");
        return;
    }
    // Drawing into the camera image goes through the framebuffer without depth, so the material
    // may read _CameraDepthTexture.
    GLuint fbo = destination == &cameraTarget ? cameraColorFbo : destination->fbo;
    BindTarget(fbo, destination->width, destination->height);
    FullScreen(c.material ? *c.material : *blit, c.material ? c.pass : 0, source->color);
}

bool GlRenderer::State::TradeForCopy(const RenderCommand& copy, const RenderCommand& drawBack) {
    // First the shape of the pair is checked: a plain copy from the camera into a temporary, then
    // a material pass from that same temporary back to the camera.
    if (copy.type != RenderCommand::Type::Blit || copy.material ||
        copy.source.kind != RenderTargetId::Kind::CameraTarget ||
        copy.destination.kind != RenderTargetId::Kind::Temporary)
        return false;
    if (drawBack.type != RenderCommand::Type::Blit || !drawBack.material ||
        drawBack.source != copy.destination || drawBack.destination != copy.source)
        return false;
    const Shader* shader = drawBack.material->shader().get();
    if (!shader || drawBack.pass < 0 || std::size_t(drawBack.pass) >= shader->passes().size()) return false;
    const ShaderPass& pass = shader->passes()[std::size_t(drawBack.pass)];
    // A blended or discarding pass would let the camera's old pixels show. After the trade its
    // texture holds the temporary's stale contents, so such a pass needs the real copy.
    if (pass.blend != BlendMode::Off || pass.discards) return false;
    Temporary* temporary = nullptr;
    for (Temporary& t : temporaries)
        if (t.inUse && t.nameId == copy.destination.nameId) temporary = &t;
    if (!temporary || !cameraTarget.fbo) return false;
    const TemporaryImageDesc& a = temporary->target.desc;
    const TemporaryImageDesc& b = cameraTarget.desc;
    // Each texture takes the other's place for good, so size, filter and format must agree. Depth
    // does not matter: only the colour textures change hands.
    if (temporary->target.width != cameraTarget.width || temporary->target.height != cameraTarget.height ||
        a.filter != b.filter || a.format != b.format)
        return false;
    // Three framebuffers name these textures: the temporary's, the camera's, and the camera's
    // without depth. Each is pointed at its new texture; one left out would go on drawing into the
    // other image.
    std::swap(temporary->target.color, cameraTarget.color);
    glBindFramebuffer(GL_FRAMEBUFFER, temporary->target.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, temporary->target.color, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, cameraTarget.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cameraTarget.color, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, cameraColorFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cameraTarget.color, 0);
    // The temporary now holds the scene and is the source here, while the camera's new texture is
    // filled completely.
    Blit(drawBack);
    return true;
}

void GlRenderer::State::ExecuteCommandList(const CommandList& list) {
    const std::vector<RenderCommand>& commands = list.commands();
    // Walked by index because a blit may take the command after it along.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const RenderCommand& c = commands[i];
        switch (c.type) {
            case RenderCommand::Type::GetTemporary: {
                // Asking for a name again gives up the image it had, so no two slots in use carry
                // the same name. The freed slot may be picked again just below, with its old
                // contents: a temporary is not cleared.
                for (Temporary& t : temporaries)
                    if (t.inUse && t.nameId == c.nameId) t.inUse = false;
                Temporary* slot = nullptr;
                for (Temporary& t : temporaries) {
                    const TemporaryImageDesc& d = t.target.desc;
                    // Every part of the description must match, depth bits included. A request
                    // that finds no free match adds a slot, so the pool settles at the most that
                    // were in use at once.
                    if (!t.inUse && d.width == c.image.width && d.height == c.image.height &&
                        d.depthBits == c.image.depthBits && d.filter == c.image.filter &&
                        d.format == c.image.format) {
                        slot = &t;
                        break;
                    }
                }
                if (!slot) {
                    slot = &temporaries.emplace_back();
                    slot->target.Create(c.image, false);
                }
                slot->inUse = true;
                slot->nameId = c.nameId;
                break;
            }
            case RenderCommand::Type::ReleaseTemporary:
                for (Temporary& t : temporaries)
                    if (t.inUse && t.nameId == c.nameId) t.inUse = false;
                break;
            case RenderCommand::Type::SetGlobalTexture:
            case RenderCommand::Type::SetGlobalFloat:
            case RenderCommand::Type::SetGlobalVector: {
                GlobalValue* g = nullptr;
                for (GlobalValue& existing : globals)
                    if (existing.id == c.nameId) g = &existing;
                // One entry for each id: a later command overwrites the earlier one, even when a
                // number replaces a texture.
                if (!g) g = &globals.emplace_back();
                g->id = c.nameId;
                g->isTexture = c.type == RenderCommand::Type::SetGlobalTexture;
                g->image = c.source;
                g->value = c.value;
                break;
            }
            case RenderCommand::Type::Blit:
                // The next command is looked at to see whether the two can be done as a trade; if
                // so both are finished, and the second is stepped over.
                if (i + 1 < commands.size() && TradeForCopy(c, commands[i + 1]))
                    ++i;
                else
                    Blit(c);
                break;
        }
    }
}

void GlRenderer::State::FillFrame(FrameBlock& b, const CameraView* camera, const glm::mat4& viewProjection) {
    // What is not filled in reads as zero: the unused light slots, and the camera's fields in the
    // shadow pass, which has no camera.
    std::memset(&b, 0, sizeof(b));
    b.viewProjection = viewProjection;
    b.inverseViewProjection = glm::inverse(viewProjection);
    if (camera) {
        b.view = camera->view;
        b.projection = camera->projection;
        // The fourth component carries the scene time.
        b.cameraPosition = glm::vec4(camera->position, SceneTime());
        // Size and its reciprocals: a 1280 by 720 camera gives 1280, 720, 1/1280 and 1/720, so a
        // shader can step by one pixel without dividing.
        b.screenParams = glm::vec4(float(camera->width), float(camera->height), 1.0f / float(camera->width),
                                   1.0f / float(camera->height));
        b.clipPlanes = glm::vec4(camera->camera->nearClipPlane, camera->camera->farClipPlane, 0.0f, 0.0f);
    }
    // Takes clip space (-1..1) to texture space (0..1) by halving, then adding a half: -1 becomes
    // 0 and 1 becomes 1. The depth is moved the same way, to match what the shadow map stores.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    b.shadowMatrix = bias * owner.shadow_.viewProjection;
    b.ambientColor = owner.ambient_;
    // lights_ must hold no more than Renderer::kMaxLights entries, the length of the block's
    // arrays.
    for (std::size_t i = 0; i < owner.lights_.size(); ++i) {
        const LightData& l = owner.lights_[i];
        b.lightPosition[i] = l.position;
        b.lightColor[i] = l.color;
        b.lightSpot[i] = l.spot;
        // Only the camera frames read the shadow map; the shadow pass itself has none yet.
        b.lightExtra[i] = camera && owner.shadow_.active ? l.extra : glm::vec4(l.extra.x, 0.0f, 0.0f, 0.0f);
    }
}

void GlRenderer::BeginBackendFrame() {
    State& s = *gl_;
    ++s.frame;
    s.screen = window_.drawableSize();
    // Cleared first: that spares a tiled GPU reloading the old contents, and on the software
    // rasterizer the first draw into a window not cleared that frame is slow.
    s.BindWindow();
    // glClear respects the scissor rectangle, so one still enabled would leave part of the window
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::DrawShadows(const ShadowView& shadow, const std::vector<DrawItem>& casters,
                             const std::vector<DrawRun>& runs) {
    State& s = *gl_;
    FrameBlock block;
    // The light's matrix takes the camera's place in the same block layout. The block stays bound
    // to the shared binding point until BeginCamera binds the camera's, so the shadows must be
    // drawn before the camera begins.
    s.FillFrame(block, nullptr, shadow.viewProjection);
    glBindBuffer(GL_UNIFORM_BUFFER, s.shadowUbo);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(block), &block);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, s.shadowUbo);
    s.BindTarget(s.shadowFbo, kShadowMapSize, kShadowMapSize);
    // An earlier pass may have turned depth writes off, and the clear would then do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on slanted surfaces, so that a lit surface
    // does not shadow itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    if (s.shadowDepth) {
        // Both faces: thin props (planes, cards) must cast too.
        const GlProgram* program = s.Use(*s.shadowDepth, 0);
        if (program) {
            // This has to follow Use, which sets culling as the pass asks.
            glDisable(GL_CULL_FACE);
            s.UploadInstances(casters);
            for (const DrawRun& run : runs) {
                const DrawItem& item = casters[run.first];
                GlMesh& mesh = s.resources.Mesh(*item.mesh, item.renderer->geometryOwner(),
                                                item.renderer->geometryRevision(), s.instanceBuffer);
                glBindVertexArray(mesh.vao);
                BindInstances(s.instanceBuffer, run.first);
                glDrawElementsInstanced(GL_TRIANGLES, GLsizei(item.indexCount), GL_UNSIGNED_INT, nullptr,
                                        GLsizei(run.count));
                ++stats_.drawCalls;
            }
            glBindVertexArray(0);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats_.passes;
}

void GlRenderer::BeginCamera(const CameraView& view) {
    State& s = *gl_;
    s.view = &view;
    // Globals last for one camera: what an effect set for the previous one must not reach this
    // one's materials.
    s.globals.clear();
    s.EnsureCameraTargets(view.width, view.height);
    Camera& camera = *view.camera;

    FrameBlock block;
    s.FillFrame(block, &view, view.viewProjection);
    glBindBuffer(GL_UNIFORM_BUFFER, s.frameUbo);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(block), &block);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, s.frameUbo);
    // Bound once here for all of the camera's draws; material textures use lower units and leave
    // this one alone.
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    glActiveTexture(GL_TEXTURE0);

    if (camera.clearFlags == CameraClearFlags::DepthOnly || camera.clearFlags == CameraClearFlags::Nothing) {
        // Draw over what the earlier cameras left on the screen. A framebuffer blit, as the
        // window may have no alpha (a copy into the RGBA target would then fail on GLES) and a
        // camera's scaled size may differ from the window's.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.cameraColorFbo);
        glBlitFramebuffer(0, 0, s.screen.x, s.screen.y, 0, 0, s.cameraTarget.width, s.cameraTarget.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    s.BindCameraTarget();
    glDepthMask(GL_TRUE);
    // Nothing keeps both depth and colour, DepthOnly clears depth, and Skybox and SolidColor clear
    // both. For Skybox the background colour is what remains if no sky can be drawn.
    GLbitfield clear = 0;
    if (camera.clearFlags != CameraClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (clear) glClear(clear);
}

void GlRenderer::DrawOpaques(const CameraView&) {
    State& s = *gl_;
    s.BindCameraTarget();
    s.DrawRuns(opaque_, opaqueRuns_, nullptr);
}

void GlRenderer::DrawSky(const CameraView& view) {
    State& s = *gl_;
    if (view.camera->clearFlags != CameraClearFlags::Skybox) return;
    // The scene's own skybox is preferred to the built-in sky. If neither exists, the cleared
    // background stays.
    const Material* sky = RenderSettings::current().skybox.get();
    if (!sky) sky = s.sky.get();
    if (!sky) return;
    s.BindCameraTarget();
    s.FullScreen(*sky, 0, 0);
}

void GlRenderer::DrawTransparents(const CameraView&) {
    // Needs the opaque scene's depth in the camera target. The particles are drawn after all
    // transparent meshes, in one call, whatever their distance.
    State& s = *gl_;
    s.BindCameraTarget();
    s.DrawRuns(transparent_, transparentRuns_, nullptr);
    if (particleVertices_.empty() || !s.particle) return;
    // Four vertices make one quad.
    const std::size_t quads = particleVertices_.size() / 4;
    // Bound before the index upload, since GL_ELEMENT_ARRAY_BUFFER refers to the bound vertex
    // array's index buffer.
    glBindVertexArray(s.particleVao);
    if (quads > s.particleQuadCapacity) {
        // The indices are the same for every frame, so they are rebuilt only when more quads are
        // needed, and at least doubled: with room for 10, an 11th quad makes room for 20.
        s.particleQuadCapacity = std::max(quads, s.particleQuadCapacity * 2);
        std::vector<std::uint32_t> indices(s.particleQuadCapacity * 6);
        for (std::uint32_t q = 0; q < s.particleQuadCapacity; ++q) {
            // Two triangles share the diagonal from the first to the third corner. Quad 1 starts
            // at vertex 4 and index 6 and gets 4, 5, 6 and 4, 6, 7.
            const std::uint32_t v = q * 4, i = q * 6;
            indices[i] = v;
            indices[i + 1] = v + 1;
            indices[i + 2] = v + 2;
            indices[i + 3] = v;
            indices[i + 4] = v + 2;
            indices[i + 5] = v + 3;
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, s.particleVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleVertices_.size() * sizeof(ParticleVertex)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    const GlProgram* program = s.Use(*s.particle, 0);
    if (program) {
        s.ApplyValues(*program, *s.particle, 0);
        glBindVertexArray(s.particleVao);
        glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        ++stats_.passes;
        stats_.triangles += int(quads * 2);
    }
    glBindVertexArray(0);
}

void GlRenderer::DrawOutline(const CameraView& view) {
    State& s = *gl_;
    // An empty mask paints nothing: no mask, no full-screen pass.
    if (!s.outlineMask || !s.outline || highlighted_.empty()) return;
    const RenderSettings& settings = RenderSettings::current();
    s.BindTarget(s.mask.fbo, s.mask.width, s.mask.height);
    // Only the colour is cleared: the depth attached to the mask is the scene's and is still
    // needed.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    s.DrawRuns(highlighted_, highlightedRuns_, s.outlineMask.get());
    ++stats_.passes;
    s.outline->SetColor(s.outlineColorId, settings.outlineColor);
    s.outline->SetFloat(s.outlineWidthId,
                        std::max(1.0f, settings.outlineWidth * float(view.height) / 720.0f));
    s.BindTarget(s.cameraColorFbo, s.cameraTarget.width, s.cameraTarget.height);
    // The outline reads the mask as its _MainTex and is drawn over the camera image.
    s.FullScreen(*s.outline, 0, s.mask.color);
}

void GlRenderer::SceneSent(const CameraView&) {
    State& s = *gl_;
    // Tried once at most in the renderer's life, and not at all when the interface was drawn
    // before.
    if (!s.uiProgramUsed) s.PrepareUiProgram();
}

void GlRenderer::EndCamera(const CameraView&) {
    State& s = *gl_;
    // The next camera may take over the images of this one's effects, even those an effect did not
    // release.
    for (Temporary& t : s.temporaries) t.inUse = false;
    s.BindWindow();
    // Scales the camera image to the window, as their sizes may differ. A later camera that does
    // not clear colour picks its background up from there.
    s.FullScreen(*s.blit, 0, s.cameraTarget.color);
    s.view = nullptr;
}

// The software rasterizer compiles a program's triangle set-up on its first draw, some 4 ms on
// this thread. The effects that follow the scene wait for the rasterizer's threads to finish
// drawing it, so the interface's program is drawn once first, a triangle that covers no pixel,
// and its compile fills that wait instead of adding to the first frame. A no-op on a GPU.
void GlRenderer::State::PrepareUiProgram() {
    // Set before the attempt, so a program that is missing is not asked for again every frame.
    uiProgramUsed = true;
    const GlProgram* program = ui ? Use(*ui, 0) : nullptr;
    if (!program) return;
    ApplyValues(*program, *ui, 0);
    BindWindow();  // which also sends the camera's scene to the rasterizer's threads
    // All three vertices are zero, so the triangle has no area wherever the shader puts it.
    const UiVertex nothing[3]{};
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The steps after this one expect the camera's target, not the window.
    BindCameraTarget();
}

void GlRenderer::State::DrawUi(const UiDrawList& list) {
    if (!ui || list.commands.empty()) return;
    const GlProgram* program = Use(*ui, 0);
    if (!program) return;
    uiProgramUsed = true;
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    // Goes to uiIbo, the index buffer recorded in the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    ui->SetVector(screenSizeId, glm::vec4(float(screen.x), float(screen.y), 0.0f, 0.0f));
    const GlUniform* mainTex = program->Find(mainTexId);
    for (const UiDrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        // Tells the shader whether the texture has a single channel (R8) or full colour. The value
        // sits in the material, so it must be set before ApplyValues sends it.
        ui->SetInt(coverageId, c.texture && c.texture->format == Image::Format::R8 ? 1 : 0);
        ApplyValues(*program, *ui, 0);
        // The command's texture is bound after ApplyValues, which has just bound the material's
        // own choice to the same unit. A command without a texture gets plain white, leaving its
        // vertex colours as they are.
        if (mainTex) {
            glActiveTexture(GLenum(GL_TEXTURE0 + mainTex->textureUnit));
            glBindTexture(GL_TEXTURE_2D, c.texture ? resources.TextureOf(*c.texture, frame)
                                                   : resources.DefaultTexture("white"));
            glActiveTexture(GL_TEXTURE0);
        }
        glBindVertexArray(uiVao);
        if (c.clip.z > 0 && c.clip.w > 0) {
            glEnable(GL_SCISSOR_TEST);
            // Clip rectangles count from the top, GL's scissor from the bottom. In a window 720
            // high, a clip at y 100 with height 50 starts at 720 - 150 = 570. A rectangle without
            // width or height means no clipping.
            glScissor(c.clip.x, screen.y - (c.clip.y + c.clip.w), c.clip.z, c.clip.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(c.firstIndex) * sizeof(std::uint32_t)));
        ++owner.stats_.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlRenderer::EndBackendFrame(const UiDrawList* ui) {
    State& s = *gl_;
    // Bound again even without an interface, so the frame ends on the window's framebuffer.
    s.BindWindow();
    if (ui) s.DrawUi(*ui);
    // Unused resources are looked for once in 60 frames rather than in each one.
    if (s.frame % 60 == 0) s.resources.Collect(s.frame);
}

bool GlRenderer::CaptureFrame(Image& out) {
    State& s = *gl_;
    // Before the first frame there is no picture and no known window size.
    if (s.frame == 0) return false;
    out.width = s.screen.x;
    out.height = s.screen.y;
    out.format = Image::Format::RGBA8;
    out.pixels.resize(std::size_t(out.width) * out.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows are packed without padding, as the image expects them.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom-up; images are top row first.
    const std::size_t row = std::size_t(out.width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends towards the middle: with 5 rows, 0 with 4 and 1 with 3, while row
    // 2 stays.
    for (int y = 0; y < out.height / 2; ++y) {
        std::uint8_t* a = &out.pixels[std::size_t(y) * row];
        std::uint8_t* b = &out.pixels[std::size_t(out.height - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // Marks the pixels as changed for whoever compares revisions.
    ++out.revision;
    return true;
}

}  // namespace ng
