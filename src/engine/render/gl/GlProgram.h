#pragma once
// Compiling and linking one shader pass on the current GL context, and what the renderer needs to
// feed it: uniform locations by shader value id, texture units, the frame data block.
// Internal to the OpenGL renderer.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/gl/GlProgramCache.h"

namespace ng {

// Vertex attribute slots shared by every shader (see content/shaders/Common/Frame.glsl).
enum GlAttribute : GLuint {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrUv = 2,
    kAttrColor = 3,
    kAttrModel = 4,  // 4..7: the instance's model matrix, one column each
};

// Uniform block binding points.
constexpr GLuint kFrameBlockBinding = 0;
// Texture units the renderer keeps for itself; material textures use the units below them.
constexpr GLint kShadowMapUnit = 15;
constexpr GLint kMaxMaterialTextures = 12;

struct GlUniform {
    int propertyId = -1;
    GLint location = -1;
    GLenum type = 0;
    GLint arraySize = 1;
    GLint textureUnit = -1;  // samplers only
};

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Builds the pass for a desktop 3.3 core or an ES 3.0 context, taking the linked program from
    // `cache` when it holds it and keeping it there when not (null: compiled, not kept); false
    // with the driver's log.
    bool Build(const ShaderPass& pass, bool gles, const GlProgramCache* cache, std::string& error);
    bool loadedFromCache() const { return loadedFromCache_; }

    GLuint id() const { return id_; }
    const std::vector<GlUniform>& uniforms() const { return uniforms_; }
    const GlUniform* Find(int propertyId) const;
    GLint shadowMapLocation() const { return shadowMap_; }
    // The frame's lights a lit pass loops over in this draw (bit i: light i); nothing for a pass
    // without lighting. Call with the program in use.
    void SetDrawLights(std::uint8_t lights) const;

    // The first line(s) every shader source gets for the given context.
    static std::string Preamble(bool gles);

  private:
    GLuint id_ = 0;
    bool loadedFromCache_ = false;
    std::vector<GlUniform> uniforms_;  // sorted by property id
    GLint shadowMap_ = -1;
    GLint drawLightCount_ = -1, drawLights_ = -1;
    mutable int setLights_ = -1;  // what the program holds, so unchanged sets are skipped
};

}  // namespace ng
