#pragma once

#include <filesystem>
#include <string>

namespace rr::platform {

// Small file operations for the game's durable files; each reports the system's reason on failure.
class DurableFile {
public:
    // Writes `text` to `path` and forces it to the disk before returning.
    static bool WriteDurably(const std::filesystem::path& path, const std::string& text, std::string& error);
    // Writes a temporary file beside `path`, forces it to the disk and renames it over `path`, so a
    // crash leaves the old content or the new, never half of one.
    static bool WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error);
    // Reads the whole file.
    static bool ReadWhole(const std::filesystem::path& path, std::string& text, std::string& error);
    // Makes a rename in the folder durable; best effort.
    static void SyncFolder(const std::filesystem::path& folder);
    // Renames `path` to "<path>.corrupt-<unix seconds>[.n]"; the new path, or empty on failure.
    static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);
};

} // namespace rr::platform
