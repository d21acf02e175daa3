/*
 * Keeps typed preferences in a sorted in-memory map and moves them to and from one JSON file.
 * Construction and Load first wait for pending writers, then run ReadFile, which fills the map
 * through Take or ends in LeaveAlone or MoveAside when the file is unusable. Those two may set
 * savingBlocked_, which makes SaveInBackground refuse; refused_ carries that refusal on to Flush
 * and lastSaveOk. Setters and deletes touch memory only, so a change reaches the disk only through
 * a save.
 */
#include "platform/io/PreferencesStore.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/WarningTally.h"
#include "platform/io/DataFolder.h"
#include "platform/io/DurableFile.h"
#include "platform/io/JsonSalvage.h"
#include "platform/io/JsonUtil.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace rr::platform {

namespace {

// The function-local static is built on first call, so it is usable even from code that runs
// during static initialisation.
std::unique_ptr<PreferencesStore>& DefaultSlot() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

void SaveDefaultOnQuit() {
    Application::AddQuitListener([] {
        // The slot is looked up when the application quits, not when the listener is added, so a
        // store made or replaced in between is the one saved, and none is created just to be
        // saved.
        if (auto& store = DefaultSlot()) store->Save();
    });
}

// Installed before main; a world reset drops the application's listeners, so listen again after each.
[[maybe_unused]] const bool kListening = (Engine::AddResetHook(SaveDefaultOnQuit), SaveDefaultOnQuit(), true);

} // namespace

// writer_ is built from the member file_, not from the moved-from parameter. This relies on file_
// being declared before writer_ in the class.
PreferencesStore::PreferencesStore(std::filesystem::path file)
    : file_(std::move(file)), rename_(DurableWriter::DefaultRename),
      writer_(std::make_unique<DurableWriter>(file_)) {
    // Another store's writer may be saving this file: read what it was handed, keep its temporary.
    const auto idle = DurableWriter::WaitUntilIdle(file_);
    // `idle` lives until the constructor returns, so it spans both the read and the cleanup.
    ReadFile();
    RemoveLeftoverTemporaries();
}

PreferencesStore::~PreferencesStore() = default;

bool PreferencesStore::HasKey(std::string_view key) const {
    // The map's transparent comparator (std::less<>) allows lookup by string_view without building
    // a string. Any kind of value counts, so a typed getter may still return its default for this
    // key.
    return values_.find(key) != values_.end();
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    // The whole variant is replaced, so setting a key may also change its kind.
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* value = std::get_if<std::int32_t>(&it->second)) return *value;
    return defaultValue;
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), Value(value));
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    // There is no conversion between kinds: a key holding the int 5 yields the default here, not
    // 5.0.
    if (it != values_.end())
        if (const auto* value = std::get_if<float>(&it->second)) return *value;
    return defaultValue;
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Preferences: the value of \"" + std::string(key) +
                   "\" is not a finite number; not stored");
        return;
    }
    values_.insert_or_assign(std::string(key), Value(value));
}

void PreferencesStore::DeleteKey(std::string_view key) {
    // std::map cannot erase by string_view before C++23, so the entry is found first. An absent
    // key is a no-op.
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void PreferencesStore::DeleteAll() {
    values_.clear();
}

bool PreferencesStore::Save() {
    // A refused save returns at once, without waiting for the writer.
    return SaveInBackground() && Flush();
}

bool PreferencesStore::SaveInBackground(DurableWriter::Done done) {
    // Stopped on request: the save is taken and nothing is written (`done` is not called).
    if (savingStopped_) return true;
    if (savingBlocked_) {
        Log::Error("Preferences: not saved, " + file_.string() + " " + blockedReason_);
        // Remembered so that Flush and lastSaveOk report failure even when the writer's last real
        // write succeeded; the next accepted save clears it.
        refused_ = true;
        return false;
    }
    refused_ = false;
    writer_->Deliver();
    // Keys are unique and sorted already, so the object is written member by member: the ordered
    // JSON object would search every member on each insert.
    std::string text = "{";
    for (const auto& [key, value] : values_) {
        // Size 1 means only the opening brace is there, so the first member gets no comma.
        if (text.size() > 1) text += ',';
        // Dump adds the quotes and escapes, so keys may hold quotes or control characters.
        text += JsonUtil::Dump(OrderedJson(key));
        text += ':';
        // The spelling of a number carries its kind: int 3 is written as 3 and float 3 as 3.0,
        // which parse back as integer and float, and Take tells them apart.
        if (const auto* string = std::get_if<std::string>(&value))
            text += JsonUtil::Dump(OrderedJson(*string));
        else if (const auto* number = std::get_if<std::int32_t>(&value))
            text += std::to_string(*number);
        else
            text += JsonUtil::FloatText(std::get<float>(value));
    }
    text += '}';
    // The text is a finished snapshot, so values_ may change right after this without affecting
    // the write.
    writer_->Write(std::move(text), std::move(done));
    return true;
}

bool PreferencesStore::Flush() {
    // The writer comes first so that the wait happens even after a refused save.
    return writer_->Flush() && !refused_;
}

bool PreferencesStore::lastSaveOk() const {
    return !refused_ && writer_->lastWriteOk();
}

void PreferencesStore::RemoveLeftoverTemporaries() const {
    // A bare file name has an empty parent path, which cannot be listed; the current folder stands
    // in for it.
    const auto folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    const std::string prefix = file_.filename().string() + ".tmp";
    std::error_code code;
    std::filesystem::directory_iterator it(folder, code);
    if (code) return;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        // Matches at position 0 only, a starts-with test. For prefs.json the prefix is
        // prefs.json.tmp, so prefs.json itself and its .corrupt- copies are kept.
        if (name.rfind(prefix, 0) != 0) continue;
        if (std::filesystem::remove(entry.path(), code))
            Log::Info("Preferences: removed " + entry.path().string() + ", left by an earlier run");
    }
}

