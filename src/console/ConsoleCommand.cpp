/*
 * Turns a typed line into a ConsoleCommand: an action, an optional reply and, for value commands,
 * a word with its number. Interpret tries the two-part value form, then the silent three-part one,
 * then the trimmed plain words. The value forms get the untrimmed text, since their split counts
 * each space. Nothing here keeps state or carries an action out; that is left to the caller.
 */
#include "console/ConsoleCommand.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace ng {
namespace {

struct ValueCommand {
    // Compared with the first part of the line, case included, and handed on as valueName.
    const char* word;
    const char* replyPrefix;
};

constexpr ValueCommand kValueCommands[] = {
    {"walkSpeed", "Walk speed set to = "},     {"runSpeed", "Run speed set to = "},
    {"crouchSpeed", "Crouch speed set to = "}, {"jumpSpeed", "Jump speed set to = "},
    {"gravity", "Gravity set to = "},          {"sensitivity", "Sensitivity set to = "},
};

// Splits at every single space, keeping empty parts, as the command grammar counts them.
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last part is pushed too: "gravity 9.81" gives two
    // parts, and empty text gives one empty part. The parts are views into text and must not
    // outlive it.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ' ') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<ConsoleCommand> CheckIfCommandWithValue(std::string_view command) {
    const std::vector<std::string_view> parts = SplitAtSpaces(command);
    if (parts.size() != 2) return std::nullopt;
    const std::optional<float> value = ParseConsoleNumber(parts[1]);
    if (!value) return std::nullopt;
    for (const ValueCommand& c : kValueCommands)
        if (parts[0] == c.word) {
            ConsoleCommand result;
            result.action = ConsoleCommand::Action::SetValue;
            result.reply = c.replyPrefix + FormatConsoleNumber(*value);
            result.valueName = c.word;
            result.value = *value;
            return result;
        }
    return std::nullopt;
}

bool CheckIfCommandWithTwoValue(std::string_view command) {
    const std::vector<std::string_view> parts = SplitAtSpaces(command);
    return parts.size() == 3 && ParseConsoleNumber(parts[1]) && ParseConsoleNumber(parts[2]) &&
           parts[0] == "add";
}

}  // namespace

std::optional<float> ParseConsoleNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // std::from_chars does not accept a leading plus, so it is dropped here: "+5" reads as 5.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must reach the last character, which refuses "5x"; isfinite refuses "inf" and "nan",
    // which from_chars itself accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FormatConsoleNumber(float value) {
    char buffer[32];
    // Given no precision, std::to_chars writes the shortest exact form, and for a float that fits
    // in 32 characters.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

ConsoleCommand ConsoleCommand::Interpret(std::string_view command) {
    if (std::optional<ConsoleCommand> valueCommand = CheckIfCommandWithValue(command)) return *valueCommand;
    // The default result has no action and no reply, so "add 1 2" leaves no line in the log.
    if (CheckIfCommandWithTwoValue(command)) return {};

    const std::string_view trimmed = TrimSpaces(command);
    ConsoleCommand result;
    if (trimmed == "close")
        result.action = Action::Close;
    else if (trimmed == "quit")
        result.action = Action::Quit;
    else if (trimmed == "clear")
        result.action = Action::Clear;
    else if (trimmed == "restart") {
        result.action = Action::Restart;
        result.reply = "] restart";
    } else if (trimmed == "endWave")
        result.reply = "Wave ended";
    else if (trimmed == "killAll")
        result.reply = "All enemies killed";
    else if (trimmed == "fullscreen")
        result.action = Action::FullScreen;
    else if (trimmed == "pause") {
        // accepted silently
    } else if (trimmed.empty())
        result.reply = "] ";
    else
        result.reply = "Unknown command: " + std::string(trimmed);
    return result;
}

}  // namespace ng
