#pragma once
// Operations that authored listener lists and delayed calls may call by name, with at most one
// argument. A place in the scene is authored as an object path and reaches the operation as the
// object (SceneObject*), its transform (Transform*) or one of its components (T*, the first of
// that type on the object, null when it has none).
#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace ng {

enum class ArgumentKind { None, Bool, Int, Float, String, Object };

using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

template <class A>
constexpr ArgumentKind ArgumentKindOf() {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, bool>)
        return ArgumentKind::Bool;
    else if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>)
        return ArgumentKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return ArgumentKind::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return ArgumentKind::String;
    else if constexpr (std::is_same_v<T, SceneObject*> || std::is_same_v<T, Transform*>)
        return ArgumentKind::Object;
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>)
        return ArgumentKind::Object;
    else
        static_assert(
            sizeof(T) == 0,
            "operations take bool, int, float, std::string, SceneObject*, Transform* or a component pointer");
}

// The argument as the operation's parameter type; numbers convert between int and float.
template <class A>
std::remove_cvref_t<A> ArgumentAs(const Argument& argument) {
    using T = std::remove_cvref_t<A>;
    if constexpr (ArgumentKindOf<T>() == ArgumentKind::Object) {
        auto* ref = std::get_if<Ref<SceneObject>>(&argument);
        SceneObject* object = ref ? ref->get() : nullptr;
        if constexpr (std::is_same_v<T, SceneObject*>)
            return object;
        else if constexpr (std::is_same_v<T, Transform*>)
            return object ? &object->transform() : nullptr;
        else
            return object ? object->GetComponent<std::remove_pointer_t<T>>() : nullptr;
    } else if constexpr (std::is_same_v<T, std::string>) {
        auto* s = std::get_if<std::string>(&argument);
        return s ? *s : std::string();
    } else {
        if (auto* b = std::get_if<bool>(&argument)) return T(*b);
        if (auto* i = std::get_if<int>(&argument)) return T(*i);
        if (auto* f = std::get_if<float>(&argument)) return T(*f);
        return T{};
    }
}

struct Operation {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(Component&, const Argument&)> call;
};

}  // namespace ng
