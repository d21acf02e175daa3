#include "app/App.h"

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/ConsoleInput.h"
#include "app/LevelOutcome.h"
#include "app/LevelRewardsReport.h"
#include "app/LevelsReport.h"
#include "app/OverlayReport.h"
#include "app/RunReport.h"
#include "app/RunWindow.h"
#include "app/StopSignals.h"
#include "content/GameContent.h"
#include "content/GameScenes.h"
#include "content/StoreContent.h"
#include "game/IGameManager.h"
#include "game/levels/ILevelsMapData.h"
#include "game/persistence/IGameDataController.h"
#include "game/root/GameBootController.h"
#include "platform/ads/AdsMediation.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/DataFolder.h"
#include "platform/io/FileLock.h"
#include "platform/io/PreferencesStore.h"
#include "platform/math/Random.h"
#include "platform/purchasing/PurchasingModule.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rr::app {
namespace {

// The longest run per level to play when --seconds is not given; a run ends earlier when its levels
// end.
constexpr double kDefaultSecondsPerLevel = 600.0;
// A demo or test scene has no end of its own.
constexpr double kDefaultSceneSeconds = 10.0;
// Held by the running instance; a second one on the same data folder stops at once.
constexpr std::string_view kLockFile = "rescue-run.lock";

platform::RuntimePlatform ToPlatform(const std::string& name) {
    if (name == "android") return platform::RuntimePlatform::Android;
    if (name == "ios") return platform::RuntimePlatform::IPhone;
    return platform::RuntimePlatform::Linux;
}

// The first error logged while the game boots: what a failed boot reports.
class FirstError {
public:
    FirstError() {
        previous_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level >= platform::LogLevel::Error && first_.empty()) first_ = std::string(line);
            if (previous_) {
                previous_(level, line);
                return;
            }
            const auto tag = platform::ToString(level);
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                         static_cast<int>(line.size()), line.data());
        });
    }
    ~FirstError() { platform::Log::SetSink(previous_); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;

    const std::string& text() const { return first_; }

private:
    platform::Log::Sink previous_;
    std::string first_;
};

WindowOpener& CurrentWindowOpener() {
    static WindowOpener opener;
    return opener;
}

// The levels of the map's first episode: what a run plays when not told.
std::int32_t FirstEpisodeLevels() {
    const auto manager = game::IGameManager::Instance();
    const auto map = manager ? manager->LevelsMap() : nullptr;
    if (!map || map->Episodes().empty()) return 1;
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(map->Episodes().front().EpisodeInfo().Levels().size()));
}

ContentCheck& CurrentContentCheck() {
    static ContentCheck check = content::AuthoredContentCheck::CheckAll;
    return check;
}

// What a boot leaves: the data folder's lock, held for the whole run, or why the run cannot go on.
struct BootResult {
    std::unique_ptr<platform::FileLock> lock;
    std::string fatal;
};

BootResult Boot(const Options& o) {
    platform::Log::SetMinimumLevel(o.logLevel);
    platform::DataFolder::Configure(o.dataDir);
    BootResult result;
    std::string error;
    result.lock = platform::FileLock::TryAcquire(platform::DataFolder::File(kLockFile), error);
    if (!result.lock) {
        result.fatal = "cannot use the data folder " + platform::DataFolder::Path().string() + ": " + error;
        return result;
    }
    // Made only now, under the lock: the store removes temporary files a killed run left behind.
    platform::PreferencesStore::ResetDefault();
    platform::Application::SetPersistentDataPath(platform::DataFolder::Path().string());
    platform::Application::SetPlatform(ToPlatform(o.platform));
    platform::Application::SetEditor(o.editor);
    if (o.seed) platform::Random::SetSeed(*o.seed);
    // Everything authored is read now, not when first used: a fault in a file the run reaches late
    // would otherwise surface in the middle of play, or never.
    if (const auto problems = CurrentContentCheck()(); !problems.empty()) {
        result.fatal = "the authored content has " + std::to_string(problems.size()) +
                       (problems.size() == 1 ? " problem" : " problems") + ", the first in " +
                       problems.front().file + ": " + problems.front().problem;
        return result;
    }
    const FirstError firstError;
    // The headless stand-in of the device's ad network, on which every advertisement is watched.
    platform::AdsMediation::InstallAgent();
    // The headless purchase module's products.
    content::StoreContent::LoadCatalogue(*platform::Purchasing::Module());
    if (!StartGame(o.scene.value_or(""))) {
        result.fatal = "no scene named \"" + *o.scene + "\"";
        return result;
    }
    if (!game::IGameManager::Instance())
        result.fatal =
            "the game could not start: " +
            (firstError.text().empty() ? std::string("the game manager was not built") : firstError.text());
    return result;
}

} // namespace

