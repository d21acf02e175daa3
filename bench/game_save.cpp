// Saving the six profile records of a well-filled profile: the text written to the preferences store;
// what a save command costs the main thread (the durable write runs on the store's writer thread)
// beside the plain text work of the same save; and the whole save waited for on the disk.
#include "bench/support/AllocCounter.h"
#include "bench/support/Ratio.h"
#include "game/persistence/GameDataController.h"
#include "game/persistence/SerializationUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/rx/MainThreadDispatcher.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace rr::game {
namespace {

class BenchLevelsMap final : public ILevelsMapData {
public:
    BenchLevelsMap() { episodes.resize(1); }
    const std::vector<LevelEpisodeModel>& Episodes() const override { return episodes; }
    const ILevelsEpisodeData* GetEpisode(std::int32_t) const override { return &episodes.front(); }
    const ILevelInfoData* GetRandomLevel(std::int32_t) override { return nullptr; }
    std::vector<LevelEpisodeModel> episodes;
};

// Ten episodes of twenty completed levels, five vehicles with all four parts upgraded, every resource,
// audio settings and twenty live quests.
void Fill(UserProfileModel& profile) {
    auto& levels = *profile.levelsModel;
    levels.completeLevelsCounter.SetValue(200);
    levels.endlessLevelsCounter.SetValue(12);
    for (int e = 0; e < 10; ++e) {
        auto episode = levels.UnlockEpisode(e);
        episode->chapterStatus->isComplete = e < 9;
        for (int l = 0; l < 20; ++l) {
            auto status = std::make_shared<LevelStatusModel>();
            status->id = e * 100 + l;
            status->zombieKilled = 40 + l;
            status->peoplesSaved = l % 7;
            status->isComplete = true;
            status->isLocked = false;
            episode->levels.push_back(status);
        }
    }
    auto& vehicles = *profile.vehiclesModel;
    for (int v = 1; v <= 5; ++v) {
        auto vehicle = std::make_shared<UserVehicleModel>();
        vehicle->id = v;
        vehicle->lastUpgradeValue.SetValue(v);
        for (int p = 0; p < 4; ++p)
            vehicle->upgrades.push_back({static_cast<VehicleItemType>(p), 7, 2});
        vehicles.vehicles.push_back(vehicle);
    }
    vehicles.activeVehicle.SetValue(3);
    vehicles.upgradeLevel.SetValue(140);
    for (int r = 0; r < 8; ++r) {
        auto resource = std::make_shared<GameResourceModel>();
        resource->type = static_cast<ResourceType>(r);
        resource->count = 1000 * r + 17;
        profile.resourcesModel->resources.push_back(resource);
    }
    profile.resourcesModel->resourceChanges.SetValue({false, ResourceType::Gold, 5017});
    for (int k = 0; k < 4; ++k)
        profile.playerModel->customFloatParameters.Set(100000 + k, -12.5f * k);
    for (int q = 0; q < 20; ++q) {
        auto quest = std::make_shared<QuestData>();
        quest->Id = "quest_definition_" + std::to_string(q);
        quest->State = 10;
        quest->ProgressStorage.Set("Progress", std::to_string(q * 3));
        quest->ProgressStorage.Set("MaxProgress", "60");
        profile.questDataModel->quests.Set("quest_" + std::to_string(q), quest);
        profile.questDataModel->lastSeenProgress.Set("quest_" + std::to_string(q), 0.05f * q);
    }
    profile.questDataModel->lastGenerationTime.SetValue(1767225600);
    profile.OfflineRewardModel->lastActivationTime.SetValue(1767225600);
    profile.OfflineRewardModel->level.SetValue(9);
}

void ReportAllocations(benchmark::State& state, const bench::AllocationScope& scope) {
    state.counters["allocs/save"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}

void SerializeSix(const UserProfileModel& profile, platform::PreferencesStore& store) {
    SerializationUtils::SerializeToPrefs(*profile.levelsModel, "LEVELS_HISTORY", store);
    SerializationUtils::SerializeToPrefs(*profile.vehiclesModel, "VEHICLE_DATA", store);
    SerializationUtils::SerializeToPrefs(*profile.resourcesModel, "USER_RESOURCE", store);
    SerializationUtils::SerializeToPrefs(*profile.playerModel, "PLAYER_DATA", store);
    SerializationUtils::SerializeToPrefs(*profile.OfflineRewardModel, "PLAYER_IDLE_UPGRADE_DATA", store);
    SerializationUtils::SerializeToPrefs(*profile.questDataModel, "QUEST_DATA", store);
}

std::filesystem::path BenchFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("rr_bench_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_SerializeSixRecordsToStore(benchmark::State& state) {
    const auto folder = BenchFolder();
    platform::PreferencesStore store(folder / "prefs.json");
    UserProfileModel profile;
    Fill(profile);
    std::size_t bytes = 0;
    bench::AllocationScope scope;
    for (auto _ : state) {
        SerializeSix(profile, store);
        bytes = store.GetString("LEVELS_HISTORY").size();
        benchmark::DoNotOptimize(bytes);
    }
    ReportAllocations(state, scope);
    state.counters["levels bytes"] = static_cast<double>(bytes);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SerializeSixRecordsToStore)->Unit(benchmark::kMicrosecond);

// The main thread's share of a save command (records to text, the store's text, the hand-over, the
// outcomes delivered), against the baseline of the records turned into text alone.
void BM_SaveCommandMainThread(benchmark::State& state) {
    const auto folder = BenchFolder();
    platform::PreferencesStore store(folder / "prefs.json");
    platform::PreferencesStore plainStore(folder / "plain.json");
    auto profile = std::make_shared<UserProfileModel>();
    Fill(*profile);
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    GameDataController controller(profile, std::make_shared<BenchLevelsMap>(), &store);
    auto& clock = platform::Time::State();
    bench::RunAgainstBaseline(
        state, 1.0, "save",
        [&] {
            clock.unscaledTime += 1.0; // each request opens its own window
            controller.SaveCommand().Execute();
            platform::rx::MainThreadDispatcher::RunPending();
        },
        [&] { SerializeSix(*profile, plainStore); });
    controller.Dispose();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveCommandMainThread)->Unit(benchmark::kMicrosecond);

// A save command and the wait for the disk (temporary file, fsync, rename, folder fsync): what a
// pause or quit waits for, and what every save cost the main thread while the write was its own.
void BM_SaveCommandAndWaitForTheDisk(benchmark::State& state) {
    const auto folder = BenchFolder();
    platform::PreferencesStore store(folder / "prefs.json");
    auto profile = std::make_shared<UserProfileModel>();
    Fill(*profile);
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    GameDataController controller(profile, std::make_shared<BenchLevelsMap>(), &store);
    auto& clock = platform::Time::State();
    for (auto _ : state) {
        clock.unscaledTime += 1.0;
        controller.SaveCommand().Execute();
        store.Flush();
    }
    controller.Dispose();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveCommandAndWaitForTheDisk)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rr::game

BENCHMARK_MAIN();
