/*
 * Creates the GL objects a renderer draws with and hands them out by lookup: a call finds or makes
 * a cache entry, compares its owner and revision with what is passed in, and uploads only when
 * they differ. Textures of every kind go through MakeTexture, and mesh data goes through Upload.
 * Collect frees entries whose owner has died or whose image has gone unused, and the destructor
 * frees the remaining meshes and textures. The calls act on the current GL context, so one must be
 * current for lookups, Collect and destruction alike.
 */
#include "engine/render/gl/GlResources.h"

#include "engine/core/Log.h"

namespace ng {

// Leaves the new texture bound to GL_TEXTURE_2D and the unpack alignment at 1, so callers must not
// count on their earlier binding.
GLuint MakeTexture(int width, int height, GLenum internalFormat, GLenum format, GLenum type,
                   const void* pixels, FilterMode filter, WrapMode wrap) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL assumes rows padded to 4 bytes by default. A one-byte-per-pixel image 5 wide would then
    // be read 8 bytes per row, skewing it and running past its end.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), width, height, 0, format, type, pixels);
    GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint w = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, so without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    return id;
}

namespace {

// Replaces the texture instead of updating it, so the id changes with each upload and an id kept
// from an earlier lookup goes stale.
void UploadImage(GlTexture& t, const Image& image, FilterMode filter, WrapMode wrap) {
    if (t.id) glDeleteTextures(1, &t.id);
    bool r8 = image.format == Image::Format::R8;
    std::size_t needed = std::size_t(image.width) * image.height * (r8 ? 1 : 4);
    // Too few pixels (a 4x4 RGBA image needs 64 bytes) means passing null: GL allocates the
    // storage with undefined contents and does not read past the vector's end.
    const void* pixels = image.pixels.size() >= needed ? image.pixels.data() : nullptr;
    t.id = MakeTexture(std::max(1, image.width), std::max(1, image.height), r8 ? GL_R8 : GL_RGBA8,
                       r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels, filter, wrap);
    t.revision = image.revision;
    // The image's own size is kept, not the size clamped to 1. An empty image would otherwise
    // differ from its entry at each lookup and be uploaded again every time.
    t.width = image.width;
    t.height = image.height;
}

template <class T>
void ArrayBuffer(GLuint buffer, const std::vector<T>& data, GLuint attribute, GLint components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(attribute);
    // The pointer call records the buffer bound to GL_ARRAY_BUFFER in the current VAO, so the
    // mesh's VAO must be bound before coming here.
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, sizeof(T), nullptr);
}

}  // namespace

// Overwrites the ids without deleting what they named, so a target already created needs Destroy
// first. The new framebuffer stays bound. `desc` keeps the size as requested, while `width` and
// `height` are at least 1.
void GlTarget::Create(const TemporaryImageDesc& d, bool depthTexture) {
    desc = d;
    width = std::max(1, d.width);
    height = std::max(1, d.height);
    bool half = d.format == ImageFormat::HalfFloat;
    color = MakeTexture(width, height, half ? GL_RGBA16F : GL_RGBA8, GL_RGBA,
                        half ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr, d.filter, WrapMode::Clamp);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (depthTexture || d.depthBits > 0) {
        depth = MakeTexture(width, height, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr,
                            FilterMode::Point, WrapMode::Clamp);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
}

void GlTarget::Destroy() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteTextures(1, &depth);
    // Zeroed ids make a second Destroy harmless and let Create start afresh, with no old depth id
    // left when the new target has none.
    fbo = color = depth = 0;
}

GlResources::~GlResources() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(5, m.buffers);
    }
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [key, t] : images_) glDeleteTextures(1, &t.id);
    for (auto& [key, id] : defaults_) glDeleteTextures(1, &id);
}

// With `onlyVertices`, just positions and normals are replaced; uvs, colours and indices stay as
// first uploaded, so a new revision must keep the vertex count and the topology.
void GlResources::Upload(GlMesh& m, const MeshData& data, bool onlyVertices) {
    glBindVertexArray(m.vao);
    ArrayBuffer(m.buffers[0], data.positions, kAttrPosition, 3);
    // An attribute that does not match the positions one to one is switched off, because fetching
    // from a shorter array would run past its end. The shader then reads the attribute's constant
    // value.
    if (data.normals.size() == data.positions.size())
        ArrayBuffer(m.buffers[1], data.normals, kAttrNormal, 3);
    else
        glDisableVertexAttribArray(kAttrNormal);
    if (onlyVertices) return;
    if (data.uvs.size() == data.positions.size())
        ArrayBuffer(m.buffers[2], data.uvs, kAttrUv, 2);
    else
        glDisableVertexAttribArray(kAttrUv);
    if (data.colors.size() == data.positions.size())
        ArrayBuffer(m.buffers[3], data.colors, kAttrColor, 4);
    else
        glDisableVertexAttribArray(kAttrColor);
    // The index buffer binding is part of the VAO, which is why it is made while `m.vao` is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers[4]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
}

