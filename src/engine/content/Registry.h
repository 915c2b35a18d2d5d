#pragma once
// Reflection for content: each component type registers its name, base, factory, authored
// fields and the operations listener lists may call. Registration is explicit: one function per
// subsystem, called from main and from the tests.
//
//     registry.Add<GrabObject, Interactable>("GrabObject")
//         .Field("grabObjectID", &GrabObject::grabObjectID)
//         .Operation("Cut", &GrabObject::Cut);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"
#include "engine/core/Operation.h"

namespace ng {

struct FieldBinding {
    std::string name;
    std::function<void(Component&, const ContentValue&, LoadContext&)> read;
};

class ComponentType {
  public:
    std::string name;
    const ComponentType* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract types
    std::vector<FieldBinding> fields;
    std::vector<Operation> operations;
    std::vector<std::function<void(const Component&, const ContentValue&, LoadContext&)>> checks;

    // Searches this type, then its bases.
    const FieldBinding* FindField(std::string_view field) const;
    const Operation* FindOperation(std::string_view operation) const;
    // Runs the checks of this type and its bases.
    void Check(const Component& component, const ContentValue& entry, LoadContext& ctx) const;
    bool IsA(const ComponentType& other) const;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(const char* name, M C::*member) {
        type_.fields.push_back({name, [member](Component& c, const ContentValue& v, LoadContext& ctx) {
                                    ReadValue(v, static_cast<T&>(c).*member, ctx);
                                }});
        return *this;
    }

    // A field whose numbers must lie in `bound` (ContentBounds.h).
    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(const char* name, M C::*member, const Bound& bound) {
        type_.fields.push_back({name, [member, bound](Component& c, const ContentValue& v, LoadContext& ctx) {
                                    ReadBounded(v, static_cast<T&>(c).*member, bound, ctx);
                                }});
        return *this;
    }

    // Checks fields against each other once the component's entry is read; `entry` is the
    // authored component, so the check can report at one field's line (MemberOrSelf).
    TypeBuilder& Checked(std::function<void(const T&, const ContentValue& entry, LoadContext&)> check) {
        type_.checks.push_back(
            [check = std::move(check)](const Component& c, const ContentValue& entry, LoadContext& ctx) {
                check(static_cast<const T&>(c), entry, ctx);
            });
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Operation(const char* name, void (C::*fn)()) {
        type_.operations.push_back(
            {name, ArgumentKind::None, [fn](Component& c, const Argument&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& Operation(const char* name, void (C::*fn)(A)) {
        type_.operations.push_back({name, ArgumentKindOf<A>(), [fn](Component& c, const Argument& a) {
                                        (static_cast<T&>(c).*
                                         fn)(static_cast<std::remove_cvref_t<A>>(ArgumentAs<A>(a)));
                                    }});
        return *this;
    }

  private:
    ComponentType& type_;
};

class TypeRegistry {
  public:
    // Registers T under `name`, deriving from the already registered Base (Component for none).
    template <class T, class Base = Component>
    TypeBuilder<T> Add(const std::string& name) {
        ComponentType& type = Insert(name, typeid(T), typeid(Base));
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            type.factory = [] { return std::make_unique<T>(); };
        return TypeBuilder<T>(type);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_index& type) const;
    const ComponentType* Find(const Component& component) const { return Find(typeid(component)); }
    std::vector<const ComponentType*> types() const;

  private:
    ComponentType& Insert(const std::string& name, std::type_index type, std::type_index base);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::map<std::type_index, ComponentType*> byType_;
};

}  // namespace ng
