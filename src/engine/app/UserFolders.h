#pragma once
// Where the game keeps files of the player's, by the XDG rules: what is the player's own (the
// preferences) under the data folder, what can be made again (compiled shader programs) under the
// cache folder.
#include <filesystem>

namespace ng {

std::filesystem::path UserDataFolder();   // $XDG_DATA_HOME/nightgrill, or ~/.local/share/nightgrill
std::filesystem::path UserCacheFolder();  // $XDG_CACHE_HOME/nightgrill, or ~/.cache/nightgrill

}  // namespace ng
