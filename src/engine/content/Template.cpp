/*
 * Loads object descriptions from JSON on first request, remembers each outcome by name, good or
 * bad, and copies descriptions into a scene. A lookup reads the file and then, unless told to
 * leave it for later, tries it with a build that is thrown away, so its errors show before a real
 * copy is needed. Spawning does not look at the cache: it takes a template already in hand, builds
 * and places it inside a build scope, and activates it once that scope has closed.
 */
#include "engine/content/Template.h"

#include <map>

#include "engine/content/Resources.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace ng {
namespace {

struct CacheEntry {
    TemplateLookup lookup;
    // Set when the trial build starts, whatever comes of it; the outcome is in `lookup`.
    bool checked = false;
};

// Entries stay from the first lookup on, so a template that refers to itself (or to one that
// refers back) finds its own entry while it is being checked instead of loading again.
std::map<std::string, CacheEntry, std::less<>>& Cache() {
    static std::map<std::string, CacheEntry, std::less<>> cache;
    return cache;
}

void ReadTemplateFile(const std::string& name, TemplateLookup& entry) {
    const std::string source = "templates/" + name + ".json";
    ContentValue root;
    std::string error;
    const FileRead read = Resources::ReadContent(source, root, error);
    if (read != FileRead::Parsed) {
        // A file that was read but did not parse keeps `missing` false; the error text is stored
        // either way.
        entry.missing = read == FileRead::Unreadable;
        entry.errors.push_back(error);
        return;
    }
    entry.found = std::make_shared<Template>(name, source, std::move(root));
}

// Builds a copy without hooks, resolves it, and throws it away.
void CheckTemplate(Scene& scene, TemplateLookup& entry) {
    // A share of its own, so the description given to the builder outlives the reset of `found`
    // below.
    const std::shared_ptr<const Template> authored = entry.found;
    SceneBuilder builder(scene, authored->source());
    {
        Scene::BuildScope building(scene);
        builder.BuildObject(authored->root(), nullptr, authored->name());
        builder.ResolveReferences();
        builder.Discard();
    }
    // From here on the entry answers with null and these errors, and the build is not tried again
    // until the cache is cleared.
    if (builder.failed()) {
        entry.found = nullptr;
        entry.errors = builder.errors();
    }
}

}  // namespace

TemplateLookup FindTemplateFile(Scene& scene, const std::string& name, TemplateCheck check) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end()) {
        it = cache.emplace(name, CacheEntry{}).first;
        ReadTemplateFile(name, it->second.lookup);
    }
    // Map nodes do not move, so this reference stays good when the check looks up other templates
    // and adds their entries.
    CacheEntry& entry = it->second;
    // A `Later` lookup leaves `checked` false, so the next `Now` lookup still runs the check. A
    // file that failed to load has nothing to build and is skipped.
    if (check == TemplateCheck::Now && !entry.checked && entry.lookup.found) {
        entry.checked = true;  // before the build, which may look this template up again
        CheckTemplate(scene, entry.lookup);
    }
    return entry.lookup;
}

void MarkTemplateChecked(const std::string& name) {
    auto it = Cache().find(name);
    if (it != Cache().end()) it->second.checked = true;
}

std::shared_ptr<const Template> LoadTemplate(const std::string& name) {
    TemplateLookup lookup = FindTemplateFile(Engine::current().scene(), name);
    // The errors are cached with the entry, so a broken template logs them again on each call.
    for (const std::string& e : lookup.errors) Log::Error(e);
    return lookup.found;
}

// Templates still held through a shared pointer live on; the next lookup by name reads the file
// and checks it afresh.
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
    // Only now is the scope closed and the pose set, so activation hooks see the finished copy
    // where it belongs.
    scene.Activate(*root);
    return root;
}

}  // namespace ng
