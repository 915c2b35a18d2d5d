#include "engine/content/Template.h"

#include <map>

#include "engine/content/Resources.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace ng {
namespace {

// Entries stay from the first lookup on, so a template that refers to itself (or to one that
// refers back) finds its own entry while it is being checked instead of loading again.
std::map<std::string, TemplateLookup, std::less<>>& Cache() {
    static std::map<std::string, TemplateLookup, std::less<>> cache;
    return cache;
}

void ReadTemplateFile(Scene& scene, const std::string& name, TemplateLookup& entry) {
    const std::string source = "templates/" + name + ".json";
    std::string text, error;
    if (!Resources::ReadText(source, text, error)) {
        entry.missing = true;
        entry.errors.push_back(error);
        return;
    }
    ContentValue root;
    ContentSyntaxError syntax;
    if (!ParseContent(text, root, syntax)) {
        entry.errors.push_back(FormatContentError(source, syntax.line, {}, {}, syntax.what));
        return;
    }
    auto authored = std::make_shared<Template>(name, source, std::move(root));
    entry.found = authored;

    // The check: build a copy without hooks, resolve it, and throw it away.
    SceneBuilder builder(scene, source);
    {
        Scene::BuildScope building(scene);
        builder.BuildObject(authored->root(), nullptr, name);
        builder.ResolveReferences();
        builder.Discard();
    }
    if (builder.failed()) {
        entry.found = nullptr;
        entry.errors = builder.errors();
    }
}

}  // namespace

TemplateLookup FindTemplateFile(Scene& scene, const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    ReadTemplateFile(scene, name, cache[name]);
    return cache[name];
}

std::shared_ptr<const Template> LoadTemplate(const std::string& name) {
    TemplateLookup lookup = FindTemplateFile(Engine::current().scene(), name);
    for (const std::string& e : lookup.errors) Log::Error(e);
    return lookup.found;
}

void ClearTemplateCache() {
    Cache().clear();
}

SceneObject* Spawn(const Template& source, glm::vec3 position, glm::quat rotation, Transform* parent) {
    Scene& scene = parent ? parent->object().scene() : Engine::current().scene();
    SceneObject* root = nullptr;
    {
        Scene::BuildScope building(scene);
        if (source.build_) {
            root = scene.CreateObject(source.name(), parent);
            source.build_(*root);
        } else {
            SceneBuilder builder(scene, source.source());
            builder.ResolveScenePathsIn(SceneBuilder::ScenePaths::kLiveScene);
            root = builder.BuildObject(source.root_, parent, source.name());
            builder.ResolveReferences();
            if (builder.failed()) {
                for (const std::string& e : builder.errors()) Log::Error(e);
                builder.Discard();
                return nullptr;
            }
        }
        root->transform().SetPositionAndRotation(position, rotation);
    }
    scene.Activate(*root);
    return root;
}

}  // namespace ng
