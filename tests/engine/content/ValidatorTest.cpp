// The content validator as CI runs it: every file under content/ is checked, referenced or not,
// and every error names its file and line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/ContentFixture.h"

namespace ng {
namespace {

// Runs the validator on the content folder; its whole output and exit status.
std::string Validate(const ScratchContent& content, int& status) {
    const std::string command =
        "NG_CONTENT_DIR='" + content.root().string() + "' " NG_TEST_HELPER_DIR "/nightgrill-validate 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (pipe && std::fgets(buffer.data(), int(buffer.size()), pipe)) output += buffer.data();
    status = pipe ? ::pclose(pipe) : -1;
    return output;
}

TEST(Validator, EveryFileIsCheckedAndEveryErrorHasItsLine) {
    ScratchContent content;
    content.Write("scenes/list.json", "{ \"scenes\": [\"room\",\n  \"missing\"] }");
    content.Write("scenes/room.json", R"({ "objects": [ { "name": "Pipe", "components": [
        { "type": "MeshRenderer", "mesh": "meshes/pipe.json" } ] } ] })");
    std::filesystem::create_directories(content.root() / "meshes");
    ASSERT_EQ(::mkfifo((content.root() / "meshes/pipe.json").c_str(), 0600), 0);  // reading it would wait
    // Nothing refers to these; they are checked all the same.
    content.Write("materials/lost.json", "{\n  \"shader\": \"NoSuchShader\" }");
    content.Write("textures/huge.json", "{ \"kind\": \"noise\",\n  \"size\": 5000 }");
    content.Write("volumes/look.json",
                  "{ \"records\": [ { \"type\": \"Dithering\",\n  \"patternIndex\": 7 } ] }");
    content.Write("shaders/Common/Fade.glsl", "float Fade(float x) {\n    return x * undefinedThing;\n}\n");
    content.Write("shaders/Faded.shader",
                  "#include \"Common/Fade.glsl\"\n#vertex\nvoid main() { gl_Position = vec4(Fade(1.0)); }\n"
                  "#fragment\nout vec4 color;\nvoid main() { color = vec4(1.0); }\n");
    int status = 0;
    const std::string output = Validate(content, status);
    EXPECT_NE(status, 0);
    for (const char* expected : {
             "scenes/list.json:2: scenes[1]: scenes/missing.json: no such file in the content folder",
             "scenes/room.json:2: Pipe: MeshRenderer.mesh: meshes/pipe.json: not a regular file",
             "materials/lost.json:2: shader 'NoSuchShader' not found",
             "textures/huge.json:2: size: must lie in 1..1024 pixels, found 5000",
             "volumes/look.json:2: Dithering.patternIndex: must lie in 0..3",
             "shaders/Common/Fade.glsl:2",
         })
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\nin:\n" << output;

    ScratchContent empty;
    EXPECT_NE(Validate(empty, status).find("scenes/list.json:1: scenes: lists no scene to start in"),
              std::string::npos);
    EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace ng
