#pragma once
// Reading a file whole, within a bound; writing one whole or not at all.
#include <cstddef>
#include <string>
#include <string_view>

namespace ng {

enum class WholeFileRead { Read, Missing, NotRegular, TooLarge, Failed };

// Reads the whole file into `text` if it is a regular one of at most `maxBytes`. It is opened
// without waiting and checked on the open descriptor, so a FIFO or a device in its place is never
// read. Failed comes with the cause in `failure`.
WholeFileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& text,
                            std::string& failure);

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
