#pragma once
// A shader asset, found by name: "PostEffect/Fog" is content/shaders/PostEffect/Fog.shader.
//
// A shader file is GLSL in the common subset of GLSL 330 and GLSL ES 300, without a #version
// line (the renderer prepends the one its context needs), plus a few directives:
//   #property NAME float|int|color|vector|texture DEFAULT   values materials may set
//   #queue background|opaque|transparent|overlay              draw order bucket (opaque)
//   #include "Common/Frame.glsl"                              text from content/shaders/
//   #pass                                                     starts the next pass
//   #blend off|alpha|additive   #cull back|front|off   #zwrite on|off   #ztest less|lequal|always
//   #vertex / #fragment                                       start a stage of the current pass
// Text before a pass's first stage is shared by both of its stages; text before the first #pass
// (or stage) is shared by every pass. Texture defaults are white, black, gray or bump.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace ng {

enum class ShaderValueType { Float, Int, Color, Vector, Texture };
enum class BlendMode { Off, Alpha, Additive };
enum class CullMode { Back, Front, Off };
enum class DepthTest { Less, LessEqual, Always };

// Render queue buckets, drawn in this order.
enum class RenderQueue { Background = 1000, Opaque = 2000, Transparent = 3000, Overlay = 4000 };

struct ShaderProperty {
    int id = -1;
    std::string name;
    ShaderValueType type = ShaderValueType::Float;
    glm::vec4 defaultValue{0.0f};
    std::string defaultTexture = "white";
};

// Where one line of a stage's source was written: a GLSL error names this, not the driver's
// line in the assembled text.
struct ShaderSourceLine {
    std::string file;  // content path, "shaders/Common/Lighting.glsl"
    int line = 0;
};

struct ShaderPass {
    std::string vertexSource;
    std::string fragmentSource;
    std::vector<ShaderSourceLine> vertexLines;  // line i + 1 of vertexSource came from vertexLines[i]
    std::vector<ShaderSourceLine> fragmentLines;
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    DepthTest zTest = DepthTest::LessEqual;
    bool zWrite = true;
    bool discards = false;  // the fragment stage may leave pixels undrawn
};

class Shader {
  public:
    // The cached shader of that name, or null (with the reason in `error` when given).
    static std::shared_ptr<const Shader> Find(std::string_view name, std::string* error = nullptr);
    // Asset loading by content path ("shaders/Lit.shader").
    static std::shared_ptr<Shader> FromContent(const std::string& path, std::string& error);
    // Parses shader text; includes are read from the content folder. Errors and source lines name
    // the text as PathForName(name).
    static std::shared_ptr<Shader> FromText(std::string name, std::string_view text, std::string& error);
    static std::string PathForName(std::string_view name) {
        return "shaders/" + std::string(name) + ".shader";
    }

    const std::string& name() const { return name_; }
    const std::vector<ShaderPass>& passes() const { return passes_; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* FindProperty(int id) const;
    RenderQueue queue() const { return queue_; }

    // Shader value names are interned once; code keeps the id ("identifiers from their names").
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

  private:
    std::string name_;
    std::vector<ShaderPass> passes_;
    std::vector<ShaderProperty> properties_;
    RenderQueue queue_ = RenderQueue::Opaque;
};

}  // namespace ng
