// Shaders: every shader in content builds on the phones' GLES 3.0 and on desktop GL; shader files
// with mistakes are refused with the reason; materials find their shaders by name.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Window.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// Parameter: GLES (the phones') or desktop GL.
class RenderShaderContext : public ::testing::TestWithParam<bool> {
  protected:
    // The window is hidden and tiny because only its GL context matters. The caller has to hold
    // the returned pointer as long as it compiles shaders; a null one comes with the reason in
    // error, and the tests then skip.
    std::unique_ptr<Window> OpenContext(std::string& error) {
        Window::Options options;
        options.width = options.height = 16;
        options.hidden = true;
        options.gles = GetParam();
        return Window::Open(options, error);
    }
};

TEST_P(RenderShaderContext, EveryContentShaderBuilds) {
    std::string error;
    auto window = OpenContext(error);
    if (!window) GTEST_SKIP() << error;
    // Without this check a desktop context handed out for a GLES request would let the GLES run
    // pass without testing GLES.
    ASSERT_EQ(window->isGles(), GetParam());
    auto files = Resources::List("shaders", ".shader");
    // An empty list would let the loop below pass without building a single shader.
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        auto shader = Shader::FromContent(path, error);
        ASSERT_TRUE(shader) << error;
        // FromContent only reads and splits the text; the GLSL itself is compiled here, which
        // needs the window's context.
        EXPECT_TRUE(GlRenderer::CheckShader(*shader, error)) << error;
    }
}

