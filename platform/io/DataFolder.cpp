/*
 * Picks the folder for durable files and creates it on demand. Resolve only applies the rule to
 * its inputs; SetPath and Path share one mutex-guarded state that remembers the choice and whether
 * creation was tried. Path configures itself from the environment if nobody set a folder first.
 */
#include "platform/io/DataFolder.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace rr::platform {

namespace {

constexpr const char* kFolderName = "rescue-run";

struct State {
    std::mutex mutex;
    std::filesystem::path path;
    bool configured = false;
    bool ensured = false;
};

State& GetState() {
    static State state;
    return state;
}

std::optional<std::string> ReadEnvironment(std::string_view name) {
    // The copy into a string supplies the terminating null that getenv needs and a string_view
    // does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

} // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& dataDir, const Environment& env) {
    // An explicit folder is used exactly as given, with no subfolder added, whereas
    // XDG_DATA_HOME=/data gives /data/rescue-run.
    if (dataDir && !dataDir->empty()) return std::filesystem::path(*dataDir);
    if (const auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty()) {
        const std::filesystem::path base(*xdg);
        if (base.is_absolute()) return base / kFolderName;
    }
    if (const auto home = env("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".local" / "share" / kFolderName;
    return std::filesystem::path(kFolderName);
}

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& dataDir) {
    return Resolve(dataDir, ReadEnvironment);
}

void DataFolder::Configure(const std::optional<std::string>& dataDir) {
    SetPath(Resolve(dataDir));
}

void DataFolder::SetPath(std::filesystem::path folder) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.path = std::move(folder);
    state.configured = true;
    // Makes the next Path call try to create the new folder.
    state.ensured = false;
}

std::filesystem::path DataFolder::Path() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.configured) {
        state.path = Resolve(std::nullopt);
        state.configured = true;
    }
    if (!state.ensured) {
        // Set before the attempt, so a failure is logged once and not retried until SetPath is
        // called again.
        state.ensured = true;
        std::error_code error;
        std::filesystem::create_directories(state.path, error);
        if (error)
            Log::Error("Data folder " + state.path.string() + " cannot be created: " + error.message());
    }
    // Returned by value, so a later SetPath on another thread cannot change the caller's copy.
    return state.path;
}

std::filesystem::path DataFolder::File(std::string_view name) {
    // An absolute name replaces the folder entirely, as operator/ does for paths.
    return Path() / std::filesystem::path(name);
}

} // namespace rr::platform
