#pragma once
// GPU copies of what the CPU side describes: meshes, textures, shader programs and render
// targets. Caches are keyed by address and watch an owner (a weak pointer), so a freed asset
// whose address is reused is never mistaken for the old one. Internal to the OpenGL renderer.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry/Image.h"
#include "engine/geometry/MeshData.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"

namespace ng {

// A new 2D texture bound to GL_TEXTURE_2D, filled from `pixels` (may be null) with the given
// sampling.
GLuint MakeTexture(int width, int height, GLenum internalFormat, GLenum format, GLenum type,
                   const void* pixels, FilterMode filter, WrapMode wrap);

struct GlMesh {
    GLuint vao = 0;
    GLuint buffers[5] = {};  // positions, normals, uvs, colours, indices
    std::uint64_t revision = 0;
    std::weak_ptr<const void> owner;
};

struct GlTexture {
    GLuint id = 0;
    std::uint64_t revision = 0;
    int width = 0, height = 0;
    long lastUsedFrame = 0;
    std::weak_ptr<const void> owner;
};

struct GlTarget {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;  // a depth texture, when the target has one
    int width = 0, height = 0;
    TemporaryImageDesc desc;

    void Create(const TemporaryImageDesc& d, bool depthTexture);
    void Destroy();
};

class GlResources {
  public:
    // Linked programs are kept in `programCache` between runs (GlProgramCache; empty: not kept).
    GlResources(bool gles, std::string programCache) : gles_(gles), programCache_(std::move(programCache)) {}
    ~GlResources();

    // The VAO of a mesh, uploaded (again) when new or when its revision changed. The model
    // matrix attributes read the bound instance buffer; the renderer points them per draw.
    GlMesh& Mesh(const MeshData& data, const std::shared_ptr<const void>& owner, std::uint64_t revision,
                 GLuint instanceBuffer);
    GLuint TextureOf(const Texture& texture, const std::shared_ptr<const void>& owner);
    GLuint TextureOf(const Image& image, long frame);  // interface images: no owner, dropped when unused
    GLuint DefaultTexture(const std::string& name) const;
    // Null when the pass did not build (the reason was logged once).
    const GlProgram* Program(const Shader& shader, std::size_t pass,
                             const std::shared_ptr<const Shader>& owner);

    // Drops entries whose owners are gone, and interface images unused for a while.
    void Collect(long frame);

  private:
    void Upload(GlMesh& mesh, const MeshData& data, bool onlyVertices);

    struct ProgramEntry {
        std::unique_ptr<GlProgram> program;  // null: failed to build
        std::weak_ptr<const void> owner;
    };
    struct ProgramKey {
        const Shader* shader;
        std::size_t pass;
        bool operator==(const ProgramKey&) const = default;
    };
    struct ProgramKeyHash {
        std::size_t operator()(const ProgramKey& k) const {
            return std::hash<const void*>()(k.shader) ^ (k.pass * 0x9e3779b97f4a7c15ull);
        }
    };

    bool gles_;
    GlProgramCache programCache_;
    std::unordered_map<const MeshData*, GlMesh> meshes_;
    std::unordered_map<const Texture*, GlTexture> textures_;
    std::unordered_map<const Image*, GlTexture> images_;
    std::unordered_map<ProgramKey, ProgramEntry, ProgramKeyHash> programs_;
    mutable std::unordered_map<std::string, GLuint> defaults_;
};

}  // namespace ng
