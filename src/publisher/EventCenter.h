#pragma once
// The process-wide bus of named events: the screens raise the touch-control events by name and
// the touch control panel listens, neither knowing the other. It outlives scene loads, so a
// component removes its listeners before it goes away.
//
// A listener is an owner and the name of one of its operations; two listeners are equal when
// both match, so a listener made afresh for the same owner and operation removes the first.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/Singleton.h"

namespace ng {

struct EventListener {
    const void* owner = nullptr;
    std::string operation;
    std::function<void()> call;

    bool operator==(const EventListener& other) const {
        return owner == other.owner && operation == other.operation;
    }
};

class EventCenter : public Singleton<EventCenter> {
  public:
    // A listener added twice is called twice.
    void AddEventListener(const std::string& actionName, EventListener listener);
    // Removes the last equal listener; the name stays known even when its list empties.
    void RemoveEventListener(const std::string& actionName, const EventListener& listener);
    // Calls the listeners in the order they were added; changes made by a listener take effect
    // from the next trigger.
    void TriggerEventListener(const std::string& actionName);
    void ClearEventListener(const std::string& actionName);
    bool EventExist(const std::string& actionName) const;
    void DeleteEventListener();

  private:
    friend class Singleton<EventCenter>;
    EventCenter() = default;

    struct EventInfo {
        std::vector<EventListener> action;
    };
    std::map<std::string, EventInfo, std::less<>> actionDic;
};

}  // namespace ng
