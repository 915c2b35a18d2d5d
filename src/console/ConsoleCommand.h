#pragma once
// The console's command line, read without touching anything: what a typed line asks for and
// the line the console answers with. Pure, so any text can be thrown at it (the fuzz target
// does).
//
// In order: a value command ("gravity 9.81": the word, one space, a number) is answered with
// its prefix and the number written back shortest ("5.50" shows as 5.5); "add" with two numbers
// is accepted silently; then the trimmed line is compared with the plain commands; anything else
// is "Unknown command: " and the trimmed line. Spaces matter for the value forms: a second
// space or one at either end makes the split come out wrong and the line unknown.
#include <optional>
#include <string>
#include <string_view>

namespace ng {

struct ConsoleCommand {
    enum class Action { None, Close, Quit, Clear, Restart, SetValue, FullScreen };

    Action action = Action::None;
    std::optional<std::string> reply;  // the line to add to the log, if any
    std::string valueName;             // SetValue: the command word
    float value = 0.0f;                // SetValue: the parsed number

    static ConsoleCommand Interpret(std::string_view command);
};

// Parses a whole decimal number as the console reads one; none for anything else (including
// infinities and not-a-number).
std::optional<float> ParseConsoleNumber(std::string_view text);
// The number as the console writes it back: the shortest text that reads back the same.
std::string FormatConsoleNumber(float value);

}  // namespace ng