void PreferencesStore::Load() {
    // This store's own saves must land before the read, or the older file would be loaded; the
    // next line then waits for other writers of the same path.
    writer_->Flush();
    const auto idle = DurableWriter::WaitUntilIdle(file_);
    ReadFile();
}

void PreferencesStore::ReadFile() {
    // Everything from an earlier load is reset before the first early return, so a missing file
    // gives an empty store that may save again.
    values_.clear();
    savingBlocked_ = false;
    blockedReason_.clear();

    std::error_code code;
    const auto status = std::filesystem::status(file_, code);
    // Tested before `code`, because a missing file can set the error code too and would then be
    // treated as unreadable.
    if (status.type() == std::filesystem::file_type::not_found) return;
    // A file the game cannot read (no permission, an I/O error, not a file) may be perfectly good:
    // it is left alone, and never saved over.
    if (code) {
        LeaveAlone("cannot be examined: " + code.message());
        return;
    }
    // status follows symbolic links, so a link to a regular file passes while a folder does not.
    if (status.type() != std::filesystem::file_type::regular) {
        LeaveAlone("is not a regular file");
        return;
    }
    std::string text;
    if (std::string error; !DurableFile::ReadWhole(file_, text, error)) {
        LeaveAlone("cannot be read: " + error);
        return;
    }
    std::string error;
    auto parsed = JsonUtil::Parse(text, &error);
    if (!parsed) {
        // One bad token must not cost every key: whatever members still read on their own are kept.
        const auto salvaged = JsonSalvage::TopLevelMembers(text);
        WarningTally skipped;
        for (const auto& [key, value] : salvaged)
            Take(key, value, skipped);
        skipped.Flush();
        // Counted after Take has run, so members it skipped are not reported as kept.
        MoveAside("is not valid JSON (" + error + ")", values_.size());
        return;
    }
    if (!parsed->is_object()) {
        MoveAside("does not hold a JSON object", 0);
        return;
    }
    WarningTally skipped;
    for (const auto& [key, value] : parsed->items())
        Take(key, value, skipped);
}

void PreferencesStore::Take(const std::string& key, const OrderedJson& value, WarningTally& skipped) {
    if (value.is_string()) {
        values_.insert_or_assign(key, Value(value.get<std::string>()));
    } else if (value.is_number_float()) {
        // The check follows the narrowing: 1e300 is a finite double but becomes infinite as a
        // float, so it is skipped.
        const float number = static_cast<float>(value.get<double>());
        if (std::isfinite(number))
            values_.insert_or_assign(key, Value(number));
        else
            skipped.Add("float range", "Preferences: \"" + key + "\" is out of float range; skipped");
    } else if (std::int32_t number = 0; value.is_number() && JsonUtil::ReadValue(value, number)) {
        // ReadValue refuses whole numbers outside 32 bits, so 3000000000 lands in the branch below
        // instead of wrapping.
        values_.insert_or_assign(key, Value(number));
    } else {
        skipped.Add(value.type_name(), "Preferences: \"" + key + "\" holds " +
                                           std::string(value.type_name()) +
                                           ", not a string, int or float; skipped");
    }
}

void PreferencesStore::LeaveAlone(const std::string& reason) {
    savingBlocked_ = true;
    // SaveInBackground prints this straight after the file path, so a reason must read as a
    // predicate, such as "is not a regular file".
    blockedReason_ = reason + "; it is left as it is";
    Log::Error("Preferences: " + file_.string() + " " + reason +
               "; it is left as it is, starting empty, saving disabled");
}

void PreferencesStore::MoveAside(const std::string& reason, std::size_t salvaged) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + std::to_string(seconds);
    std::error_code code;
    // A rename would replace an existing target, so a free name is sought first: if .corrupt-100
    // is taken, .corrupt-100.1 is tried, then .corrupt-100.2.
    for (int n = 1; std::filesystem::exists(aside, code); ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(seconds) + "." + std::to_string(n);
    }
    std::string error;
    const std::string kept = salvaged == 0
                                 ? "starting empty"
                                 : "keeping the " + std::to_string(salvaged) + " values that still read";
    // On success the path is free and saving stays allowed, so the next save writes the salvaged
    // values to a new file.
    if (rename_(file_, aside, error)) {
        Log::Error("Preferences: " + file_.string() + " " + reason + "; moved to " + aside.string() + ", " +
                   kept);
        return;
    }
    // The damaged file is still at file_, and a save would replace the only full copy. The
    // salvaged values stay readable in memory.
    savingBlocked_ = true;
    blockedReason_ = "is unreadable and could not be moved aside";
    Log::Error("Preferences: " + file_.string() + " " + reason + " and cannot be moved aside (" + error +
               "); " + kept + ", saving disabled");
}

void PreferencesStore::SetRenameFunction(RenameFunction rename) {
    // An empty function restores the default. MoveAside and the writer share the same function;
    // the constructor's load has already run with the default one.
    rename_ = rename ? std::move(rename) : RenameFunction(DurableWriter::DefaultRename);
    writer_->SetRenameFunction(rename_);
}

PreferencesStore& PreferencesStore::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<PreferencesStore>(DataFolder::File(kFileName));
    return *slot;
}

void PreferencesStore::ResetDefault() {
    // Values set but not saved are lost, and references obtained from Default() dangle after this.
    DefaultSlot().reset();
}

} // namespace rr::platform
