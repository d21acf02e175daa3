#pragma once

#include "platform/io/JsonUtil.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace rr::platform {

class WarningTally;

// The key-value store of strings, ints and floats. Kept in memory; `Save` writes it as one compact
// JSON object (key -> value, keys sorted) to its file, atomically: a temporary file next to it (its
// name unique to the process and the save) is written, flushed to disk and renamed over the old one,
// so a crash never leaves half a store. Temporary files left by a killed run are removed when a store
// is made; the app holds the data folder's lock first, so no live writer owns them.
//
// Loading: a missing file is an empty store. A file that does not parse is moved aside to
// "<file>.corrupt-<unix time>" (never overwritten: a second one in the same second gets a ".N"
// suffix), logged as an error, and the store keeps the top-level values that still read on their
// own. A file that parses but is not an object is moved aside the same way and the store starts
// empty. When the file cannot be moved aside, or cannot be read at all (no permission, not a file),
// it is left alone and saving is refused, so the only copy survives.
//
// Typed reads of a key that holds another kind return the default. Main thread only.
class PreferencesStore {
public:
    using Value = std::variant<std::string, std::int32_t, float>;
    // Renames `from` over `to`; false with `error` filled when it fails. Replaceable for tests.
    using RenameFunction = std::function<bool(const std::filesystem::path& from,
                                              const std::filesystem::path& to, std::string& error)>;

    static constexpr const char* kFileName = "prefs.json";
    // Temporary files are "<file>.tmp-<pid>-<n>".
    static constexpr const char* kTemporaryInfix = ".tmp-";

    // A store over `file`, loaded at once.
    explicit PreferencesStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // NaN and infinities cannot be stored: logged as an error, the key keeps its old value.
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store (also when unchanged). False, with an error logged, when the write failed; the
    // file on disk is then the previous one.
    bool Save();
    // Every later save of this store is skipped and counts as done: after the saved data was deleted
    // on request, writing the live records back would undo it.
    void StopSaving() { savingStopped_ = true; }
    bool savingStopped() const { return savingStopped_; }
    // Re-reads the file, dropping unsaved changes.
    void Load();

    const std::filesystem::path& file() const { return file_; }
    std::size_t size() const { return values_.size(); }
    // True while the file on disk is one the store could not read and must not replace.
    bool savingBlocked() const { return savingBlocked_; }
    // Whether the last Save reached the disk (true before any).
    bool lastSaveOk() const { return lastSaveOk_; }

    void SetRenameFunction(RenameFunction rename);

    // The process-wide store over DataFolder / "prefs.json", created on first use and saved when the
    // application quits (Application::NotifyQuit).
    static PreferencesStore& Default();
    // Drops the process-wide store (after a data-folder change); the next Default() loads anew.
    static void ResetDefault();

private:
    void MoveAside(const std::string& reason, std::size_t salvaged);
    void LeaveAlone(const std::string& reason);
    void Take(const std::string& key, const OrderedJson& value, WarningTally& skipped);
    std::filesystem::path TemporaryPath() const;
    void RemoveLeftoverTemporaries() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    RenameFunction rename_;
    bool savingBlocked_ = false;
    bool savingStopped_ = false;
    bool lastSaveOk_ = true;
    std::string blockedReason_;
};

} // namespace rr::platform