TEST_P(RenderShaderContext, GlslErrorsNameTheFileAndLineTheyWereWrittenOn) {
    std::string error;
    auto window = OpenContext(error);
    if (!window) GTEST_SKIP() << error;
    ScratchContent content;
    // The undefined name stands on the second line of the helper, hence the ":2" looked for below.
    content.Write("shaders/Common/Helpers.glsl",
                  "float Fade(float x) {\n    return x * undefinedThing;\n}\n");
    // The include stands before #vertex, in the text common to both stages, so line numbers have
    // to be kept across a change of file.
    content.Write("shaders/Broken.shader",
                  "#include \"Common/Helpers.glsl\"\n"
                  "#vertex\n"
                  "void main() { gl_Position = vec4(Fade(1.0)); }\n"
                  "#fragment\n"
                  "out vec4 color;\n"
                  "void main() { color = vec4(1.0) + missingToo; }\n");
    auto shader = Shader::FromContent("shaders/Broken.shader", error);
    // Undefined GLSL names do not stop the parser; they come to light in CheckShader.
    ASSERT_TRUE(shader) << error;
    EXPECT_FALSE(GlRenderer::CheckShader(*shader, error));
    EXPECT_NE(error.find("shaders/Common/Helpers.glsl:2"), std::string::npos) << error;
    // A mistake in the shader file itself names that file.
    content.Write("shaders/Helpers.shader",
                  "#vertex\nvoid main() { gl_Position = vec4(0.0); }\n#fragment\n"
                  "out vec4 color;\n\nvoid main() { color = missingToo; }\n");
    shader = Shader::FromContent("shaders/Helpers.shader", error);
    ASSERT_TRUE(shader) << error;
    EXPECT_FALSE(GlRenderer::CheckShader(*shader, error));
    EXPECT_NE(error.find("shaders/Helpers.shader:6"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Contexts, RenderShaderContext, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles30" : "Core33"; });

// Parsing needs no GL context, so these tests open no window and run where the ones above would
// skip.
TEST(RenderShader, FilesWithMistakesAreRefused) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The reason is a part of the expected message, not the whole. The last three texts have both
    // stage markers, so that the directive on their first line is what gets refused.
    const Case cases[] = {
        {"void main() {}", "no #vertex"},
        {"#vertex\nvoid main() {}\n", "lacks a #fragment"},
        {"#property _X colour 1\n#vertex\n#fragment\n", "unknown type colour"},
        {"#blend sometimes\n#vertex\n#fragment\n", "line 1: #blend: unknown value 'sometimes'"},
        {"#include \"Common/Nowhere.glsl\"\n#vertex\n#fragment\n", "shaders/Common/Nowhere.glsl"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps the message of one from satisfying the search of the
        // next.
        std::string error;
        EXPECT_FALSE(Shader::FromText("Test", c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(RenderShader, PassesShareTheCommonTextAndKeepTheirStates) {
    std::string error;
    // The stage bodies are plain words, not GLSL, which works because FromText does not compile
    // them and lets the test search for them as markers.
    auto shader = Shader::FromText(
        "Test",
        "#property _Tint color 1 0.5 0.25\n#queue transparent\n// shared\n"
        "#vertex\nvertex zero\n#fragment\nfragment zero\n"
        "#pass\n#blend additive\n#zwrite off\n#vertex\nvertex one\n#fragment\nfragment one\n",
        error);
    ASSERT_TRUE(shader) << error;
    ASSERT_EQ(shader->passes().size(), 2u);
    EXPECT_EQ(shader->queue(), RenderQueue::Transparent);
    const ShaderPass& one = shader->passes()[1];
    EXPECT_EQ(one.blend, BlendMode::Additive);
    EXPECT_FALSE(one.zWrite);
    // The second pass's #blend must not reach back to the first, which names none and stays at
    // Off.
    EXPECT_EQ(shader->passes()[0].blend, BlendMode::Off);
    EXPECT_NE(one.vertexSource.find("// shared"), std::string::npos);
    EXPECT_NE(one.fragmentSource.find("fragment one"), std::string::npos);
    // Only the text before the first #vertex is shared; the stages of one pass stay out of the
    // next.
    EXPECT_EQ(one.fragmentSource.find("fragment zero"), std::string::npos);
    const ShaderProperty* tint = shader->FindProperty(Shader::PropertyToID("_Tint"));
    ASSERT_TRUE(tint);
    // The property gives three numbers, 1 0.5 0.25, and the missing alpha is filled with 1.
    EXPECT_EQ(tint->defaultValue, glm::vec4(1.0f, 0.5f, 0.25f, 1.0f));
}

TEST(RenderShader, MaterialsNameTheirShaders) {
    std::string error;
    EXPECT_FALSE(Material::Create("PostEffect/Nowhere", &error));
    // The material's shader name becomes a path under shaders/ with .shader added, slashes in the
    // name being kept as folders.
    EXPECT_NE(error.find("shaders/PostEffect/Nowhere.shader"), std::string::npos) << error;

    auto lit = Material::Create("Lit");
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->GetColor("_Color"), Color(1.0f)) << "unset values read the shader's default";
    lit->SetInt("_PatternIndex", 3);
    EXPECT_EQ(lit->GetInt("_PatternIndex"), 3);
    Material copy(*lit);
    copy.SetColor("_Color", Color(0.5f));
    EXPECT_EQ(lit->GetColor("_Color"), Color(1.0f)) << "a copy is a private instance";
    // The serial is not copied with the values, so a copy can be told from its source even while
    // both hold the same ones.
    EXPECT_NE(copy.serial(), lit->serial());
}

TEST(RenderShader, MaterialFilesReportTheirMistakes) {
    ScratchContent content;
    // Flat declares _Color and nothing else, which makes _Colour in Typo.json an unknown value.
    content.Write("shaders/Flat.shader",
                  "#property _Color color 1 1 1 1\n#vertex\nvoid main(){}\n#fragment\nvoid main(){}\n");
    content.Write("materials/Good.json", R"({ "shader": "Flat", "values": { "_Color": "#ff8000" } })");
    content.Write("materials/Missing.json", "{\n  \"shader\": \"Nowhere\"\n}");
    content.Write("materials/Typo.json",
                  "{ \"shader\": \"Flat\",\n  \"values\": { \"_Colour\": [1, 0, 0, 1] } }");
    std::string error;
    auto good = Material::FromContent("materials/Good.json", error);
    ASSERT_TRUE(good) << error;
    // "#ff8000" splits into ff = 255, 80 = 128 and 00 = 0, each divided by 255; with no alpha
    // digits the alpha is 1.
    EXPECT_EQ(good->GetColor("_Color"), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_FALSE(Material::FromContent("materials/Missing.json", error));
    EXPECT_NE(error.find("materials/Missing.json:2: shader 'Nowhere' not found"), std::string::npos) << error;
    EXPECT_FALSE(Material::FromContent("materials/Typo.json", error));
    EXPECT_NE(error.find("materials/Typo.json:2: shader 'Flat' has no value '_Colour'"), std::string::npos)
        << error;
}

}  // namespace
}  // namespace ng
