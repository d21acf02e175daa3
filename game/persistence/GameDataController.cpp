/*
 * Loads the player's profile from the preferences store and writes it back on request. Save
 * requests pass through a time window: the first is written at once, and later ones merge into a
 * single write when the window ends. Writing finishes in the background, with a count of the
 * writes still under way. Pause, quit and disposal push out whatever is pending and wait on the
 * store if needed.
 */
#include "game/persistence/GameDataController.h"

#include "framework/utils/DateTimeExtensions.h"
#include "game/persistence/SerializationUtils.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/rx/Observable.h"

#include <string>

namespace rr::game {

namespace {

// The reactive library's timers count a due time within 1 µs as reached; so does the window.
constexpr double kTimeTolerance = 1e-6;

} // namespace

GameDataController::GameDataController(std::shared_ptr<UserProfileModel> profileModel,
                                       std::shared_ptr<ILevelsMapData> levelsMap,
                                       platform::PreferencesStore* store)
    : userProfileModel(std::move(profileModel)), levelsMap(std::move(levelsMap)),
      disposable(std::make_shared<platform::rx::CompositeDisposable>()),
      userProfile(std::make_shared<UserProfileModel>()), store_(store) {
    // Load and Save dereference the profile without a check, so a missing one is replaced here.
    if (!userProfileModel) userProfileModel = std::make_shared<UserProfileModel>();

    disposable->Add(saveCommand.Subscribe([this] { RequestSave(); }));
    // The first reload request runs at once; repeats within the delay are dropped.
    disposable->Add(reloadCommand.ThrottleFirst(throttleDelay).Subscribe([this] { Load(); }));
    pauseListener_ = platform::Application::AddPauseListener([this](bool paused) {
        if (paused) Flush();
    });
    quitListener_ = platform::Application::AddQuitListener([this] { Flush(); });

    // Must precede Load, which fills whatever profile `userProfile` holds. From here on it is the
    // same object as `userProfileModel`.
    userProfile.SetValue(userProfileModel);
    Load();
}

GameDataController::~GameDataController() {
    Dispose();
}

void GameDataController::Dispose() {
    if (disposed_) return;
    // The pending save goes out before the timer and listeners are removed. A second call, such as
    // the destructor's after an explicit Dispose, returns above.
    Flush();
    disposed_ = true;
    disposable->Dispose();
    if (windowTimer_) windowTimer_->Dispose();
    windowTimer_.reset();
    platform::Application::RemoveListener(pauseListener_);
    platform::Application::RemoveListener(quitListener_);
}

platform::PreferencesStore& GameDataController::Store() const {
    return store_ ? *store_ : platform::PreferencesStore::Default();
}

// With a delay of 1 second, a request at 10.0 is written at once and the window ends at 11.0.
// Requests at 10.2 and 10.5 share one write at 11.0, which moves the end to 12.0.
void GameDataController::RequestSave() {
    // A request may be dropped while one is pending, because Save reads the profile when it runs
    // and so includes the later changes.
    if (disposed_ || pendingSave_) return;
    const double now = platform::Time::unscaledTime();
    if (now + kTimeTolerance >= windowEnd_) {
        Save();
        windowEnd_ = now + throttleDelay;
        return;
    }
    pendingSave_ = true;
    // Real time matches the unscaled clock used for `windowEnd_`.
    windowTimer_ = platform::rx::Observable::Timer(windowEnd_ - now, platform::rx::TimeBase::Real)
                       .Subscribe([this](std::int64_t) { SavePending(); });
}

void GameDataController::SavePending() {
    if (!pendingSave_) return;
    pendingSave_ = false;
    if (windowTimer_) {
        // This may be running inside the timer's own callback, so the member is emptied before the
        // timer is disposed.
        auto timer = std::move(windowTimer_);
        timer->Dispose();
    }
    Save();
    windowEnd_ = platform::Time::unscaledTime() + throttleDelay;
}

void GameDataController::Flush() {
    // Comes first so that a write it hands over is already counted in `savesInFlight_` when the
    // check below runs.
    SavePending();
    // The process may stop after a pause or quit: the write in flight must be on the disk first.
    if (savesInFlight_ > 0) Store().Flush();
}

void GameDataController::Save() {
    auto& store = Store();
    const auto& profile = *userProfile.Value();
    // All the records enter the store before the single background write is requested, so they are
    // handed over together.
    SerializationUtils::SerializeToPrefs(*profile.levelsModel, LevelsHistory, store);
    SerializationUtils::SerializeToPrefs(*profile.vehiclesModel, VehicleData, store);
    SerializationUtils::SerializeToPrefs(*profile.resourcesModel, UserResources, store);
    SerializationUtils::SerializeToPrefs(*profile.playerModel, PlayerData, store);
    SerializationUtils::SerializeToPrefs(*profile.OfflineRewardModel, OfflineRewardData, store);
    SerializationUtils::SerializeToPrefs(*profile.questDataModel, QuestData, store);
    // The outcome comes back on the main thread after the write; a controller gone by then is not told.
    const std::weak_ptr<const bool> alive = alive_;
    const bool handed = store.SaveInBackground([this, alive](bool ok) {
        if (!alive.lock()) return;
        --savesInFlight_;
        ReportSave(ok);
    });
    // Only a write the store accepted is counted; a refusal is reported as a failure straight
    // away.
    if (handed)
        ++savesInFlight_;
    else
        ReportSave(false);
}

void GameDataController::ReportSave(bool ok) {
    lastSaveSucceeded_ = ok;
    if (!ok) {
        platform::Log::Error("PROGRESS NOT SAVED: the preferences store could not be written");
        return;
    }
    platform::Log::Info("PROGRESS SAVED");
}

// Finds a key for the copy: the base name if free, then base_1, base_2 and so on. Other text
// already kept is never overwritten, and identical text is reused, so repeated starts add no
// further copies.
std::string GameDataController::KeepAside(std::string_view key, std::string_view text) {
    auto& store = Store();
    const std::string base = std::string(key) + std::string(BackupSuffix);
    std::string backup = base;
    for (int n = 1; store.HasKey(backup); ++n) {
        if (store.GetString(backup) == text) return backup; // already kept, by an earlier start
        backup = base + "_" + std::to_string(n);
    }
    store.SetString(backup, text);
    return backup;
}

// Returns true when the record was read, even if repaired. `fallback` is passed by value because
// it can be the very pointer that `result` refers to, and the copy keeps that record alive while
// `result` is replaced.
template <class T>
bool GameDataController::LoadRecord(std::string_view key, std::shared_ptr<T>& result,
                                    std::shared_ptr<T> fallback) {
    auto& store = Store();
    std::string error;
    bool repaired = false;
    if (SerializationUtils::LoadSerializedDataFromPrefs(store, key, result, std::move(fallback), &error,
                                                        &repaired)) {
        if (repaired) {
            // The original text has to be copied now, since the next Save writes over this key.
            const std::string backup = KeepAside(key, store.GetString(key));
            platform::Log::Warning("Profile record \"" + std::string(key) +
                                   "\" was repaired; its original text is kept under \"" + backup + "\"");
        }
        return true;
    }
    // A false result without an error text passes silently; only unreadable data is backed up and
    // logged.
    if (!error.empty()) {
        const std::string backup = KeepAside(key, store.GetString(key));
        platform::Log::Error("Profile record \"" + std::string(key) + "\" cannot be read: " + error +
                             "; its text is kept under \"" + backup +
                             "\" and the record starts from its defaults");
    }
    return false;
}

void GameDataController::Load() {
    auto& profile = *userProfile.Value();
    // After construction this is the same object as `profile`, so each fallback is the record
    // already in place.
    const auto& defaults = *userProfileModel;

    // Progress that was not loaded needs a starting point, so the first episode in play order is
    // unlocked.
    if (!LoadRecord(LevelsHistory, profile.levelsModel, defaults.levelsModel)) {
        const auto* first =
            levelsMap && !levelsMap->Episodes().empty() ? &levelsMap->Episodes().front() : nullptr;
        if (first)
            profile.levelsModel->UnlockEpisode(first->Id());
        else
            platform::Log::Error("GameDataController: the levels map has no episode; none is unlocked");
    }
    LoadRecord(VehicleData, profile.vehiclesModel, defaults.vehiclesModel);
    LoadRecord(UserResources, profile.resourcesModel, defaults.resourcesModel);
    LoadRecord(PlayerData, profile.playerModel, defaults.playerModel);
    LoadRecord(QuestData, profile.questDataModel, defaults.questDataModel);
    // Without a loaded record the last activation becomes the current time, so time away counts
    // from this load and not from the fallback's value.
    if (!LoadRecord(OfflineRewardData, profile.OfflineRewardModel, defaults.OfflineRewardModel)) {
        profile.OfflineRewardModel->lastActivationTime.SetValue(
            framework::DateTimeExtensions::ToUnixTimestamp(platform::Application::UtcNow()));
    }
}

} // namespace rr::game
