#pragma once
// An ordered list of callbacks called with an event's arguments: authored entries from content
// first, then those added in code. Callbacks whose owning component has been destroyed are
// skipped (and dropped).
//
// Authored form: [{"object": "Kiosk/Phone", "component": "Phone", "operation": "PhoneCall",
//                  "argument": 2}]; without "argument" an operation taking one gets the event's
// first argument.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"
#include "engine/core/Operation.h"

namespace ng {

struct AuthoredListener {
    Ref<Component> target;
    const Operation* operation = nullptr;
    Argument argument;
    bool hasArgument = false;
};

template <class... Args>
class ListenerList {
  public:
    // A callback that lives as long as `owner` (null: as long as the list).
    void Add(Component* owner, std::function<void(Args...)> callback) {
        listeners_.push_back({owner ? owner->life() : nullptr, owner != nullptr, std::move(callback)});
    }
    void Add(std::function<void(Args...)> callback) { Add(nullptr, std::move(callback)); }
    void RemoveAll() { listeners_.clear(); }
    void RemoveAllAuthored() { authored.clear(); }
    std::size_t size() const { return authored.size() + listeners_.size(); }

    void Invoke(Args... args) {
        for (const AuthoredListener& entry : std::vector<AuthoredListener>(authored)) {
            Component* target = entry.target.get();
            if (!target || !entry.operation || target->destroying()) continue;
            if (entry.hasArgument || entry.operation->argument == ArgumentKind::None)
                entry.operation->call(*target, entry.argument);
            else
                entry.operation->call(*target, FirstAsArgument(args...));
        }
        std::erase_if(listeners_, [](const Entry& e) { return e.owned && !(e.owner && e.owner->alive); });
        const std::vector<Entry> snapshot = listeners_;  // callbacks may add or remove listeners
        for (const Entry& e : snapshot)
            if (!e.owned || e.owner->alive) e.callback(args...);
    }

    std::vector<AuthoredListener> authored;

  private:
    struct Entry {
        LifePtr owner;
        bool owned = false;
        std::function<void(Args...)> callback;
    };

    static Argument FirstAsArgument() { return {}; }
    template <class First, class... Rest>
    static Argument FirstAsArgument(const First& first, const Rest&...) {
        using T = std::remove_cvref_t<First>;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>)
            return first;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return int(first);
        else if constexpr (std::is_convertible_v<T, SceneObject*>)
            return Ref<SceneObject>(first);
        else
            return {};
    }

    std::vector<Entry> listeners_;
};

// Reads the authored entries of one list.
void ReadAuthoredListeners(const ContentValue& v, std::vector<AuthoredListener>& out, LoadContext& ctx);

template <class... Args>
void ReadValue(const ContentValue& v, ListenerList<Args...>& out, LoadContext& ctx) {
    ReadAuthoredListeners(v, out.authored, ctx);
}

}  // namespace ng
