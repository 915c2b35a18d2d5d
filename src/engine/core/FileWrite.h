#pragma once
// Writing a file whole or not at all.
#include <string>
#include <string_view>

namespace ng {

// Writes `bytes` under a temporary name beside `path` and renames it over `path` only once every
// byte is on disk, so a full disk or a crash leaves the old file or none, never a truncated one.
// False with `error` naming the file and the cause.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace ng
