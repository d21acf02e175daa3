/*
 * Wraps POSIX open, write, fsync and close, with std::filesystem for renames, into whole-file
 * operations. WriteAtomically uses WriteDurably for the bytes and SyncFolder for the folder entry.
 * The calls share no state except a counter for temporary names, and those that report failure put
 * the system's text in `error`.
 */
#include "platform/io/DurableFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace rr::platform {

// Opening truncates the file, so a failure can leave it empty or partly written; WriteAtomically
// therefore passes a temporary name.
bool DurableFile::WriteDurably(const std::filesystem::path& path, const std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    // write may take fewer bytes than asked: if it takes 4 of 10, data moves on by 4 and left
    // becomes 6. An interrupted call wrote nothing, so it repeats with both unchanged.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool DurableFile::WriteAtomically(const std::filesystem::path& path, const std::string& text,
                                  std::string& error) {
    static std::atomic<unsigned> counter{0};
    auto temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    std::error_code code;
    if (!WriteDurably(temporary, text, error)) {
        std::filesystem::remove(temporary, code);
        return false;
    }
    // The bytes are synced before the name changes; the other order could leave the name on
    // unwritten data after a crash.
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool DurableFile::ReadWhole(const std::filesystem::path& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        // Appends, so whatever the string held stays in front, and a later read error leaves the
        // parts read so far.
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

void DurableFile::SyncFolder(const std::filesystem::path& folder) {
    // parent_path of a bare file name is empty, which here means the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::filesystem::path DurableFile::MoveAside(const std::filesystem::path& path, std::string& error) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto aside = path;
    aside += ".corrupt-" + std::to_string(seconds);
    std::error_code code;
    // rename would replace an existing file, so a free name is searched for: at second 100 with
    // two earlier files the tries are .corrupt-100, .corrupt-100.1 and .corrupt-100.2.
    for (int n = 1; std::filesystem::exists(aside, code); ++n) {
        aside = path;
        aside += ".corrupt-" + std::to_string(seconds) + "." + std::to_string(n);
    }
    std::filesystem::rename(path, aside, code);
    if (code) {
        error = code.message();
        return {};
    }
    return aside;
}

} // namespace rr::platform
