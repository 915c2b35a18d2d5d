/*
 * Keeps lists of argument-free listeners by event name and calls them on request. Adding creates
 * the record for a new name, while removing and raising use find, so an unknown name is ignored
 * and stays absent.
 */
#include "publisher/EventCenter.h"

namespace ng {

void EventCenter::AddEventListener(const std::string& actionName, EventListener listener) {
    actionDic[actionName].action.push_back(std::move(listener));
}

void EventCenter::RemoveEventListener(const std::string& actionName, const EventListener& listener) {
    auto found = actionDic.find(actionName);
    if (found == actionDic.end()) return;
    std::vector<EventListener>& list = found->second.action;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == listener) {
            // A reverse iterator's base() is one past its element, hence the next: for a match at
            // index 2 of three, it.base() is the end and next(it).base() is index 2.
            list.erase(std::next(it).base());
            return;
        }
}

void EventCenter::TriggerEventListener(const std::string& actionName) {
    auto found = actionDic.find(actionName);
    if (found == actionDic.end()) return;
    const std::vector<EventListener> snapshot = found->second.action;
    for (const EventListener& listener : snapshot)
        if (listener.call) listener.call();
}

void EventCenter::ClearEventListener(const std::string& actionName) {
    actionDic.erase(actionName);
}

bool EventCenter::EventExist(const std::string& actionName) const {
    return actionDic.contains(actionName);
}

void EventCenter::DeleteEventListener() {
    actionDic.clear();
}

}  // namespace ng
