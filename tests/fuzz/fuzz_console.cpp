// The developer console's command line: any typed text is read and answered.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/ConsoleCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const ng::ConsoleCommand command = ng::ConsoleCommand::Interpret(line);
    if (command.action == ng::ConsoleCommand::Action::SetValue) ng::FormatConsoleNumber(command.value);
    return 0;
}
