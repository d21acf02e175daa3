// The preferences store: any file loads without crashing; what it keeps saves and loads back the
// same; the salvage scan takes any text.

#include "tests/fuzz/FuzzTarget.h"

#include "platform/io/JsonSalvage.h"
#include "platform/io/PreferencesStore.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A folder of this process's own, on memory when the system has one (every save syncs).
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
        auto path = base / ("rr-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

struct RemoveFolder {
    ~RemoveFolder() {
        std::error_code code;
        std::filesystem::remove_all(Folder(), code);
    }
} gRemoveFolder;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rr::platform::JsonSalvage::TopLevelMembers(text);

    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), code))
        std::filesystem::remove_all(entry.path(), code);
    const auto file = Folder() / rr::platform::PreferencesStore::kFileName;
    std::ofstream(file, std::ios::binary) << text;

    rr::platform::PreferencesStore store(file);
    if (store.savingBlocked()) return 0;
    if (!store.Save()) FuzzFailure("a store that loaded cannot be saved");
    rr::platform::PreferencesStore again(file);
    if (again.size() != store.size()) FuzzFailure("a saved store loads back with other keys");
    return 0;
}
