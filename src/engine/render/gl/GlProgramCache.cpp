#include "engine/render/gl/GlProgramCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace ng {
namespace {

constexpr char kMagic[4] = {'N', 'G', 'P', 'B'};
constexpr std::uint32_t kFileVersion = 1;
// Larger than any program of ours by far; a bigger file is not read.
constexpr std::size_t kMaxFileBytes = 4u << 20;

// The file: a header, then the driver's binary as it handed it out.
struct Header {
    char magic[4];
    std::uint32_t version;
    std::uint64_t key;       // the hash the file is named by, to tell a collision of names
    std::uint64_t checksum;  // of the binary
    std::uint32_t format;    // the driver's binary format
    std::uint32_t size;      // of the binary
};

std::uint64_t Checksum(std::string_view bytes) {
    Fnv1a fnv;
    fnv.Add(bytes);
    return fnv.hash;
}

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// The binary formats the context takes back; none when it cannot hand programs out.
std::vector<GLenum> BinaryFormats() {
    if (!epoxy_is_desktop_gl() && epoxy_gl_version() < 30) return {};
    if (epoxy_is_desktop_gl() && epoxy_gl_version() < 41 &&
        !epoxy_has_gl_extension("GL_ARB_get_program_binary"))
        return {};
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    std::vector<GLint> formats(std::size_t(std::max(count, 0)));
    if (!formats.empty()) glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
    return {formats.begin(), formats.end()};
}

}  // namespace

GlProgramCache::GlProgramCache(std::string folder) {
    formats_ = BinaryFormats();
    if (folder.empty() || formats_.empty()) return;
    folder_ = std::move(folder);
    driver_ = GlString(GL_RENDERER) + '\n' + GlString(GL_VERSION);
}

std::string GlProgramCache::FileOf(const std::string& vertexSource, const std::string& fragmentSource,
                                   std::uint64_t& key) const {
    Fnv1a fnv;
    // Each part with its end, so that no two sets of parts run together into the same bytes.
    for (const std::string* part : {&driver_, &vertexSource, &fragmentSource})
        fnv.Add(part->c_str(), part->size() + 1);
    key = fnv.hash;
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
    return (std::filesystem::path(folder_) / (std::string(name) + ".program")).string();
}

GLuint GlProgramCache::Load(const std::string& vertexSource, const std::string& fragmentSource) const {
    if (!enabled()) return 0;
    std::uint64_t key = 0;
    const std::string path = FileOf(vertexSource, fragmentSource, key);
    std::string file, failure;
    if (ReadWholeFile(path, kMaxFileBytes, file, failure) != WholeFileRead::Read ||
        file.size() < sizeof(Header))
        return 0;
    Header header;
    std::memcpy(&header, file.data(), sizeof header);
    const std::string_view binary = std::string_view(file).substr(sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kFileVersion ||
        header.key != key || header.size != binary.size() || header.checksum != Checksum(binary) ||
        std::find(formats_.begin(), formats_.end(), GLenum(header.format)) == formats_.end())
        return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, header.format, binary.data(), GLsizei(binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);  // the driver changed without saying so in its strings
    return 0;
}

void GlProgramCache::Store(GLuint program, const std::string& vertexSource,
                           const std::string& fragmentSource) const {
    if (!enabled()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || std::size_t(length) > kMaxFileBytes - sizeof(Header)) return;
    std::string file(sizeof(Header) + std::size_t(length), '\0');
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, file.data() + sizeof(Header));
    if (written <= 0) return;
    file.resize(sizeof(Header) + std::size_t(written));
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kFileVersion;
    header.checksum = Checksum(std::string_view(file).substr(sizeof(Header)));
    header.format = format;
    header.size = std::uint32_t(written);
    const std::string path = FileOf(vertexSource, fragmentSource, header.key);
    std::memcpy(file.data(), &header, sizeof header);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::string error;
    // Unsynced: a file a crash left short fails the checks and is made again.
    if (!WriteFileAtomically(path, file, error, FileSync::kSkip) && !storeFailed_) {
        storeFailed_ = true;
        Log::Info("Shader programs are not kept for the next start: " + error + ".");
    }
}

}  // namespace ng
