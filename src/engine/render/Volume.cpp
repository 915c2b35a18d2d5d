/*
 * Blends the settings of active volumes into a stack that rendering code can read by type. Record
 * types are registered with a factory, profiles are built from JSON through those factories, and
 * volumes join the manager while active. Update resets a stack to defaults, then blends in the
 * profiles from lowest to highest priority. Parameters are paired by their position in a
 * component's list, so two objects of one type must register theirs in the same order.
 */
#include "engine/render/Volume.h"

#include <algorithm>
#include <map>

#include "engine/content/AssetFile.h"
#include "engine/core/SceneObject.h"

namespace ng {
namespace {

struct RecordType {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<VolumeComponent>()> factory;
};

// A static inside the function is built on first use, so types can be registered during static
// initialisation in whatever order the source files run.
std::vector<RecordType>& RecordTypes() {
    static std::vector<RecordType> types;
    return types;
}

}  // namespace

VolumeParameterBase::VolumeParameterBase(VolumeComponent* owner, const char* name, bool overrideState)
    : overrideState(overrideState), name_(name) {
    // The component keeps this parameter's address, so the parameter must stay where it is for as
    // long as the component uses the list. Construction order sets the position that Update pairs
    // by.
    owner->parameters_.push_back(this);
}

VolumeParameterBase* VolumeComponent::FindParameter(std::string_view name) const {
    for (VolumeParameterBase* p : parameters_)
        if (name == p->name()) return p;
    return nullptr;
}

void VolumeComponent::SetAllOverrides(bool on) {
    for (VolumeParameterBase* p : parameters_) p->overrideState = on;
}

void VolumeComponentTypes::Insert(const std::string& name, std::type_index type,
                                  std::function<std::unique_ptr<VolumeComponent>()> factory) {
    // Registering a known type or name again replaces that entry in place, so its position in the
    // list stays the same.
    for (RecordType& t : RecordTypes())
        if (t.type == type || t.name == name) {
            t = {name, type, std::move(factory)};
            return;
        }
    RecordTypes().push_back({name, type, std::move(factory)});
}

std::unique_ptr<VolumeComponent> VolumeComponentTypes::Create(std::string_view name) {
    for (const RecordType& t : RecordTypes())
        if (t.name == name) return t.factory();
    return nullptr;
}

std::unique_ptr<VolumeComponent> VolumeComponentTypes::Create(const std::type_index& type) {
    for (const RecordType& t : RecordTypes())
        if (t.type == type) return t.factory();
    return nullptr;
}

// The pointer leads into the registry's vector, so use it before another Insert, which may move or
// rename the entry.
const std::string* VolumeComponentTypes::NameOf(const std::type_index& type) {
    for (const RecordType& t : RecordTypes())
        if (t.type == type) return &t.name;
    return nullptr;
}

std::vector<std::type_index> VolumeComponentTypes::types() {
    std::vector<std::type_index> all;
    for (const RecordType& t : RecordTypes()) all.push_back(t.type);
    return all;
}

VolumeComponent* VolumeProfile::Find(const std::type_index& type) const {
    // Compares the exact dynamic type: asking for a base class does not find a record of a derived
    // one.
    for (const auto& c : components_)
        if (std::type_index(typeid(*c)) == type) return c.get();
    return nullptr;
}

// Errors are gathered and reading goes on, so one load can report several mistakes. A profile with
// an error is dropped whole at the end, never returned half filled.
std::shared_ptr<VolumeProfile> VolumeProfile::FromContent(const std::string& path, std::string& error) {
    ContentValue root;
    if (!ReadAssetDocument(path, root, error)) return nullptr;
    AssetLoadContext ctx(path);
    auto profile = std::make_shared<VolumeProfile>();
    for (const ContentMember& m : root.members)
        if (m.key != "records" || !m.value.isArray())
            ctx.Error(m.value, "unknown field '" + m.key + "' (records)");
    const ContentValue* records = root.Find("records");
    // The conditional yields a copy of the list that lives as long as the loop, which keeps `r`
    // and `type` valid inside it. Without records the profile is simply empty.
    for (const ContentValue& r :
         records && records->isArray() ? records->items : std::vector<ContentValue>{}) {
        const ContentValue* type = r.Find("type");
        if (!r.isObject() || !type || !type->isString()) {
            ctx.Error(r, "a record needs \"type\"");
            continue;
        }
        auto record = VolumeComponentTypes::Create(type->string);
        if (!record) {
            ctx.Error(*type, "unknown settings record type '" + type->string + "'");
            continue;
        }
        // Find returns the first match only, so a second record of the same type could not be
        // reached through it.
        if (profile->Find(typeid(*record))) {
            ctx.Error(*type, "a second '" + type->string + "' record");
            continue;
        }
        for (const ContentMember& field : r.members) {
            if (field.key == "type") continue;
            if (field.key == "active") {
                ReadValue(field.value, record->active, ctx);
                continue;
            }
            VolumeParameterBase* p = record->FindParameter(field.key);
            if (!p) {
                ctx.Error(field.value, "'" + type->string + "' has no setting '" + field.key + "'");
                continue;
            }
            FieldScope scope(ctx, type->string + "." + field.key);
            // A setting is either a bare value, as in 3, or an object such as { "value": 3,
            // "override": false }.
            const ContentValue* value = field.value.isObject() ? field.value.Find("value") : &field.value;
            const ContentValue* override = field.value.isObject() ? field.value.Find("override") : nullptr;
            // Naming a setting turns its override on unless the object says otherwise. With
            // "override": false the value is still read, but Update passes over it.
            p->overrideState = true;
            if (override) ReadValue(*override, p->overrideState, ctx);
            if (value) p->ReadValueFrom(*value, ctx);
        }
        profile->components_.push_back(std::move(record));
    }
    if (ctx.failed()) {
        error = ctx.message();
        return nullptr;
    }
    return profile;
}

// Gives the blended component, not the defaults, and null for a type that Prepare has not yet
// added to this stack.
VolumeComponent* VolumeStack::Find(const std::type_index& type) const {
    for (const Entry& e : entries_)
        if (e.type == type) return e.current.get();
    return nullptr;
}

// Erasing a volume that is not in the list does nothing, so this is harmless after OnDeactivate
// and keeps the manager from holding a dead pointer.
Volume::~Volume() {
    VolumeManager::instance().Unregister(this);
}
void Volume::OnActivate() {
    VolumeManager::instance().Register(this);
}
void Volume::OnDeactivate() {
    VolumeManager::instance().Unregister(this);
}

VolumeManager& VolumeManager::instance() {
    static VolumeManager manager;
    return manager;
}

void VolumeManager::Register(Volume* volume) {
    // A volume listed twice would be blended twice. New ones go to the end, so one that is
    // switched off and on again comes after others of equal priority.
    if (std::find(volumes_.begin(), volumes_.end(), volume) == volumes_.end()) volumes_.push_back(volume);
}

void VolumeManager::Unregister(Volume* volume) {
    std::erase(volumes_, volume);
}

VolumeStack& VolumeManager::stack() {
    // Without a current stack, each call blends the fallback afresh, so its values follow the
    // volumes as they are now.
    if (current_) return *current_;
    Update(fallback_);
    return fallback_;
}

void VolumeManager::Prepare(VolumeStack& stack) {
    for (const RecordType& t : RecordTypes()) {
        if (stack.Find(t.type)) continue;
        // Two separate objects come from the same factory: one is kept as the defaults and the
        // other is blended into. Running this on each Update also picks up types registered after
        // the stack was made.
        stack.entries_.push_back({t.type, t.factory(), t.factory()});
    }
}

void VolumeManager::Update(VolumeStack& stack, std::uint32_t layers) {
    Prepare(stack);
    for (VolumeStack::Entry& e : stack.entries_) {
        const auto& from = e.defaults->parameters();
        const auto& to = e.current->parameters();
        for (std::size_t i = 0; i < to.size(); ++i) {
            // Starting from the defaults keeps the last update's blend from piling up, and lets a
            // setting fall back once no volume overrides it.
            to[i]->CopyValue(*from[i]);
            to[i]->overrideState = false;
        }
    }
    // Lowest priority first, ties in the order the volumes came (a stable insertion sort: the
    // list is short and this runs every frame without allocating).
    sorted_.assign(volumes_.begin(), volumes_.end());
    // The strict comparison keeps ties in place: priorities 1, 0, 1 become 0, 1, 1 with the two 1s
    // in their old order. Later volumes blend over earlier ones, so the highest priority has the
    // last word.
    for (std::size_t i = 1; i < sorted_.size(); ++i)
        for (std::size_t j = i; j > 0 && sorted_[j]->priority < sorted_[j - 1]->priority; --j)
            std::swap(sorted_[j], sorted_[j - 1]);
    for (const Volume* volume : sorted_) {
        // A weight of 1.5 acts as 1, and zero or less skips the volume.
        float weight = std::clamp(volume->weight, 0.0f, 1.0f);
        if (!volume->profile || weight <= 0.0f || !volume->isActiveAndEnabled()) continue;
        // The layer number picks one bit of the mask: layer 3 needs bit value 8 to be set in
        // `layers`.
        if (!(layers & (1u << volume->object().layer()))) continue;
        for (const auto& record : volume->profile->components()) {
            if (!record->active) continue;
            VolumeComponent* target = stack.Find(typeid(*record));
            if (!target) continue;
            const auto& src = record->parameters();
            const auto& dst = target->parameters();
            for (std::size_t i = 0; i < dst.size() && i < src.size(); ++i) {
                if (!src[i]->overrideState) continue;
                dst[i]->BlendToward(*src[i], weight);
                // Marks the setting in the stack as touched by at least one volume; the reset
                // above cleared it.
                dst[i]->overrideState = true;
            }
        }
    }
}

}  // namespace ng
