/*
 * Turns shader text into a Shader with properties, a queue and one or more passes. FromContent
 * reads the file and calls FromText, which first expands the includes and then walks the result
 * line by line: its own directives set state, and other lines are collected as source for the
 * current stage. Next to the text runs a list of origins, one per line, so that an error can name
 * the file and line where it was written. Property names are turned into integer ids by a table
 * shared by all shaders.
 */
#include "engine/render/Shader.h"

#include <map>
#include <sstream>

#include "engine/content/Resources.h"

namespace ng {
namespace {

// Two directions of one mapping: the id is the index of the name in the vector. Entries are never
// removed or reordered, so an id keeps its meaning while the program runs.
struct PropertyNames {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

// A function-local static is built on first use, so ids can also be requested while other static
// objects are being initialized.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Replaces every #include line by the named file's text, recursively, noting where each line of
// the result was written.
bool ExpandIncludes(std::string_view text, const std::string& file, std::string& out,
                    std::vector<ShaderSourceLine>& origins, int depth, std::string& error) {
    // The top text has depth 0, so eight nested levels are accepted. This also ends a file that
    // includes itself, directly or in a circle.
    if (depth > 8) {
        error = "includes nest too deep";
        return false;
    }
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string_view t = Trim(line);
        if (t.starts_with("#include")) {
            auto open = t.find('"');
            auto close = t.rfind('"');
            // A single quote mark makes both searches find the same position, which is rejected
            // here along with a missing one.
            if (open == std::string_view::npos || close <= open) {
                error = "malformed include: " + std::string(t);
                return false;
            }
            std::string path = "shaders/" + std::string(t.substr(open + 1, close - open - 1));
            std::string included, readError;
            if (!Resources::ReadText(path, included, readError)) {
                error = "include " + path + ": " + readError;
                return false;
            }
            // The include line itself adds neither text nor an origin; the lines of the included
            // file take its place.
            if (!ExpandIncludes(included, path, out, origins, depth + 1, error)) return false;
            continue;
        }
        out += line;
        out += '\n';
        // One origin per emitted line: FromText uses the line number in the expanded text as an
        // index into this list.
        origins.push_back({file, lineNumber});
    }
    return true;
}

// Expects the stream to stand just after the #property word. What follows the type depends on it:
// a texture takes the name of a built-in default, the others take up to four numbers. Missing
// numbers leave the initial components of defaultValue as they are.
bool ParseProperty(std::istringstream& words, ShaderProperty& p, std::string& error) {
    std::string type;
    words >> p.name >> type;
    if (p.name.empty() || type.empty()) {
        error = "#property needs a name and a type";
        return false;
    }
    static const std::map<std::string, ShaderValueType, std::less<>> kTypes{
        {"float", ShaderValueType::Float},
        {"int", ShaderValueType::Int},
        {"color", ShaderValueType::Color},
        {"vector", ShaderValueType::Vector},
        {"texture", ShaderValueType::Texture}};
    auto it = kTypes.find(type);
    if (it == kTypes.end()) {
        error = "#property " + p.name + ": unknown type " + type;
        return false;
    }
    p.type = it->second;
    p.id = Shader::PropertyToID(p.name);
    if (p.type == ShaderValueType::Texture) {
        words >> p.defaultTexture;
        // A texture property without a default name falls back to white.
        if (p.defaultTexture.empty()) p.defaultTexture = "white";
        if (p.defaultTexture != "white" && p.defaultTexture != "black" && p.defaultTexture != "gray" &&
            p.defaultTexture != "bump") {
            error = "#property " + p.name + ": unknown default texture " + p.defaultTexture;
            return false;
        }
        return true;
    }
    int count = 0;
    float v = 0.0f;
    while (count < 4 && words >> v) p.defaultValue[count++] = v;
    // A colour written with three numbers is opaque: "1 0.5 0" becomes (1, 0.5, 0, 1).
    if (p.type == ShaderValueType::Color && count == 3) p.defaultValue.a = 1.0f;
    return true;
}

// Reads one word and looks it up in the directive's table. The output is written on success only,
// so a missing or unknown word leaves the earlier setting in place.
template <class E>
bool ParseChoice(std::istringstream& words, const std::map<std::string, E, std::less<>>& choices, E& out,
                 std::string_view directive, std::string& error) {
    std::string word;
    words >> word;
    auto it = choices.find(word);
    if (it == choices.end()) {
        error = std::string(directive) + ": unknown value '" + word + "'";
        return false;
    }
    out = it->second;
    return true;
}

}  // namespace

// Looks the name up and registers it if it is new, so asking for an unknown name never fails. On
// an empty table, two different names get ids 0 and 1, and asking for the first again returns 0.
int Shader::PropertyToID(std::string_view name) {
    PropertyNames& n = Names();
    if (auto it = n.ids.find(name); it != n.ids.end()) return it->second;
    int id = int(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

// An id outside the table yields an empty string. The reference can become invalid when
// PropertyToID adds another name, because the vector may grow.
const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const PropertyNames& n = Names();
    return id >= 0 && id < int(n.names.size()) ? n.names[id] : none;
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (const ShaderProperty& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name, std::string* error) {
    return Resources::Load<Shader>(PathForName(name), error);
}

// The name is the path without its folder and extension: "shaders/sky/Night.shader" becomes
// "sky/Night". Any parse error is prefixed with the path here.
std::shared_ptr<Shader> Shader::FromContent(const std::string& path, std::string& error) {
    std::string text;
    if (!Resources::ReadText(path, text, error)) return nullptr;
    std::string name = path;
    if (name.starts_with("shaders/")) name.erase(0, 8);
    if (name.ends_with(".shader")) name.resize(name.size() - 7);
    auto shader = FromText(name, text, error);
    if (!shader) error = path + ": " + error;
    return shader;
}

// Returns null with the error set if anything is malformed, so a partly built shader never gets
// out.
std::shared_ptr<Shader> Shader::FromText(std::string name, std::string_view text, std::string& error) {
    std::string expanded;
    std::vector<ShaderSourceLine> origins;
    if (!ExpandIncludes(text, PathForName(name), expanded, origins, 0, error)) return nullptr;

    struct Text {
        std::string source;
        std::vector<ShaderSourceLine> lines;
        void Add(const std::string& line, const ShaderSourceLine& origin) {
            source += line;
            source += '\n';
            lines.push_back(origin);
        }
    };
    struct PassText {
        ShaderPass pass;
        Text shared, vertex, fragment;
        bool hasVertex = false, hasFragment = false;
    };
    enum class Stage { None, Vertex, Fragment };
    auto shader = std::make_shared<Shader>();
    shader->name_ = std::move(name);
    Text common;
    std::vector<PassText> passes;
    Stage stage = Stage::None;
    // Creates the first pass on demand, so a shader with a single pass can leave out #pass. In a
    // shader that does use it, state directives belong after it: a #blend ahead of the first #pass
    // opens a pass of its own, which then fails for lack of stages.
    auto currentPass = [&]() -> PassText& {
        if (passes.empty()) passes.emplace_back();
        return passes.back();
    };

    std::istringstream in(expanded);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string_view t = Trim(line);
        std::string directive;
        if (t.starts_with('#')) {
            std::istringstream words{std::string(t)};
            words >> directive;
            bool ok = true;
            std::string what;
            static const std::map<std::string, BlendMode, std::less<>> kBlend{
                {"off", BlendMode::Off}, {"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}};
            static const std::map<std::string, CullMode, std::less<>> kCull{
                {"back", CullMode::Back}, {"front", CullMode::Front}, {"off", CullMode::Off}};
            static const std::map<std::string, DepthTest, std::less<>> kZTest{
                {"less", DepthTest::Less}, {"lequal", DepthTest::LessEqual}, {"always", DepthTest::Always}};
            static const std::map<std::string, bool, std::less<>> kOnOff{{"on", true}, {"off", false}};
            static const std::map<std::string, RenderQueue, std::less<>> kQueue{
                {"background", RenderQueue::Background},
                {"opaque", RenderQueue::Opaque},
                {"transparent", RenderQueue::Transparent},
                {"overlay", RenderQueue::Overlay}};
            if (directive == "#property") {
                ShaderProperty p;
                ok = ParseProperty(words, p, what);
                if (ok) shader->properties_.push_back(std::move(p));
            } else if (directive == "#queue") {
                ok = ParseChoice(words, kQueue, shader->queue_, directive, what);
            } else if (directive == "#pass") {
                passes.emplace_back();
                // A new pass starts outside both stages, so lines before its #vertex or #fragment
                // go to the part shared by the two.
                stage = Stage::None;
            } else if (directive == "#vertex") {
                currentPass().hasVertex = true;
                stage = Stage::Vertex;
            } else if (directive == "#fragment") {
                currentPass().hasFragment = true;
                stage = Stage::Fragment;
            } else if (directive == "#blend") {
                ok = ParseChoice(words, kBlend, currentPass().pass.blend, directive, what);
            } else if (directive == "#cull") {
                ok = ParseChoice(words, kCull, currentPass().pass.cull, directive, what);
            } else if (directive == "#ztest") {
                ok = ParseChoice(words, kZTest, currentPass().pass.zTest, directive, what);
            } else if (directive == "#zwrite") {
                ok = ParseChoice(words, kOnOff, currentPass().pass.zWrite, directive, what);
            } else {
                // Clearing the word marks the line as source, so it is kept for the shader
                // compiler instead of being consumed.
                directive.clear();  // an ordinary preprocessor line (#define, #if, ...)
            }
            if (!ok) {
                // Line numbers start at 1 and the list at 0. A line from the shader's own file is
                // reported by number alone, while one from an include also names that file.
                const ShaderSourceLine& at = origins[std::size_t(lineNumber - 1)];
                error = at.file == PathForName(shader->name_)
                            ? "line " + std::to_string(at.line) + ": " + what
                            : at.file + ":" + std::to_string(at.line) + ": " + what;
                return nullptr;
            }
        }
        if (!directive.empty()) continue;
        // Lines ahead of the first pass are common to every pass. After that, the stage decides
        // between the vertex, fragment and shared text of the latest pass.
        Text* target = &common;
        if (!passes.empty()) {
            PassText& p = passes.back();
            target = stage == Stage::Vertex ? &p.vertex : stage == Stage::Fragment ? &p.fragment : &p.shared;
        }
        target->Add(line, origins[std::size_t(lineNumber - 1)]);
    }

    if (passes.empty()) {
        error = "no #vertex and #fragment stages";
        return nullptr;
    }
    for (std::size_t i = 0; i < passes.size(); ++i) {
        PassText& p = passes[i];
        if (!p.hasVertex || !p.hasFragment) {
            error = "pass " + std::to_string(i) + " lacks a " + (p.hasVertex ? "#fragment" : "#vertex") +
                    " stage";
            return nullptr;
        }
        // The order common, shared, stage lets later parts use what the earlier ones declare. The
        // line lists below are joined in the same order, so entry i describes line i of the
        // source.
        p.pass.vertexSource = common.source + p.shared.source + p.vertex.source;
        p.pass.fragmentSource = common.source + p.shared.source + p.fragment.source;
        // A plain text search over the assembled source, so the word counts wherever it appears,
        // including in included code and comments.
        p.pass.discards = p.pass.fragmentSource.find("discard") != std::string::npos;
        for (const Text* part : {&common, &p.shared, &p.vertex})
            p.pass.vertexLines.insert(p.pass.vertexLines.end(), part->lines.begin(), part->lines.end());
        for (const Text* part : {&common, &p.shared, &p.fragment})
            p.pass.fragmentLines.insert(p.pass.fragmentLines.end(), part->lines.begin(), part->lines.end());
        shader->passes_.push_back(std::move(p.pass));
    }
    return shader;
}

}  // namespace ng
