#include "engine/app/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ng {
namespace {

// The XDG variable when it holds an absolute path (the rules ignore a relative one), else the
// fallback under the home folder.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& underHome) {
    if (const char* xdg = std::getenv(variable); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "nightgrill";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::filesystem::path(home) / underHome / "nightgrill";
}

}  // namespace

std::filesystem::path UserDataFolder() {
    return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path UserCacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace ng
