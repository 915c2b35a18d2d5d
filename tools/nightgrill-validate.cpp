// Checks all authored content, referenced or not: every scene and template is built (without
// running any component hook), every asset is read by its own type, every shader is compiled and
// linked on an offscreen desktop GL and GLES context (skipped, with a note, where none opens),
// every other JSON file is parsed, and the story's contract with the code holds
// (contract/ContentContract.h). Prints one line per error and exits non-zero when there was any.
// CI runs it; NG_CONTENT_DIR points it at another content folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "contract/ContentContract.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentValue.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Window.h"

namespace {

using namespace ng;

// "templates/Sausage.json" -> "Sausage".
std::string StemOf(const std::string& path, std::string_view folder) {
    return path.substr(folder.size() + 1, path.size() - folder.size() - 1 - std::string_view(".json").size());
}

// Files read by their own types below; the rest only have to parse.
bool IsTypedContent(const std::string& path) {
    for (const char* folder : {"scenes/", "templates/", "sounds/", "audio/", "meshes/", "animations/",
                               "materials/", "textures/", "volumes/"})
        if (path.starts_with(folder)) return true;
    return false;
}

// Every recipe must build: sounds synthesize, mixers, meshes and clips read whole.
template <Asset T>
void CheckAssets(std::string_view folder, std::size_t& files, std::vector<std::string>& errors,
                 bool byName = false) {
    for (const std::string& path : Resources::List(folder, ".json")) {
        ++files;
        std::string error;
        const std::string asset =
            byName ? path.substr(0, path.size() - std::string_view(".json").size()) : path;
        if (!Resources::Load<T>(asset, &error)) errors.push_back(error);
    }
}

// Every shader file parses (with its includes), and builds on each kind of context that opens.
void CheckShaders(std::size_t& files, std::vector<std::string>& errors) {
    std::vector<std::shared_ptr<Shader>> shaders;
    for (const std::string& path : Resources::List("shaders", ".shader")) {
        ++files;
        std::string error;
        if (auto shader = Shader::FromContent(path, error))
            shaders.push_back(std::move(shader));
        else
            errors.push_back(error);
    }
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (const bool gles : {false, true}) {
        Window::Options options;
        options.width = options.height = 16;
        options.hidden = true;
        options.gles = gles;
        std::string error;
        auto window = Window::Open(options, error);
        if (!window) {
            std::printf("note: shaders not compiled for %s: %s\n", gles ? "GLES 3.0" : "GL 3.3",
                        error.c_str());
            continue;
        }
        for (const auto& shader : shaders)
            if (!GlRenderer::CheckShader(*shader, error))
                errors.push_back(Shader::PathForName(shader->name()) + ": " +
                                 (gles ? "GLES 3.0: " : "GL 3.3: ") + error);
    }
}

// The parsed document, or nothing when the file does not parse (the error is noted).
std::optional<ContentValue> ReadJson(const std::string& path, std::vector<std::string>& errors) {
    ContentValue document;
    std::string error;
    if (Resources::ReadContent(path, document, error) == FileRead::Parsed) return document;
    errors.push_back(error);
    return std::nullopt;
}

// The story's contract over every scene and template that parses (the others are reported above).
void CheckContract(std::vector<std::string>& errors) {
    std::vector<ContentDocument> documents;
    std::vector<std::string> ignored;
    for (const char* folder : {"scenes", "templates"})
        for (const std::string& path : Resources::List(folder, ".json"))
            if (path != "scenes/list.json")
                if (auto document = ReadJson(path, ignored))
                    documents.push_back({path, std::move(*document)});
    for (std::string& e : CheckContentContract(documents)) errors.push_back(std::move(e));
}

}  // namespace

int main() {
    TypeRegistry registry;
    RegisterAllTypes(registry);
    Engine engine(registry);

    std::vector<std::string> errors;
    std::size_t files = 0;

    if (ReadSceneList(errors).empty() && errors.empty())
        errors.push_back(
            FormatContentError("scenes/list.json", 1, {}, "scenes", "lists no scene to start in"));
    ++files;
    for (const std::string& path : Resources::List("scenes", ".json")) {
        if (path == "scenes/list.json") continue;
        ++files;
        CheckSceneFile(engine.scene(), StemOf(path, "scenes"), errors);
    }
    for (const std::string& path : Resources::List("templates", ".json")) {
        ++files;
        const TemplateLookup lookup = FindTemplateFile(engine.scene(), StemOf(path, "templates"));
        errors.insert(errors.end(), lookup.errors.begin(), lookup.errors.end());
    }
    CheckAssets<AudioClip>("sounds", files, errors, /*byName=*/true);  // clips are named without ".json"
    CheckAssets<AudioMixer>("audio", files, errors);
    CheckAssets<Mesh>("meshes", files, errors);
    CheckAssets<AnimationClip>("animations", files, errors);
    CheckAssets<Material>("materials", files, errors);
    CheckAssets<Texture>("textures", files, errors);
    CheckAssets<VolumeProfile>("volumes", files, errors);
    CheckShaders(files, errors);
    // Other JSON assets are read by their own types when used; here they must at least parse.
    for (const std::string& path : Resources::List("", ".json")) {
        if (IsTypedContent(path)) continue;
        ++files;
        ReadJson(path, errors);
    }
    CheckContract(errors);

    // A template used by several files reports its errors once.
    std::vector<std::string> unique;
    for (const std::string& e : errors)
        if (std::find(unique.begin(), unique.end(), e) == unique.end()) unique.push_back(e);
    for (const std::string& e : unique) std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("%zu content files checked in %s: %zu error%s\n", files, Resources::ContentRoot().c_str(),
                unique.size(), unique.size() == 1 ? "" : "s");
    return unique.empty() ? 0 : 1;
}
