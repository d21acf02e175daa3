/*
 * Checks the JSON report of a run, first with no game started and then with chosen levels active.
 * DescribeGame reads the state of the game at the moment it is called, and DescribeRun adds the
 * figures handed to it. A test therefore has to bring the game into the wanted state before it
 * builds the report.
 */
#include "app/RunReport.h"

#include "app/App.h"
#include "game/IGameManager.h"
#include "game/progress/IProgressController.h"
#include "platform/core/Application.h"
#include "tests/support/DataFolderFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rr::app {
namespace {

using Json = nlohmann::ordered_json;

class RunReportTest : public test::DataFolderFixture {
protected:
    // Builds a new report on each call, so nothing from an earlier level is carried over.
    static Json Described() {
        RunReport report;
        report.DescribeGame();
        return report.Json();
    }
};

TEST_F(RunReportTest, WithoutTheCompositionRootTheGameHasNotStarted) {
    RunReport report;
    report.DescribeGame();
    // The values come out as frames, seconds, profile and saved, with 0.2004 seconds shortened to
    // 0.2.
    report.DescribeRun({12, 0.2004, "/data/prefs.json", false});
    // The line is compared as text, so the order of the keys is part of what is checked.
    EXPECT_EQ(report.Line(), R"({"state":"Initialize","level":null,"completed_levels":0,"frames":12,)"
                             R"("seconds":0.2,"profile":"/data/prefs.json","saved":false})");
}

TEST_F(RunReportTest, TheLevelIsPlacedInItsEpisodeAndAnEndlessLevelInNone) {
    platform::Application::SetEditor(false);
    StartGame();
    StepSeconds(0.5);
    const auto progress = game::IGameManager::Instance()->ProgressController();
    const auto second = progress->GetEpisode(2);
    ASSERT_TRUE(second);
    struct Case {
        const char* what;
        game::IProgressController::LevelPtr level;
        // Null marks the endless row, whose scene is drawn at random and so can't be written down
        // beforehand.
        Json expected;
    };
    // With five levels in an episode, the last one of the second has id 5 + 5 = 10 but number 5,
    // since numbers restart in each episode.
    const Case cases[] = {
        {"the last level of the second episode",
         game::IProgressController::LevelPtr(second, &second->EpisodeInfo().Levels().back()),
         Json::parse(R"({"id":10,"episode":2,"number":5,"scene":"Level_010"})")},
        {"an endless level", progress->GetRandomLevel(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.level);
        // Has to come before Described(), which reports the level that is active at that moment.
        progress->ActivateLevel(c.level);
        const Json level = Described()["level"];
        if (!c.expected.is_null()) {
            EXPECT_EQ(level, c.expected);
        } else {
            EXPECT_EQ(level["id"], -1);
            EXPECT_EQ(level["number"], 0);
            EXPECT_EQ(level["scene"], c.level->Scene());
        }
    }
}

} // namespace
} // namespace rr::app
