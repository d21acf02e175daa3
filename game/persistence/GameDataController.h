#pragma once

#include "game/levels/ILevelsMapData.h"
#include "game/persistence/IGameDataController.h"
#include "game/profile/UserProfileModel.h"
#include "platform/io/PreferencesStore.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rr::game {

// Loads the six saved records into the profile when built and writes all six on save requests.
//
// Saves are coalesced on real time, so a save asked while an advertisement holds the time scale near
// zero still happens: the first request writes at once and opens a 0.5 s window; requests inside the
// window are kept as one pending write, made when the window ends. A pending write is made, and the
// store's write waited for, when the application pauses or quits, or when the controller is disposed.
// Writes reach the disk on the store's writer thread; "PROGRESS SAVED" or "PROGRESS NOT SAVED" is
// logged on the main thread once the outcome is in.
class GameDataController final : public IGameDataController, public platform::rx::IDisposable {
public:
    static constexpr std::string_view LevelsHistory = "LEVELS_HISTORY";
    static constexpr std::string_view VehicleData = "VEHICLE_DATA";
    static constexpr std::string_view UserResources = "USER_RESOURCE";
    static constexpr std::string_view PlayerData = "PLAYER_DATA";
    static constexpr std::string_view OfflineRewardData = "PLAYER_IDLE_UPGRADE_DATA";
    static constexpr std::string_view QuestData = "QUEST_DATA";
    // A record that cannot be read, or had to be repaired, is kept under its key with this suffix;
    // later copies of other texts get "_1", "_2" ... after it, so no backup is ever overwritten.
    static constexpr std::string_view BackupSuffix = "_CORRUPT";

    // `store` null: the process-wide preferences store, looked up at each use.
    GameDataController(std::shared_ptr<UserProfileModel> profileModel,
                       std::shared_ptr<ILevelsMapData> levelsMap,
                       platform::PreferencesStore* store = nullptr);
    ~GameDataController() override;
    GameDataController(const GameDataController&) = delete;
    GameDataController& operator=(const GameDataController&) = delete;

    platform::rx::ReactiveCommand<>& ReloadCommand() override { return reloadCommand; }
    platform::rx::ReactiveCommand<>& SaveCommand() override { return saveCommand; }
    std::string KeepAside(std::string_view key, std::string_view text) override;
    // False once a save failed to reach the disk, until one succeeds again.
    bool LastSaveSucceeded() const { return lastSaveSucceeded_; }

    // Ends the commands; a pending write is made first.
    void Dispose() override;

    bool HasPendingSave() const { return pendingSave_; }

private:
    platform::PreferencesStore& Store() const;
    void RequestSave();
    void SavePending();
    void Flush();
    void Save();
    void ReportSave(bool ok);
    void Load();
    // Reads one record; a present text that is unreadable or had to be repaired is logged and kept
    // under a backup key.
    template <class T>
    bool LoadRecord(std::string_view key, std::shared_ptr<T>& result, std::shared_ptr<T> fallback);

    std::shared_ptr<UserProfileModel> userProfileModel;
    std::shared_ptr<ILevelsMapData> levelsMap;
    std::shared_ptr<platform::rx::CompositeDisposable> disposable;
    platform::rx::ReactiveProperty<std::shared_ptr<UserProfileModel>> userProfile;
    platform::rx::ReactiveCommand<> saveCommand;
    platform::rx::ReactiveCommand<> reloadCommand;
    float throttleDelay = 0.5f;

    platform::PreferencesStore* store_ = nullptr;
    double windowEnd_ = -1.0;
    bool pendingSave_ = false;
    bool disposed_ = false;
    bool lastSaveSucceeded_ = true;
    int savesInFlight_ = 0;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    platform::rx::DisposablePtr windowTimer_;
    std::uint64_t pauseListener_ = 0;
    std::uint64_t quitListener_ = 0;
};

} // namespace rr::game
