/*
 * Creates a uniquely named directory on construction and deletes the tree on destruction, so its
 * lifetime is the object's scope.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace rr::test {

// A fresh folder under the system temporary folder, removed with everything in it when destroyed.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "rr-test") {
        // Shared by all instances in the process; with the process id in the name, parallel test
        // processes do not collide.
        static std::atomic<int> counter{0};
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                            std::to_string(counter++));
            std::error_code error;
            // False also means the name already exists, perhaps left by an earlier process with
            // the same id, so the next number is tried.
            if (std::filesystem::create_directory(path_, error)) break;
        }
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace rr::test