void SetWindowOpener(WindowOpener opener) {
    CurrentWindowOpener() = std::move(opener);
}

void SetContentCheck(ContentCheck check) {
    CurrentContentCheck() = check ? std::move(check) : ContentCheck(content::AuthoredContentCheck::CheckAll);
}

bool SaveGame() {
    const auto manager = game::IGameManager::Instance();
    if (const auto data = manager ? manager->DataController() : nullptr) data->SaveCommand().Execute();
    // A save that fell in the save window is made by the quit notice, which also writes the store:
    // that last write decides whether the progress is on the disk.
    platform::Application::NotifyQuit();
    return platform::PreferencesStore::Default().lastSaveOk();
}

bool StartGame(std::string_view scene) {
    content::GameContent::Register();
    if (!scene.empty() && !platform::SceneManager::IsRegistered(scene)) return false;
    // The start-up hook runs once, before the first scene loads.
    game::GameBootController::GameBoot();
    platform::SceneManager::LoadScene(scene.empty() ? std::string_view(content::GameScenes::kMainScene) : scene);
    return true;
}

int RunApp(std::span<const std::string_view> args, int consoleInput) {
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

    std::unique_ptr<IRunWindow> window;
    if (!o.headless && CurrentWindowOpener()) {
        std::string why;
        window = CurrentWindowOpener()(o, why);
        if (!window && o.screenshot) {
            std::fprintf(stderr, "rescue-run: --screenshot needs the window: %s\n", why.c_str());
            return 1;
        }
    }

    // From here on a stop signal ends the run the normal way, even one that arrives during the boot.
    const StopSignals signals;
    const BootResult boot = Boot(o);
    if (!boot.fatal.empty()) {
        std::fprintf(stderr, "rescue-run: %s\n", boot.fatal.c_str());
        return 1;
    }
    const std::size_t levelsToPlay = static_cast<std::size_t>(o.levels.value_or(FirstEpisodeLevels()));
    const double seconds = o.seconds.value_or(
        o.scene ? kDefaultSceneSeconds : kDefaultSecondsPerLevel * static_cast<double>(levelsToPlay));
    std::optional<Autopilot> autopilot;
    // In the window the player plays unless the autopilot is asked for.
    const bool autopilotOn = window ? o.windowAutopilot : o.autopilot;
    if (autopilotOn) autopilot.emplace(o.doubleRewards);
    std::optional<ConsoleInput> console;
    if (o.console)
        console.emplace(consoleInput, [](const std::string& answer) { std::fprintf(stderr, "%s\n", answer.c_str()); });
    const LevelOutcome outcome;
    const LevelRewardsReport rewards;
    const LevelsReport levels;
    // The autopilot plays the level loop to its end: its levels left and the menu open.
    const bool untilMenu = autopilotOn;
    // A player, or a screenshot, ends the window's run; the level's end does not.
    const bool untilEnd = !window || (autopilotOn && !o.screenshot);
    const std::function<bool()> stop = [&outcome, &levels, &console, untilMenu, untilEnd, levelsToPlay] {
        if (StopSignals::Requested() || (console && console->quitRequested())) return true;
        if (!untilEnd) return false;
        if (!untilMenu) return outcome.Ended();
        return levels.Left() >= levelsToPlay &&
               platform::SceneManager::GetSceneByName(content::GameScenes::kMenuScene).isLoaded();
    };
    RunStats stats;
    bool shot = true;
    if (window)
        stats.frames = window->Run(seconds, stop, shot);
    else
        stats.frames = o.realtime || o.console ? platform::Runner::RunRealTime(seconds, stop)
                                               : platform::Runner::RunSeconds(seconds, stop);
    window.reset();
    stats.seconds = platform::Time::unscaledTime();
    stats.profile = platform::DataFolder::File(platform::PreferencesStore::kFileName).string();
    stats.saved = SaveGame();

    RunReport report;
    report.DescribeGame();
    outcome.Describe(report.Json());
    rewards.Describe(report.Json());
    levels.Describe(report.Json());
    report.Json()["upgrades_bought"] = autopilot ? autopilot->UpgradesBought() : 0;
    DescribeOverlays(report.Json());
    report.DescribeRun(stats);
    std::fputs((report.Line() + "\n").c_str(), stdout);
    if (!shot) return 1;
    if (!stats.saved) {
        std::fprintf(stderr, "rescue-run: the progress could not be saved to %s\n", stats.profile.c_str());
        return 1;
    }
    return 0;
}

} // namespace rr::app
