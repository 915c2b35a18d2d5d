/*
 * Builds one LogMessage per line, echoes it to stderr if the settings allow, then hands it to the
 * subscribers. The level methods all go through Write, and the subscribers and echo flags sit in
 * one process-wide state.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/SceneObject.h"

namespace ng {
namespace {

struct Subscriber {
    int id;
    Log::Listener listener;
};

struct LogState {
    std::vector<Subscriber> subscribers;
    int nextId = 1;
    bool echo = true;
    bool verbose = false;
};

// Built on first use, so a line logged during another file's static initialisation still finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Debug(std::string_view text, const SceneObject* context) {
    Write(LogLevel::Debug, text, context);
}
void Log::Info(std::string_view text, const SceneObject* context) {
    Write(LogLevel::Info, text, context);
}
void Log::Error(std::string_view text, const SceneObject* context) {
    Write(LogLevel::Error, text, context);
}

int Log::Subscribe(Listener listener) {
    LogState& s = State();
    s.subscribers.push_back({s.nextId, std::move(listener)});
    // Raised after use: the first id is 1, and Unsubscribe does not free an id for reuse.
    return s.nextId++;
}

void Log::Unsubscribe(int id) {
    auto& subs = State().subscribers;
    std::erase_if(subs, [id](const Subscriber& sub) { return sub.id == id; });
}

void Log::SetEcho(bool echo) {
    State().echo = echo;
}

void Log::SetVerbose(bool verbose) {
    State().verbose = verbose;
}

void Log::Write(LogLevel level, std::string_view text, const SceneObject* context) {
    LogMessage message{level, std::string(text), context ? context->name() : std::string()};
    LogState& s = State();
    // With the echo off errors are silent too; verbose matters to debug lines alone.
    if (s.echo && (level != LogLevel::Debug || s.verbose)) {
        const char* prefix = level == LogLevel::Error ? "error: " : "";
        if (message.context.empty())
            std::fprintf(stderr, "%s%s\n", prefix, message.text.c_str());
        else
            std::fprintf(stderr, "%s%s  [%s]\n", prefix, message.text.c_str(), message.context.c_str());
    }
    // A listener may subscribe or unsubscribe while we call; iterate over a copy.
    const std::vector<Subscriber> subscribers = s.subscribers;
    // A listener removed during this loop still gets this message; one added gets only later ones.
    for (const Subscriber& sub : subscribers) sub.listener(message);
}

}  // namespace ng
