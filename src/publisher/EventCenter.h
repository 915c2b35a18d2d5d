#pragma once
// A process-wide bus of named events. Each name holds one record of listeners, all taking the
// same arguments (none, one or two); the first listener added under a name fixes that kind, and
// a call of another kind under the name fails with an EventCenterError, changing nothing.
// Raising an event calls its listeners synchronously in the order they were added, from a copy
// taken when the raise begins; a listener that throws ends the raise and the throw reaches the
// raiser. The center also keeps named values of any type.
//
//     EventCenter::Instance().AddEventListener(EventName::ShowJoystick, this, &TouchPanel::ShowJoystick);
//     EventCenter::Instance().TriggerEventListener(EventName::ShowJoystick);
//     EventCenter::Instance().RemoveEventListener(EventName::ShowJoystick, this, &TouchPanel::ShowJoystick);
//
// Records outlive scene loads: a component removes its listeners before it goes away. (A
// component's listener that was left behind is skipped once the component is destroyed.)
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "publisher/Singleton.h"

namespace ng {

struct EventCenterError : std::logic_error {
    using std::logic_error::logic_error;
};

// The type an event argument is kept as: string literals travel as std::string.
template <class T>
using EventArg =
    std::conditional_t<std::is_convertible_v<T, const char*>, std::string, std::remove_cvref_t<T>>;

// An object together with one of its operations (or a free function). Two listeners are equal
// when both the object and the operation are the same, so a freshly made listener value
// removes the one added earlier.
template <class... Args>
class EventListener {
    static_assert(sizeof...(Args) <= 2, "event listeners take at most two arguments");

  public:
    template <class C, class... Params>
    requires(sizeof...(Params) == sizeof...(Args) && (std::is_same_v<EventArg<Params>, Args> && ...))
        EventListener(C* object, void (C::*operation)(Params...))
        : call_(MakeCall(object, operation)),
          identity_(std::make_shared<Bound<C, Params...>>(object, operation)) {}

    template <class... Params>
    requires(sizeof...(Params) == sizeof...(Args) &&
             (std::is_same_v<EventArg<Params>, Args> &&
              ...)) explicit EventListener(void (*function)(Params...))
        : call_([function](const Args&... args) { function(args...); }),
          identity_(std::make_shared<Free<Params...>>(function)) {}

    void operator()(const Args&... args) const { call_(args...); }
    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.identity_->Same(*b.identity_);
    }

  private:
    struct Identity {
        virtual ~Identity() = default;
        virtual bool Same(const Identity& other) const = 0;
    };
    template <class C, class... Params>
    struct Bound : Identity {
        Bound(C* o, void (C::*m)(Params...)) : object(o), operation(m) {}
        bool Same(const Identity& other) const override {
            auto* b = dynamic_cast<const Bound*>(&other);
            return b && b->object == object && b->operation == operation;
        }
        C* object;
        void (C::*operation)(Params...);
    };
    template <class... Params>
    struct Free : Identity {
        explicit Free(void (*f)(Params...)) : function(f) {}
        bool Same(const Identity& other) const override {
            auto* f = dynamic_cast<const Free*>(&other);
            return f && f->function == function;
        }
        void (*function)(Params...);
    };

    template <class C, class... Params>
    static std::function<void(const Args&...)> MakeCall(C* object, void (C::*operation)(Params...)) {
        if constexpr (std::is_base_of_v<Component, C>) {
            return [target = Ref<C>(object), operation](const Args&... args) {
                if (C* alive = target.get()) (alive->*operation)(args...);
            };
        } else {
            return [object, operation](const Args&... args) { (object->*operation)(args...); };
        }
    }

    std::function<void(const Args&...)> call_;
    std::shared_ptr<const Identity> identity_;
};

// What every listener record shares; it declares nothing.
class IEventInfo {
  public:
    virtual ~IEventInfo() = default;
};

// The listeners of one event name, in the order they were added; made with its first listener.
template <class... Args>
class EventInfo : public IEventInfo {
  public:
    explicit EventInfo(EventListener<Args...> first) : action{std::move(first)} {}
    std::vector<EventListener<Args...>> action;
};

class EventCenter : public Singleton<EventCenter> {
  public:
    EventCenter() = default;

    std::map<std::string, std::unique_ptr<IEventInfo>, std::less<>> actionDic;
    std::map<std::string, std::any, std::less<>> argDic;

    template <class... Args>
    void AddEventListener(const std::string& actionName, EventListener<Args...> listener) {
        auto it = actionDic.find(actionName);
        if (it == actionDic.end()) {
            actionDic.emplace(actionName, std::make_unique<EventInfo<Args...>>(std::move(listener)));
            return;
        }
        RecordOf<Args...>(actionName, *it->second).action.push_back(std::move(listener));
    }
    template <class C, class... Params>
    void AddEventListener(const std::string& actionName, C* object, void (C::*operation)(Params...)) {
        AddEventListener(actionName, EventListener<EventArg<Params>...>(object, operation));
    }

    // Removes the last listener equal to this one. The record stays, even when left empty.
    template <class... Args>
    void RemoveEventListener(const std::string& actionName, const EventListener<Args...>& listener) {
        auto it = actionDic.find(actionName);
        if (it == actionDic.end()) return;
        auto& action = RecordOf<Args...>(actionName, *it->second).action;
        for (auto last = action.rbegin(); last != action.rend(); ++last)
            if (*last == listener) {
                action.erase(std::next(last).base());
                return;
            }
    }
    template <class C, class... Params>
    void RemoveEventListener(const std::string& actionName, C* object, void (C::*operation)(Params...)) {
        RemoveEventListener(actionName, EventListener<EventArg<Params>...>(object, operation));
    }

    template <class... Args>
    void TriggerEventListener(const std::string& actionName, const Args&... args) {
        auto it = actionDic.find(actionName);
        if (it == actionDic.end()) return;
        // Listeners may add, remove or raise events: this raise calls the list as it was.
        const auto listeners = RecordOf<EventArg<Args>...>(actionName, *it->second).action;
        for (const auto& listener : listeners) listener(EventArg<Args>(args)...);
    }

    void ClearEventListener(const std::string& actionName) { actionDic.erase(actionName); }
    bool EventExist(const std::string& actionName) const { return actionDic.contains(actionName); }
    // Drops every listener record; the named values stay.
    void DeleteEventListener() { actionDic.clear(); }

    // Named values: Set replaces or adds; Get answers null for an absent name and fails with
    // an EventCenterError for a value stored as another type.
    template <class T>
    void SetClassValue(const std::string& argName, std::shared_ptr<T> value) {
        argDic.insert_or_assign(argName, std::any(std::move(value)));
    }
    template <class T>
    std::shared_ptr<T> GetClassValue(const std::string& argName) const {
        auto it = argDic.find(argName);
        if (it == argDic.end()) return nullptr;
        if (const auto* value = std::any_cast<std::shared_ptr<T>>(&it->second)) return *value;
        throw EventCenterError("value \"" + argName + "\" is not a " + typeid(T).name());
    }

  private:
    template <class... Args>
    static EventInfo<Args...>& RecordOf(const std::string& actionName, IEventInfo& record) {
        if (auto* typed = dynamic_cast<EventInfo<Args...>*>(&record)) return *typed;
        throw EventCenterError("event \"" + actionName + "\" has listeners with other arguments");
    }
};

}  // namespace ng
