/*
 * Lets a test run code and then ask which errors it logged, by count or by text fragment.
 */
#pragma once
// Collects the log lines written while it lives, with the stderr echo silenced.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace ng::test {

class LogRecorder {
  public:
    // The callback fills lines, which is declared before id_ and so already exists when the
    // subscription starts.
    LogRecorder() : id_(Log::Subscribe([this](const LogMessage& m) { lines.push_back(m); })) {
        Log::SetEcho(false);
    }
    ~LogRecorder() {
        Log::Unsubscribe(id_);
        // Turns the echo on whatever it was before, so nested recorders would end the silence
        // early.
        Log::SetEcho(true);
    }
    // The subscription holds this object's address, and a copy would unsubscribe the same id
    // twice.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int errorCount() const {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [](const LogMessage& m) { return m.level == LogLevel::Error; }));
    }
    bool HasError(std::string_view fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const LogMessage& m) {
            return m.level == LogLevel::Error && m.text.find(fragment) != std::string::npos;
        });
    }
    void Clear() { lines.clear(); }

    std::vector<LogMessage> lines;

  private:
    int id_;
};

}  // namespace ng::test
