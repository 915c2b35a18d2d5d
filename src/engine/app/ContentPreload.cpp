#include "engine/app/ContentPreload.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentValue.h"
#include "engine/content/Resources.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"

namespace ng {
namespace {

// Loads `path` as the asset its folder holds; false for a string that names no asset folder.
bool LoadByFolder(const std::string& path) {
    auto in = [&](const char* folder) { return path.starts_with(folder); };
    if (in("meshes/"))
        Resources::Load<Mesh>(path);
    else if (in("materials/"))
        Resources::Load<Material>(path);
    else if (in("sounds/"))
        Resources::Load<AudioClip>(path);
    else if (in("audio/"))
        Resources::Load<AudioMixer>(path);
    else if (in("volumes/"))
        Resources::Load<VolumeProfile>(path);
    else if (in("textures/"))
        Resources::Load<Texture>(path);
    else
        return false;
    return true;
}

// The document of a content file; false when it cannot be read or parsed (the load says why).
bool ReadDocument(const std::string& path, ContentValue& document) {
    std::string text, error;
    return Resources::ReadText(path, text, error) && ParseContent(text, document, error);
}

}  // namespace

void PreloadSceneAssets(const std::string& scene) {
    std::vector<std::string> files{"scenes/" + scene + ".json"};
    std::set<std::string> seen(files.begin(), files.end());
    for (std::size_t next = 0; next < files.size(); ++next) {
        ContentValue document;
        if (!ReadDocument(files[next], document)) continue;
        // Depth first with a stack of our own: documents nest, but never this thread's stack.
        std::vector<const ContentValue*> open{&document};
        while (!open.empty()) {
            const ContentValue& value = *open.back();
            open.pop_back();
            if (value.isString() && !seen.contains(value.string)) {
                if (LoadByFolder(value.string)) seen.insert(value.string);
                continue;
            }
            for (const ContentValue& item : value.items) open.push_back(&item);
            for (const ContentMember& member : value.members) {
                if (member.key == "template" && member.value.isString()) {
                    std::string file = "templates/" + member.value.string + ".json";
                    if (seen.insert(file).second) files.push_back(std::move(file));
                    continue;
                }
                open.push_back(&member.value);
            }
        }
    }
}

ContentPreload::ContentPreload(std::string scene)
    : worker_([scene = std::move(scene)] { PreloadSceneAssets(scene); }) {}

ContentPreload::~ContentPreload() {
    Wait();
}

void ContentPreload::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace ng
