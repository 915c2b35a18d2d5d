/*
 * Provides the recording side of the pipeline. CommandList methods only append plain records;
 * nothing runs until a render context walks them in order. Lists come from a pool that hands out
 * returned ones before making more, and feature factories sit in a registry searched by name.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace ng {
namespace {

// `all` owns every list ever made and `free` borrows those not in use. Lists are allocated one by
// one, so handed-out pointers survive growth of `all`.
struct Pool {
    std::vector<std::unique_ptr<CommandList>> all;
    std::vector<CommandList*> free;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

struct FeatureType {
    std::string name;
    std::function<std::unique_ptr<RendererFeature>()> factory;
};

std::vector<FeatureType>& FeatureTypes() {
    static std::vector<FeatureType> types;
    return types;
}

}  // namespace

void CommandList::GetTemporaryImage(int nameId, const TemporaryImageDesc& desc) {
    RenderCommand& c = commands_.emplace_back();
    c.type = RenderCommand::Type::GetTemporary;
    c.nameId = nameId;
    c.image = desc;
}

void CommandList::ReleaseTemporaryImage(int nameId) {
    RenderCommand& c = commands_.emplace_back();
    c.type = RenderCommand::Type::ReleaseTemporary;
    c.nameId = nameId;
}

void CommandList::SetGlobalTexture(int nameId, RenderTargetId image) {
    RenderCommand& c = commands_.emplace_back();
    c.type = RenderCommand::Type::SetGlobalTexture;
    c.nameId = nameId;
    c.source = image;
}

void CommandList::SetGlobalFloat(int nameId, float value) {
    RenderCommand& c = commands_.emplace_back();
    c.type = RenderCommand::Type::SetGlobalFloat;
    c.nameId = nameId;
    c.value = glm::vec4(value, 0, 0, 0);
}

void CommandList::SetGlobalVector(int nameId, const glm::vec4& value) {
    RenderCommand& c = commands_.emplace_back();
    c.type = RenderCommand::Type::SetGlobalVector;
    c.nameId = nameId;
    c.value = value;
}

void CommandList::Blit(RenderTargetId source, RenderTargetId destination) {
    Blit(source, destination, nullptr, 0);
}

void CommandList::Blit(RenderTargetId source, RenderTargetId destination, const Material* material,
                       int pass) {
    RenderCommand& c = commands_.emplace_back();
    c.type = RenderCommand::Type::Blit;
    c.source = source;
    c.destination = destination;
    // Held as a bare pointer, so the material must outlive the list's execution.
    c.material = material;
    c.pass = pass;
}

CommandList* CommandListPool::Get(std::string_view name) {
    Pool& pool = ThePool();
    CommandList* list = nullptr;
    if (!pool.free.empty()) {
        list = pool.free.back();
        pool.free.pop_back();
    } else {
        list = pool.all.emplace_back(std::make_unique<CommandList>()).get();
    }
    // A reused list still has its former name until this line, though its commands were cleared on
    // release.
    list->SetName(name);
    return list;
}

// Null is ignored. Give each list back once and stop using it: a second release would queue it
// twice, and two later Get calls would share it.
void CommandListPool::Release(CommandList* list) {
    if (!list) return;
    list->Clear();
    ThePool().free.push_back(list);
}

// Adding a name again replaces its factory, so names stay unique; features already created are
// unaffected.
void RendererFeatureTypes::Insert(const std::string& name,
                                  std::function<std::unique_ptr<RendererFeature>()> factory) {
    auto& types = FeatureTypes();
    auto it = std::find_if(types.begin(), types.end(), [&](const FeatureType& t) { return t.name == name; });
    if (it != types.end())
        it->factory = std::move(factory);
    else
        types.push_back({name, std::move(factory)});
}

// Gives null for an unknown name. The new feature gets its registered name, but its own Create()
// is left to the caller.
std::unique_ptr<RendererFeature> RendererFeatureTypes::Create(std::string_view name) {
    for (const FeatureType& t : FeatureTypes())
        if (t.name == name) {
            auto feature = t.factory();
            feature->name = t.name;
            return feature;
        }
    return nullptr;
}

}  // namespace ng
