/*
 * Reads a whole regular file up to a size limit, and replaces a file by writing a temporary one
 * beside it and renaming that over the target. Both report system errors as text to the caller.
 */
#include "engine/core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ng {

// Bytes are appended to text, which is not cleared first and may hold a partial read when the
// result is not Read. A failure message is set for Failed alone.
WholeFileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& text,
                            std::string& failure) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would block before the file type
    // check could reject it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return WholeFileRead::Missing;
        failure = std::strerror(errno);
        return WholeFileRead::Failed;
    }
    struct stat info {};
    WholeFileRead result = WholeFileRead::Read;
    if (::fstat(fd, &info) != 0) {
        failure = std::strerror(errno);
        result = WholeFileRead::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        result = WholeFileRead::NotRegular;
    } else if (std::size_t(info.st_size) > maxBytes) {
        result = WholeFileRead::TooLarge;
    }
    char buffer[4096];
    while (result == WholeFileRead::Read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, std::size_t(n));
            if (text.size() > maxBytes) result = WholeFileRead::TooLarge;  // it grew while read
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            failure = std::strerror(errno);
            result = WholeFileRead::Failed;
        }
    }
    ::close(fd);
    return result;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error, FileSync sync) {
    // The same directory keeps the rename within one file system, and the process id keeps
    // processes from sharing a temporary file.
    const std::string temporary = path + ".part-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    // Cleared so that a write returning 0 is not blamed on an older error.
    errno = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    int cause = done == bytes.size() ? 0
                : errno              ? errno
                                     : ENOSPC;  // a short write without errno: the disk is full
    // The sync comes before the rename, so the new name does not point at data still unwritten.
    if (cause == 0 && sync == FileSync::kOnDisk && ::fsync(fd) != 0) cause = errno;
    // close can report a late write error; an earlier cause takes precedence.
    if (::close(fd) != 0 && cause == 0) cause = errno;
    if (cause == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) cause = errno;
    if (cause != 0) {
        ::unlink(temporary.c_str());
        error = "cannot write " + path + ": " + std::strerror(cause);
        return false;
    }
    return true;
}

}  // namespace ng
