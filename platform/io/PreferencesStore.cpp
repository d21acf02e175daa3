#include "platform/io/PreferencesStore.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/JsonUtil.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace rr::platform {

namespace {

bool DefaultRename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code code;
    std::filesystem::rename(from, to, code);
    if (code) error = code.message();
    return !code;
}

// Writes `text` to `path` and forces it to the disk before returning.
bool WriteDurably(const std::filesystem::path& path, const std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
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

// Makes the rename itself durable; best effort.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::unique_ptr<PreferencesStore>& DefaultSlot() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

void SaveDefaultOnQuit() {
    Application::AddQuitListener([] {
        if (auto& store = DefaultSlot()) store->Save();
    });
}

// Installed before main; a world reset drops the application's listeners, so listen again after each.
[[maybe_unused]] const bool kListening = (Engine::AddResetHook(SaveDefaultOnQuit), SaveDefaultOnQuit(), true);

} // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file)
    : file_(std::move(file)), rename_(DefaultRename) {
    Load();
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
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
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void PreferencesStore::DeleteAll() {
    values_.clear();
}

bool PreferencesStore::Save() {
    if (savingBlocked_) {
        Log::Error("Preferences: not saved, " + file_.string() +
                   " is unreadable and could not be moved aside");
        return false;
    }
    OrderedJson root = OrderedJson::object();
    for (const auto& [key, value] : values_) {
        if (const auto* text = std::get_if<std::string>(&value))
            root[key] = *text;
        else if (const auto* number = std::get_if<std::int32_t>(&value))
            root[key] = *number;
        else
            root[key] = JsonUtil::Float(std::get<float>(value));
    }

    std::error_code code;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), code);
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    std::string error;
    if (!WriteDurably(temporary, JsonUtil::Dump(root), error)) {
        Log::Error("Preferences: cannot write " + temporary.string() + ": " + error);
        std::filesystem::remove(temporary, code);
        return false;
    }
    if (!rename_(temporary, file_, error)) {
        Log::Error("Preferences: cannot replace " + file_.string() + ": " + error);
        std::filesystem::remove(temporary, code);
        return false;
    }
    SyncFolder(file_.parent_path());
    return true;
}

void PreferencesStore::Load() {
    values_.clear();
    savingBlocked_ = false;

    std::error_code code;
    const auto status = std::filesystem::status(file_, code);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (code) {
        MoveAside("cannot be read: " + code.message());
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || status.type() != std::filesystem::file_type::regular) {
        MoveAside("cannot be read");
        return;
    }
    std::string error;
    auto parsed = JsonUtil::Parse(text.str(), &error);
    if (!parsed) {
        MoveAside("is not valid JSON (" + error + ")");
        return;
    }
    if (!parsed->is_object()) {
        MoveAside("does not hold a JSON object");
        return;
    }
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_string()) {
            values_.emplace(key, Value(value.get<std::string>()));
        } else if (value.is_number_float()) {
            const float number = static_cast<float>(value.get<double>());
            if (std::isfinite(number))
                values_.emplace(key, Value(number));
            else
                Log::Warning("Preferences: \"" + key + "\" is out of float range; skipped");
        } else if (std::int32_t number = 0; value.is_number() && JsonUtil::ReadValue(value, number)) {
            values_.emplace(key, Value(number));
        } else {
            Log::Warning("Preferences: \"" + key + "\" holds " + std::string(value.type_name()) +
                         ", not a string, int or float; skipped");
        }
    }
}

void PreferencesStore::MoveAside(const std::string& reason) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + std::to_string(seconds);
    std::error_code code;
    for (int n = 1; std::filesystem::exists(aside, code); ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(seconds) + "." + std::to_string(n);
    }
    std::string error;
    if (rename_(file_, aside, error)) {
        Log::Error("Preferences: " + file_.string() + " " + reason + "; moved to " + aside.string() +
                   ", starting empty");
        return;
    }
    savingBlocked_ = true;
    Log::Error("Preferences: " + file_.string() + " " + reason + " and cannot be moved aside (" + error +
               "); starting empty, saving disabled");
}

void PreferencesStore::SetRenameFunction(RenameFunction rename) {
    rename_ = rename ? std::move(rename) : RenameFunction(DefaultRename);
}

PreferencesStore& PreferencesStore::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<PreferencesStore>(DataFolder::File(kFileName));
    return *slot;
}

void PreferencesStore::ResetDefault() {
    DefaultSlot().reset();
}

} // namespace rr::platform
