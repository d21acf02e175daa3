#include "app/App.h"

#include "app/CommandLine.h"
#include "content/GameContent.h"
#include "game/root/GameBootController.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runner.h"
#include "platform/core/Time.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"
#include "platform/math/Random.h"

#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr::app {
namespace {

// Simulated time of a run when --seconds is not given.
constexpr double kDefaultSeconds = 10.0;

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
    content::GameContent::Register();
    // The start-up hook runs once, before the first scene loads.
    game::GameBootController::GameBoot();
}

} // namespace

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
    const std::int64_t frames =
        o.realtime ? platform::Runner::RunRealTime(seconds) : platform::Runner::RunSeconds(seconds);
    platform::Application::NotifyQuit();

    nlohmann::ordered_json line;
    line["frames"] = frames;
    // Whole milliseconds: the sum of float frame times drifts in the last digits.
    line["seconds"] = std::round(platform::Time::unscaledTime() * 1000.0) / 1000.0;
    line["profile"] = platform::DataFolder::File(platform::PreferencesStore::kFileName).string();
    std::fputs((line.dump() + "\n").c_str(), stdout);
    return 0;
}

} // namespace rr::app
