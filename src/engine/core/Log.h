#pragma once
// The engine log: debug, plain and error-level lines, handed to subscribers (the developer
// console shows every line) and echoed to stderr, debug lines only when verbose. Colour markup
// such as <color=green> stays in the text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class SceneObject;

enum class LogLevel { Debug, Info, Error };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context;  // name of the scene object the line is about, or empty
};

class Log {
  public:
    using Listener = std::function<void(const LogMessage&)>;

    // For lines that may come every frame: subscribers get them, the echo only when verbose.
    static void Debug(std::string_view text, const SceneObject* context = nullptr);
    static void Info(std::string_view text, const SceneObject* context = nullptr);
    static void Error(std::string_view text, const SceneObject* context = nullptr);

    // Returns an id for Unsubscribe. Listeners run synchronously, in subscription order.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

    // Tests and tools silence the stderr echo; subscribers still see every line.
    static void SetEcho(bool echo);
    // Echoes debug lines too (the game's --verbose).
    static void SetVerbose(bool verbose);

  private:
    static void Write(LogLevel level, std::string_view text, const SceneObject* context);
};

}  // namespace ng
