/*
 * Lets the game play many levels in one process and watches for logged errors and growing memory.
 * A log sink collects the errors, and a frame hook measures the resident size each time the menu
 * scene appears. Both refer to local variables of the test, so they are taken out before the
 * results are judged.
 */
#include "app/App.h"
#include "content/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/PreferencesStore.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace rr::app {
namespace {

// Resident bytes now.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    // The second number in this Linux file is the count of resident pages. If the file can't be
    // opened or read, the result is 0.
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    // With pages of 4096 bytes, 25600 resident pages give 104.9, as a megabyte is a million bytes
    // here.
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// Long: run on demand with --gtest_also_run_disabled_tests (RR_SOAK_LEVELS, default 200). The
// autopilot plays the authored episodes and then endless levels in one process; no error may be
// logged and the resident size at the menu must stay flat once the first levels are behind.
TEST(Soak, DISABLED_ManyLevelsThroughTheMenusLogNoErrorAndKeepMemoryFlat) {
    const char* fromEnv = std::getenv("RR_SOAK_LEVELS");
    const std::string levels = fromEnv ? fromEnv : "200";
    test::TempFolder temp;
    const std::string dir = temp.path().string();
    std::vector<std::string> errors;
    // Stores errors instead of printing them and drops lower levels. It refers to errors, so the
    // earlier sink must be back before that vector goes away.
    const auto previous = platform::Log::SetSink([&errors](platform::LogLevel level, std::string_view line) {
        if (level >= platform::LogLevel::Error) errors.emplace_back(line);
    });
    std::vector<double> residentAtMenu;
    bool inMenu = false;
    const auto hook = platform::Engine::AddFrameHook(platform::FramePhase::LateUpdate, 2000, [&] {
        const bool menu = platform::SceneManager::GetSceneByName(content::GameScenes::kMenuScene).isLoaded();
        // Measures only on the first frame in the menu. Without the inMenu flag every frame spent
        // there would add a sample, and the tenth sample would no longer stand for the tenth
        // visit.
        if (menu && !inMenu) residentAtMenu.push_back(ResidentMegabytes());
        inMenu = menu;
    });
    platform::PreferencesStore::ResetDefault();
    // The fixed seed gives repeated runs the same random draws.
    const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir,    "--seed",
                                                "7",          "--levels",   levels, "--log-level", "warning"};
    testing::internal::CaptureStdout();
    const int code = RunApp(args);
    const auto line = nlohmann::ordered_json::parse(testing::internal::GetCapturedStdout());
    // The hook writes to residentAtMenu and inMenu, so it must not outlive this function.
    platform::Engine::RemoveFrameHook(hook);
    platform::Log::SetSink(previous);
    platform::Engine::Reset();

    EXPECT_EQ(code, 0);
    // The report has one entry per level played, so their number must match what was asked for.
    EXPECT_EQ(line["levels"].size(), static_cast<std::size_t>(std::stoi(levels)));
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
    // Index 9 below needs ten samples; asking for twenty also keeps the two measurements well
    // apart. A much smaller RR_SOAK_LEVELS fails here.
    ASSERT_GE(residentAtMenu.size(), 20u);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double after10 = residentAtMenu[9];
    const double atEnd = residentAtMenu.back();
    std::printf("soak: %zu levels, completed %d, resident after 10 levels %.1f MB, at the end %.1f MB, peak %.1f MB\n",
                line["levels"].size(), line["completed_levels"].get<int>(), after10, atEnd,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    // Allows ten percent plus 16 MB of growth: from 200 MB after ten visits, the end must stay
    // below 236 MB.
    EXPECT_LT(atEnd, after10 * 1.10 + 16.0) << "memory grows with the levels played";
}

} // namespace
} // namespace rr::app
