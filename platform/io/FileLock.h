#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace rr::platform {

// An advisory, exclusive lock on a file, held until the object is destroyed (or the process ends,
// killed or not: the system drops it with the descriptor). Two runs on one data folder would each
// save their own progress over the other's; the second one takes no lock and stops.
class FileLock {
public:
    // The lock on `path` (made when missing), or null with `error` saying why: another holder, or a
    // folder that cannot be written.
    static std::unique_ptr<FileLock> TryAcquire(const std::filesystem::path& path, std::string& error);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    FileLock(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}

    std::filesystem::path path_;
    int fd_;
};

} // namespace rr::platform
