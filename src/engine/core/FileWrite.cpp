/*
 * Writes a temporary file in the target's own directory and renames it over the target, which
 * POSIX does in one step. The first failure is kept in a single cause, which makes the later steps
 * give way, and the temporary file is then removed.
 */
#include "engine/core/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ng {

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error, FileSync sync) {
    // The process id keeps two processes that write the same path out of each other's temporary
    // file.
    const std::string temporary = path + ".part-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    // Lets a write that returns 0 be told from an older error left in errno.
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
    if (cause == 0 && sync == FileSync::kOnDisk && ::fsync(fd) != 0) cause = errno;
    // The file is closed even after a failure, but an earlier cause is kept. An error that only
    // shows at close still stops the rename.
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
