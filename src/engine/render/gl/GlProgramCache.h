#pragma once
// Linked programs kept on disk between runs, so that a start compiles no shader: the driver's
// compiler sets itself up on its first compile (some 5 ms on the software rasterizer) and every
// program costs a compile and a link on top. A program is kept as the driver's binary
// (glGetProgramBinary) in a file named by a hash of its two stages' sources and the driver's name
// and version. A file that is damaged, from another driver or refused by this one is not used:
// the program is compiled and the file written again. Internal to the OpenGL renderer.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ng {

class GlProgramCache {
  public:
    // Kept in `folder` (made when first written); with an empty folder, or a context that cannot
    // hand out program binaries, nothing is kept. Needs the current context.
    explicit GlProgramCache(std::string folder);

    // The linked program of these stage sources, or 0 when it is not kept or not taken back.
    GLuint Load(const std::string& vertexSource, const std::string& fragmentSource) const;
    // Keeps a program linked with GL_PROGRAM_BINARY_RETRIEVABLE_HINT. A failure is logged once.
    void Store(GLuint program, const std::string& vertexSource, const std::string& fragmentSource) const;

    bool enabled() const { return !folder_.empty(); }

  private:
    std::string FileOf(const std::string& vertexSource, const std::string& fragmentSource,
                       std::uint64_t& key) const;

    std::string folder_;
    std::string driver_;           // renderer and version strings: a binary is only good for its driver
    std::vector<GLenum> formats_;  // the binary formats the driver takes back
    mutable bool storeFailed_ = false;
};

}  // namespace ng
