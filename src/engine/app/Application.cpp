#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace ng {
namespace {

std::string& Launcher() {
    static std::string program = "xdg-open";
    return program;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char actual) {
               return std::tolower(static_cast<unsigned char>(actual)) == expected;
           });
}

// A web address with something after the scheme and no spaces or control characters (which
// no valid address has, and which could make the launcher misread it).
bool IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else
        return false;
    return !rest.empty() && std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace

bool Application::OpenURL(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Error("OpenURL refused \"" + EscapeControl(address) +
                   "\": only http:// and https:// addresses are opened.");
        return false;
    }
    std::string program = Launcher();
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)) {
        Log::Error("OpenURL could not start " + EscapeControl(program) + ": " + std::strerror(error));
        return false;
    }
    // The browser may outlive this call by far; a waiting thread collects its exit status.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void Application::SetBrowserLauncher(std::string program) {
    Launcher() = std::move(program);
}

}  // namespace ng