// The reference stays valid until Collect erases the entry, as map growth does not move elements.
// A hit binds nothing. A null owner counts as expired, so the mesh would be rebuilt at each call.
GlMesh& GlResources::Mesh(const MeshData& data, const std::shared_ptr<const void>& owner,
                          std::uint64_t revision, GLuint instanceBuffer) {
    GlMesh& m = meshes_[&data];
    bool stale = m.vao && (m.owner.expired() || m.owner.lock() != owner);
    if (stale) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(5, m.buffers);
        m = GlMesh{};
    }
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(5, m.buffers);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // A mat4 attribute takes four consecutive locations, one per column: stride 64 bytes,
        // offsets 0, 16, 32 and 48. Divisor 1 advances it per instance, not per vertex.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(kAttrModel + column);
            glVertexAttribDivisor(kAttrModel + column, 1);
            glVertexAttribPointer(kAttrModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 16,
                                  reinterpret_cast<const void*>(sizeof(float) * 4 * column));
        }
        Upload(m, data, false);
        m.owner = owner;
        m.revision = revision;
    } else if (m.revision != revision) {
        Upload(m, data, true);
        m.revision = revision;
    }
    return m;
}

// Filter and wrap are set during the upload, so a change to them shows only once the image is
// uploaded again.
GLuint GlResources::TextureOf(const Texture& texture, const std::shared_ptr<const void>& owner) {
    GlTexture& t = textures_[&texture];
    if (t.id && (t.owner.expired() || t.owner.lock() != owner)) t.revision = 0;
    if (!t.id || t.revision != texture.image().revision) {
        UploadImage(t, texture.image(), texture.filter(), texture.wrap());
        t.owner = owner;
    }
    return t.id;
}

// Stamping the frame on each lookup is what keeps the entry alive, since Collect has no owner to
// watch here.
GLuint GlResources::TextureOf(const Image& image, long frame) {
    GlTexture& t = images_[&image];
    if (!t.id || t.revision != image.revision || t.width != image.width || t.height != image.height)
        UploadImage(t, image, FilterMode::Bilinear, WrapMode::Clamp);
    t.lastUsedFrame = frame;
    return t.id;
}

GLuint GlResources::DefaultTexture(const std::string& name) const {
    auto it = defaults_.find(name);
    if (it != defaults_.end()) return it->second;
    // Unknown names stay white and are cached under their own name. "bump" becomes (128, 128,
    // 255), about (0.5, 0.5, 1), which is a flat tangent-space normal.
    std::uint8_t pixel[4] = {255, 255, 255, 255};
    if (name == "black")
        pixel[0] = pixel[1] = pixel[2] = 0;
    else if (name == "gray")
        pixel[0] = pixel[1] = pixel[2] = 128;
    else if (name == "bump")
        pixel[0] = pixel[1] = 128;
    GLuint id =
        MakeTexture(1, 1, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, pixel, FilterMode::Point, WrapMode::Repeat);
    defaults_[name] = id;
    return id;
}

const GlProgram* GlResources::Program(const Shader& shader, std::size_t pass,
                                      const std::shared_ptr<const Shader>& owner) {
    ProgramEntry& e = programs_[{&shader, pass}];
    if (e.owner.expired() || e.owner.lock() != owner) {
        // Set before building, so a failure is remembered too: while the owner lives, later calls
        // return null without building or logging again.
        e.owner = owner;
        e.program.reset();
        if (pass >= shader.passes().size()) {
            Log::Error("Shader '" + shader.name() + "' has no pass " + std::to_string(pass) + ".");
            return nullptr;
        }
        auto program = std::make_unique<GlProgram>();
        std::string error;
        if (program->Build(shader.passes()[pass], gles_, &programCache_, error))
            e.program = std::move(program);
        else
            Log::Error("Shader '" + shader.name() + "' pass " + std::to_string(pass) +
                       " does not build: " + error);
    }
    return e.program.get();
}

void GlResources::Collect(long frame) {
    std::erase_if(meshes_, [](auto& entry) {
        if (!entry.second.owner.expired()) return false;
        glDeleteVertexArrays(1, &entry.second.vao);
        glDeleteBuffers(5, entry.second.buffers);
        return true;
    });
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.owner.expired()) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
    std::erase_if(images_, [frame](auto& entry) {
        // At frame 10, images last used in frame 9 or 10 stay and those from frame 8 or earlier
        // go.
        if (entry.second.lastUsedFrame >= frame - 1) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
    std::erase_if(programs_, [](auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace ng
