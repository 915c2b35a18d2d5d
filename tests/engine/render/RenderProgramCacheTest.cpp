// Linked shader programs kept between runs: a program built once is taken back from its file the
// next time, with the same uniforms and the same picture; a damaged file is not used, the program
// is compiled and the file written again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/window/Window.h"
#include "support/RenderFixture.h"

namespace ng {
namespace {

namespace fs = std::filesystem;

// Each test gives the program cache a folder of its own, builds once to fill it, then builds again
// and compares the two results. The first test drives GlProgram directly: it keeps the bytes of
// the one file the first build leaves, overwrites that file with damaged variants and expects a
// compile followed by a load for each. The picture test goes through the whole renderer, which
// gets the folder by way of programCache_. A driver that yields no program binaries skips the
// tests, and the folder goes with its ScratchFolder.
struct ScratchFolder {
    // The clock's tick count in the name keeps the folders of different runs apart. Only the path
    // is made here; the folder itself appears when something is written to it.
    fs::path path =
        fs::temp_directory_path() /
        ("ng-programs-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    ~ScratchFolder() {
        // With an error_code, remove_all reports a failure instead of throwing, which inside a
        // destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        std::error_code ec;
        // A folder that does not exist gives an empty list here, not an exception; the picture
        // test reads that as a driver without binaries.
        for (const auto& entry : fs::directory_iterator(path, ec)) files.push_back(entry.path());
        return files;
    }
};

std::string ReadBytes(const fs::path& path) {
    // Binary mode keeps line-end translation from altering the bytes. A file that cannot be opened
    // reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the next Build reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Uniforms are compared index by index, so the same set in another order counts as different. The
// size check comes first because the loop indexes b by a's count.
bool SameUniforms(const GlProgram& a, const GlProgram& b) {
    if (a.uniforms().size() != b.uniforms().size() || a.shadowMapLocation() != b.shadowMapLocation())
        return false;
    for (std::size_t i = 0; i < a.uniforms().size(); ++i) {
        const GlUniform &x = a.uniforms()[i], &y = b.uniforms()[i];
        if (x.propertyId != y.propertyId || x.location != y.location || x.type != y.type ||
            x.arraySize != y.arraySize || x.textureUnit != y.textureUnit)
            return false;
    }
    return true;
}

// Parameter: GLES (the phones') or desktop GL.
class RenderProgramCache : public ::testing::TestWithParam<bool> {};

TEST_P(RenderProgramCache, AProgramIsTakenBackWithItsUniformsAndADamagedFileIsBuiltAgain) {
    Window::Options options;
    options.width = options.height = 16;
    options.hidden = true;
    options.gles = GetParam();
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) GTEST_SKIP() << error;
    auto shader = Shader::FromContent("shaders/Lit.shader", error);
    ASSERT_TRUE(shader) << error;
    const ShaderPass& pass = shader->passes()[0];

    ScratchFolder folder;
    const GlProgramCache cache(folder.path.string());
    if (!cache.enabled()) GTEST_SKIP() << "this driver hands out no program binaries";
    GlProgram compiled;
    ASSERT_TRUE(compiled.Build(pass, GetParam(), &cache, error)) << error;
    EXPECT_FALSE(compiled.loadedFromCache());
    // Exactly one file is required before [0] is taken, and that file is the one every damage
    // below is written to.
    ASSERT_EQ(folder.Files().size(), 1u);
    const fs::path file = folder.Files()[0];
    const std::string kept = ReadBytes(file);

    GlProgram loaded;
    ASSERT_TRUE(loaded.Build(pass, GetParam(), &cache, error)) << error;
    EXPECT_TRUE(loaded.loadedFromCache());
    EXPECT_TRUE(SameUniforms(compiled, loaded));

    // A map iterates by key, so the cases run in alphabetical order of their labels. That is
    // harmless, as each damage starts from the kept bytes.
    const std::map<std::string, std::function<std::string(std::string)>> damages = {
        {"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }},
        {"empty", [](std::string) { return std::string(); }},
        {"a byte of the binary changed",
         [](std::string b) {
             // XOR with a non-zero value is sure to change the byte, whatever it was: 0x00 becomes
             // 0x5a.
             b.back() ^= 0x5a;
             return b;
         }},
        {"a binary format the driver does not take",
         [](std::string b) {
             b[24] ^= 0x7f;  // the header's format field
             return b;
         }},
        {"another kind of file",
         [](std::string b) {
             b[0] = 'X';
             return b;
         }},
    };
    for (const auto& [what, damage] : damages) {
        WriteBytes(file, damage(kept));
        GlProgram rebuilt;
        ASSERT_TRUE(rebuilt.Build(pass, GetParam(), &cache, error)) << what << ": " << error;
        EXPECT_FALSE(rebuilt.loadedFromCache()) << what;
        // GL holds an error flag until it is read, so a call that failed inside Build still shows
        // here.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << what << ": the driver was handed what it cannot take";
        EXPECT_TRUE(SameUniforms(compiled, rebuilt)) << what;
        // A second build from the same file shows that the rebuild replaced the damaged bytes with
        // usable ones.
        GlProgram again;
        ASSERT_TRUE(again.Build(pass, GetParam(), &cache, error)) << what << ": " << error;
        EXPECT_TRUE(again.loadedFromCache()) << what << ": the file was written again";
    }
    EXPECT_EQ(folder.Files().size(), 1u) << "nothing but the program's file is left behind";
}

INSTANTIATE_TEST_SUITE_P(Contexts, RenderProgramCache, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles30" : "Core33"; });

// The same lit, shadowed scene drawn by a renderer that compiled its programs and by one that took
// them all back from the files the first wrote: the same picture, and no file written again.
class RenderProgramCachePicture : public RenderFixture {
  protected:
    Image DrawScene() {
        Open(160, 90);
        AddCamera({0.0f, 1.5f, -5.0f}, {10.0f, 0.0f, 0.0f});
        AddMesh("Floor", cube_, LitMaterial(Color(0.5f, 0.5f, 0.5f, 1.0f)), {0.0f, -0.05f, 0.0f},
                {8.0f, 0.1f, 8.0f});
        AddMesh("Box", cube_, LitMaterial(Color(0.9f, 0.3f, 0.2f, 1.0f)), {-1.2f, 0.5f, 0.0f});
        Light* lamp = AddLight(LightType::Spot, {0.0f, 3.5f, -1.5f}, {60.0f, 0.0f, 0.0f},
                               Color(1.0f, 0.9f, 0.7f, 1.0f), 3.0f, 10.0f);
        lamp->spotAngle = 90.0f;
        lamp->shadows = true;
        Image image = RenderFrames(2);
        // Closing by hand makes the next DrawScene start with a new renderer, so its programs can
        // come only from the files. Googletest calls TearDown once more after the test, so it has
        // to bear a second run.
        TearDown();
        return image;
    }
};

TEST_F(RenderProgramCachePicture, ProgramsTakenBackDrawTheSamePicture) {
    ScratchFolder folder;
    programCache_ = folder.path.string();
    const Image compiled = DrawScene();
    // A skip raised in a helper returns from that helper alone; the test has to notice it and
    // leave by itself.
    if (IsSkipped()) return;
    const std::vector<fs::path> files = folder.Files();
    if (files.empty()) GTEST_SKIP() << "this driver hands out no program binaries";
    std::map<fs::path, fs::file_time_type> written;
    for (const fs::path& f : files) written[f] = fs::last_write_time(f);

    const Image loaded = DrawScene();
    // The pixels must match exactly, with no tolerance.
    EXPECT_EQ(loaded.pixels, compiled.pixels);
    EXPECT_EQ(folder.Files().size(), files.size());
    for (const auto& [f, time] : written)
        EXPECT_EQ(fs::last_write_time(f), time) << f << " was written again";
}

}  // namespace
}  // namespace ng
