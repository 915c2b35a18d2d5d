/*
 * Stores the registered component types and answers questions about them. The registry owns each
 * type under its name and points to the same object from its C++ type; lookups on a type then
 * follow the base pointers upwards until they run out.
 */
#include "engine/content/Registry.h"

#include "engine/core/Log.h"

namespace ng {

// The most derived type is searched first, so a field registered there hides one of the same name
// in a base.
const FieldBinding* ComponentType::FindField(std::string_view field) const {
    for (const ComponentType* t = this; t; t = t->base)
        for (const FieldBinding& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const Operation* ComponentType::FindOperation(std::string_view operation) const {
    for (const ComponentType* t = this; t; t = t->base)
        for (const Operation& op : t->operations)
            if (op.name == operation) return &op;
    return nullptr;
}

void ComponentType::Check(const Component& component, const ContentValue& entry, LoadContext& ctx) const {
    for (const ComponentType* t = this; t; t = t->base)
        for (const auto& check : t->checks) check(component, entry, ctx);
}

bool ComponentType::IsA(const ComponentType& other) const {
    for (const ComponentType* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// The base has to be registered earlier: an unknown one leaves the pointer null, which ends the
// chain here. Using a name again reuses its object, so pointers to it stay valid and later fields
// are appended to those it has.
ComponentType& TypeRegistry::Insert(const std::string& name, std::type_index type, std::type_index base) {
    auto& slot = byName_[name];
    if (!slot) slot = std::make_unique<ComponentType>();
    slot->name = name;
    auto baseIt = byType_.find(base);
    slot->base = baseIt != byType_.end() ? baseIt->second : nullptr;
    byType_[type] = slot.get();
    return *slot;
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it != byName_.end() ? it->second.get() : nullptr;
}

const ComponentType* TypeRegistry::Find(const std::type_index& type) const {
    auto it = byType_.find(type);
    return it != byType_.end() ? it->second : nullptr;
}

std::vector<const ComponentType*> TypeRegistry::types() const {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : byName_) all.push_back(type.get());
    return all;
}

}  // namespace ng
