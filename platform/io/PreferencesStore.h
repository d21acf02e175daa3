#pragma once

#include "platform/io/DurableWriter.h"
#include "platform/io/JsonUtil.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace rr::platform {

class WarningTally;

// The key-value store of strings, ints and floats. Kept in memory; `Save` writes it as one compact
// JSON object (key -> value, keys sorted) to its file, atomically and durably (`DurableWriter`: a
// temporary file next to it, unique to the process and the save, is written, fsynced and renamed over
// the old one, so a crash never leaves half a store). The main thread only builds the text; the
// write runs on the store's writer thread. Temporary files left by a killed run are removed when a
// store is made, after every writer of this process on the file is idle; the app holds the data
// folder's lock first, so no other process writes them.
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
    using RenameFunction = DurableWriter::RenameFunction;

    static constexpr const char* kFileName = "prefs.json";

    // A store over `file`, loaded at once (after the saves other stores handed over for it).
    explicit PreferencesStore(std::filesystem::path file);
    // Writes what was handed over and joins the writer.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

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

    // Writes the store (also when unchanged) and waits for the disk. False, with an error logged, when
    // the write failed; the file on disk is then the previous one.
    bool Save();
    // Builds the text and hands it to the writer thread. `done` runs on the main thread with the
    // outcome (through the main-thread dispatcher, or in Flush). False, logged, when saving is refused
    // (`done` is then not called).
    bool SaveInBackground(DurableWriter::Done done = {});
    // Waits until the disk holds the last save handed over; delivers the outcomes. False when it failed.
    bool Flush();
    // Re-reads the file (after this store's own saves are written), dropping unsaved changes.
    void Load();

    const std::filesystem::path& file() const { return file_; }
    std::size_t size() const { return values_.size(); }
    // True while the file on disk is one the store could not read and must not replace.
    bool savingBlocked() const { return savingBlocked_; }
    // Whether the last save whose outcome is in reached the disk (true before any); false after a
    // refused one.
    bool lastSaveOk() const;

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
    void ReadFile();
    void RemoveLeftoverTemporaries() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    RenameFunction rename_;
    bool savingBlocked_ = false;
    bool refused_ = false;
    std::string blockedReason_;
    std::unique_ptr<DurableWriter> writer_;
};

} // namespace rr::platform
