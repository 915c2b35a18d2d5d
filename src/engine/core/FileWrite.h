#pragma once
// Writing a file whole or not at all.
#include <string>
#include <string_view>

namespace ng {

// Whether the bytes must be on the disk before the file takes its name. A file whose reader checks
// it and can make it again (a cache) may skip the wait, some milliseconds a file: a crash can then
// leave it short, never half of two versions.
enum class FileSync { kOnDisk, kSkip };

// Writes `bytes` under a temporary name beside `path` and renames it over `path` once every byte is
// written (and, with kOnDisk, on the disk), so a full disk or a crash leaves the old file or none,
// never a truncated one. False with `error` naming the file and the cause.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         FileSync sync = FileSync::kOnDisk);

}  // namespace ng
