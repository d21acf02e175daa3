/*
 * Takes a non-blocking flock on a file and ties it to an object that owns the descriptor. The file
 * is only something to lock: its content is neither read nor changed, and it stays on disk after
 * release.
 */
#include "platform/io/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace rr::platform {

std::unique_ptr<FileLock> FileLock::TryAcquire(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
    // Close-on-exec matters here: a program started from this process would otherwise inherit the
    // descriptor and keep the lock alive.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // flock locks belong to the open file, so a second open in the same process is refused too.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        error = errno == EWOULDBLOCK ? path.string() + " is held by another running instance"
                                     : "cannot lock " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(path, fd));
}

FileLock::~FileLock() {
    ::close(fd_);
}

} // namespace rr::platform
