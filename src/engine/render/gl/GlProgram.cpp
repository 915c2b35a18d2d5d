/*
 * Turns one shader pass into a linked GL program and a table of uniforms that the renderer feeds
 * values through. Build puts the context's preamble before both stages, takes the linked program
 * from the cache or compiles, links and stores it, then lists the active uniforms, fixes their
 * texture units and sorts them by property id. Find depends on that order, and SetDrawLights on
 * the locations Build sets aside. When a stage does not compile, the driver's log is rewritten to
 * name the files and lines the source came from. All of it needs a current GL context.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace ng {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the closing zero in the length and reports 0 when there is no log. One character
    // is the least allocated, and everything from the first zero on is cut off below.
    std::string log(std::max(length, 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    log.resize(std::min<std::size_t>(log.find('\0'), log.size()));
    return log;
}

// The driver numbers lines of the stage's source ("0:78(1): error: ...", or "ERROR: 0:78: ...");
// each such place becomes the file and line it was written on.
std::string MapToSourceFiles(const std::string& log, const std::vector<ShaderSourceLine>& lines) {
    std::string mapped;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t found = log.find("0:", at);
        const bool starts =
            found != std::string::npos && (found == 0 || log[found - 1] == ' ' || log[found - 1] == '\n');
        // For "0:78(1): error" at the start of the log, end stops at 4, the line is 78, and
        // lines[77] supplies the file and line to print. The rest, "(1): error", is copied by the
        // later rounds.
        std::size_t end = found + 2;
        while (starts && end < log.size() && std::isdigit((unsigned char)log[end])) ++end;
        // A "0:" that ends a longer number, as in "10:5", or has no digits after it is ordinary
        // text. It is copied with its two characters, so that the search moves on and the loop
        // ends.
        if (!starts || end == found + 2) {
            const std::size_t stop = found == std::string::npos ? log.size() : found + 2;
            mapped.append(log, at, stop - at);
            at = stop;
            continue;
        }
        const long line = std::strtol(log.c_str() + found + 2, nullptr, 10);
        mapped.append(log, at, found - at);
        // The driver counts from 1 and the table from 0. A number the table does not cover keeps
        // the driver's own wording.
        if (line >= 1 && std::size_t(line) <= lines.size())
            mapped +=
                lines[std::size_t(line - 1)].file + ":" + std::to_string(lines[std::size_t(line - 1)].line);
        else
            mapped.append(log, found, end - found);
        at = end;
    }
    return mapped;
}

GLuint Compile(GLenum stage, const std::string& text, const std::vector<ShaderSourceLine>& lines,
               std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") +
                MapToSourceFiles(InfoLog(shader, false), lines);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The pass's two stages compiled and linked; 0 with the driver's log. `keep` asks the driver to be
// able to hand the linked program out as a binary.
GLuint CompileAndLink(const ShaderPass& pass, const std::string& vertexText, const std::string& fragmentText,
                      bool keep, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexText, pass.vertexLines, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentText, pass.fragmentLines, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // The hint only takes effect on a link that follows it.
    if (keep) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    // Deleting an attached shader only marks it: GL frees it together with the program, so nobody
    // has to keep the two stage names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

bool IsSampler(GLenum type) {
    // Build hands a texture unit to uniforms of these types; one of any other type is set as a
    // plain value.
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_CUBE ||
           type == GL_SAMPLER_3D;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

std::string GlProgram::Preamble(bool gles) {
    if (gles)
        return "#version 300 es\n"
               "precision highp float;\nprecision highp int;\n"
               "precision highp sampler2D;\nprecision highp sampler2DShadow;\n"
               "#define NG_GLES 1\n";
    return "#version 330 core\n";
}

bool GlProgram::Build(const ShaderPass& pass, bool gles, const GlProgramCache* cache, std::string& error) {
    // The source's own lines count from 1 whatever the preamble holds.
    const std::string numbered = Preamble(gles) + "#line 1\n";
    const std::string vertexText = numbered + pass.vertexSource;
    const std::string fragmentText = numbered + pass.fragmentSource;
    const bool keep = cache && cache->enabled();
    GLuint program = keep ? cache->Load(vertexText, fragmentText) : 0;
    loadedFromCache_ = program != 0;
    if (!program) {
        program = CompileAndLink(pass, vertexText, fragmentText, keep, error);
        if (!program) return false;
        if (keep) cache->Store(program, vertexText, fragmentText);
    }
    // The previous program goes only when its replacement is in hand, so a pass that fails to
    // compile or link leaves the old one and its uniforms in place.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    uniforms_.clear();

    GLuint frameBlock = glGetUniformBlockIndex(program, "FrameData");
    if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(program, frameBlock, kFrameBlockBinding);

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so the units below could not be set without this.
    // The program is still in use when Build returns.
    glUseProgram(program);
    GLint nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        GLuint index = GLuint(i);
        GLint blockIndex = -1;
        glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_BLOCK_INDEX, &blockIndex);
        // Members of a uniform block have no location; their values come from the bound buffer.
        if (blockIndex != -1) continue;
        char name[128];
        GLsizei length = 0;
        GlUniform u;
        glGetActiveUniform(program, index, sizeof(name), &length, &u.arraySize, &u.type, name);
        std::string uniformName(name, length);
        // GL lists an array by its first element, "name[0]", while property ids are made from the
        // bare name.
        if (uniformName.ends_with("[0]")) uniformName.resize(uniformName.size() - 3);
        u.location = glGetUniformLocation(program, uniformName.c_str());
        if (u.location < 0) continue;
        // The shadow map keeps a unit above the material range and stays out of uniforms_, so
        // setting a material's values cannot rebind it. The light list below stays out for the
        // same reason.
        if (uniformName == "ng_ShadowMap") {
            shadowMap_ = u.location;
            glUniform1i(u.location, kShadowMapUnit);
            continue;
        }
        if (uniformName == "ng_DrawLightCount" || uniformName == "ng_DrawLights") {
            (uniformName == "ng_DrawLights" ? drawLights_ : drawLightCount_) = u.location;
            continue;
        }
        if (IsSampler(u.type)) {
            // Units 0 to 11 are handed out in the order GL lists the samplers; a thirteenth fails
            // the build.
            if (nextUnit >= kMaxMaterialTextures) {
                error = "more than " + std::to_string(kMaxMaterialTextures) + " textures";
                return false;
            }
            u.textureUnit = nextUnit++;
            glUniform1i(u.location, u.textureUnit);
        }
        u.propertyId = Shader::PropertyToID(uniformName);
        uniforms_.push_back(u);
    }
    std::sort(uniforms_.begin(), uniforms_.end(),
              [](const GlUniform& a, const GlUniform& b) { return a.propertyId < b.propertyId; });
    return true;
}

void GlProgram::SetDrawLights(std::uint8_t lights) const {
    // setLights_ starts at -1, which no mask equals, so the first call uploads even an empty set.
    // A mask of 5 (bits 0 and 2) sends the count 2 and the indices 0 and 2.
    if (drawLightCount_ < 0 || setLights_ == lights) return;
    constexpr GLint kLightBits = std::numeric_limits<std::uint8_t>::digits;
    GLint indices[kLightBits];
    GLint count = 0;
    for (GLint i = 0; i < kLightBits; ++i)
        if (lights & (1u << i)) indices[count++] = i;
    glUniform1i(drawLightCount_, count);
    if (count > 0) glUniform1iv(drawLights_, count, indices);
    setLights_ = lights;
}

const GlUniform* GlProgram::Find(int propertyId) const {
    // The result points into uniforms_, so it is good only until the next Build.
    auto it = std::lower_bound(uniforms_.begin(), uniforms_.end(), propertyId,
                               [](const GlUniform& u, int id) { return u.propertyId < id; });
    return it != uniforms_.end() && it->propertyId == propertyId ? &*it : nullptr;
}

}  // namespace ng
