#include "app/App.h"

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/LevelOutcome.h"
#include "app/LevelRewardsReport.h"
#include "app/RunReport.h"
#include "content/GameContent.h"
#include "content/GameScenes.h"
#include "game/IGameManager.h"
#include "game/persistence/IGameDataController.h"
#include "game/root/GameBootController.h"
#include "platform/ads/AdsMediation.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"
#include "platform/math/Random.h"

#include <cstdio>
#include <functional>
#include <optional>

namespace rr::app {
namespace {

// The longest run when --seconds is not given; a run ends earlier when its level ends.
constexpr double kDefaultSeconds = 600.0;

platform::RuntimePlatform ToPlatform(const std::string& name) {
    if (name == "android") return platform::RuntimePlatform::Android;
    if (name == "ios") return platform::RuntimePlatform::IPhone;
    return platform::RuntimePlatform::Linux;
}

void Boot(const Options& o) {
    platform::Log::SetMinimumLevel(o.logLevel);
    platform::DataFolder::Configure(o.dataDir);
    platform::Application::SetPersistentDataPath(platform::DataFolder::Path().string());
    platform::Application::SetPlatform(ToPlatform(o.platform));
    platform::Application::SetEditor(o.editor);
    if (o.seed) platform::Random::SetSeed(*o.seed);
    // The headless stand-in of the device's ad network, on which every advertisement is watched.
    platform::AdsMediation::InstallAgent();
    StartGame();
}

} // namespace

void SaveGame() {
    const auto manager = game::IGameManager::Instance();
    if (const auto data = manager ? manager->DataController() : nullptr) data->SaveCommand().Execute();
    // A save that fell in the save window is made by the quit notice, which also writes the store.
    platform::Application::NotifyQuit();
}

void StartGame() {
    content::GameContent::Register();
    // The start-up hook runs once, before the first scene loads.
    game::GameBootController::GameBoot();
    platform::SceneManager::LoadScene(content::GameScenes::kMainScene);
}

int RunApp(std::span<const std::string_view> args) {
    const std::string_view program = args.empty() ? "rescue-run" : args.front();
    const auto parsed = ParseCommandLine(args.empty() ? args : args.subspan(1));
    if (!parsed.ok()) {
        std::fprintf(stderr, "rescue-run: %s\nTry '%.*s --help'.\n", parsed.error.c_str(),
                     static_cast<int>(program.size()), program.data());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(Usage(program).c_str(), stdout);
        return 0;
    }

    Boot(o);
    const double seconds = o.seconds.value_or(kDefaultSeconds);
    std::optional<Autopilot> autopilot;
    if (o.autopilot) autopilot.emplace(o.doubleRewards);
    const LevelOutcome outcome;
    const LevelRewardsReport rewards;
    // The autopilot plays the level loop to its end: the level left and the menu open.
    const bool untilMenu = o.autopilot;
    const std::function<bool()> stop = [&outcome, untilMenu] {
        return outcome.Ended() &&
               (!untilMenu || platform::SceneManager::GetSceneByName(content::GameScenes::kMenuScene).isLoaded());
    };
    RunStats stats;
    stats.frames = o.realtime ? platform::Runner::RunRealTime(seconds, stop)
                              : platform::Runner::RunSeconds(seconds, stop);
    stats.seconds = platform::Time::unscaledTime();
    stats.profile = platform::DataFolder::File(platform::PreferencesStore::kFileName).string();
    SaveGame();

    RunReport report;
    report.DescribeGame();
    outcome.Describe(report.Json());
    rewards.Describe(report.Json());
    report.DescribeRun(stats);
    std::fputs((report.Line() + "\n").c_str(), stdout);
    return 0;
}

} // namespace rr::app
