/*
 * Compares the text on the level's HUD with the global variables behind it while the autopilot
 * drives the level. One test follows the counters from the start of the level to its finish, with
 * kills published by hand in between. The other taps the restart button with counters above zero
 * and expects a reloaded level that starts from zero, both above the main scene and with the level
 * loaded alone. Labels and variables are read separately, so a label that stops following its
 * variable shows up as a mismatch.
 */
#include "app/Autopilot.h"
#include "app/LevelOutcome.h"
#include "content/LevelScenes.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/rx/MessageBroker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/content/GameBootFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace rr::content {
namespace {

using platform::GameObject;
using platform::fsm::GlobalVariables;

class LevelHudPlayTest : public GameBootFixture {
protected:
    // A missing object or text component yields a marker string, so the comparison fails with a
    // readable message and nothing null is dereferenced.
    static std::string Label(const char* path) {
        auto object = GameObject::Find(path);
        auto text = object ? object->GetComponent<platform::Text>() : platform::Ref<platform::Text>();
        return text ? text->text() : std::string("<no label>");
    }
    static std::string Kills() { return fmt::format("{}", GlobalVariables::GetInt("QD_LEVEL/ZOMBIES_COUNTER")); }
    // Saved people over announced people: 2 saved of 5 reads "2/5".
    static std::string People() {
        return fmt::format("{}/{}", GlobalVariables::GetInt("QD_LEVEL/PEOPLES_SAVED"),
                           GlobalVariables::GetInt("QD_LEVEL/PEOPLES_COUNTER"));
    }
    // activeInHierarchy also covers the parents, so a button under a hidden HUD counts as not
    // shown.
    static bool RestartShown() {
        auto restart = GameObject::Find("LevelHud/Restart");
        return restart && restart->activeInHierarchy();
    }
    void ExpectLabelsFollowTheLevel(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Label("LevelHud/Zombie Counter/Count"), Kills());
        EXPECT_EQ(Label("LevelHud/People Counter/Count"), People());
    }
    // Drives until `done` or the limit; answers whether `done` held.
    template <class Done>
    bool DriveUntil(Done done, double limit = 120.0) {
        // The condition is tested before each frame, so one that already holds steps nothing, and
        // once more at the end, so one reached on the last frame still counts. `done` is therefore
        // called repeatedly and must tolerate that.
        const double end = platform::Time::time() + limit;
        while (!done() && platform::Time::time() < end) StepFrames(1);
        return done();
    }
};

TEST_F(LevelHudPlayTest, TheCountersFollowTheLevelAndTheRestartButtonShowsWhileItRuns) {
    Boot();
    GlobalVariables::SetString("NEXT LEVEL NAME", LevelScenes::SceneName(1));
    StepFrames(3);
    // Taken before anyone drives; the total has to stay the same through the level and is used
    // again at the finish.
    const auto announced = GlobalVariables::GetInt("QD_LEVEL/PEOPLES_COUNTER");
    ASSERT_GE(announced, 4);
    EXPECT_EQ(Label("LevelHud/People Counter/Count"), fmt::format("0/{}", announced));
    EXPECT_EQ(Label("LevelHud/Zombie Counter/Count"), "0");
    EXPECT_TRUE(RestartShown());

    std::optional<app::Autopilot> autopilot;
    autopilot.emplace();
    // Created before the drive, so it already exists when the level ends.
    const app::LevelOutcome outcome;
    ASSERT_TRUE(DriveUntil([] { return GlobalVariables::GetInt("QD_LEVEL/PEOPLES_SAVED") >= 1; }));
    ExpectLabelsFollowTheLevel("the first survivor saved");
    EXPECT_TRUE(RestartShown());
    // Kills as the vehicle reports them, several at once too.
    const auto killsBefore = GlobalVariables::GetInt("QD_LEVEL/ZOMBIES_COUNTER");
    // The counter adds the number inside each message, not the number of messages: 1 and 3 make 4.
    // No frame is stepped before the checks, so variable and label must both update during
    // Publish().
    platform::rx::MessageBroker::Default().Publish(gameplay::ZombieKill{1});
    platform::rx::MessageBroker::Default().Publish(gameplay::ZombieKill{3});
    EXPECT_EQ(GlobalVariables::GetInt("QD_LEVEL/ZOMBIES_COUNTER"), killsBefore + 4);
    ExpectLabelsFollowTheLevel("zombies killed");

    ASSERT_TRUE(DriveUntil([&] { return outcome.Ended(); }));
    StepSeconds(1.5);
    EXPECT_EQ(outcome.Outcome(), "finish");
    ExpectLabelsFollowTheLevel("the finish");
    // Finishing is expected to save everyone announced, so both sides of the label are equal.
    EXPECT_EQ(Label("LevelHud/People Counter/Count"), fmt::format("{}/{}", announced, announced));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(LevelHudPlayTest, TappingRestartReloadsTheLevelWithItsCountersReset) {
    // The game's path (the main scene and the level on top) and the level loaded alone.
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "the level alone" : "above the main scene");
        Boot();
        GlobalVariables::SetString("NEXT LEVEL NAME", LevelScenes::SceneName(1));
        StepFrames(3);
        if (alone) {
            // Loading the scene this way replaces everything loaded, the main scene included,
            // which leaves a single scene.
            platform::SceneManager::LoadScene(LevelScenes::SceneName(1));
            StepFrames(3);
            ASSERT_EQ(platform::SceneManager::sceneCount(), 1);
        }
        const auto announced = GlobalVariables::GetInt("QD_LEVEL/PEOPLES_COUNTER");
        std::optional<app::Autopilot> autopilot;
        autopilot.emplace();
        // Two people saved and two kills make sure both counters are above zero, otherwise the
        // reset after the restart would prove nothing.
        ASSERT_TRUE(DriveUntil([] { return GlobalVariables::GetInt("QD_LEVEL/PEOPLES_SAVED") >= 2; }));
        platform::rx::MessageBroker::Default().Publish(gameplay::ZombieKill{2});
        ExpectLabelsFollowTheLevel("before the restart");
        // The autopilot is released before the tap so that it does not drive the reloaded level
        // during the frames stepped below, where the counters must read zero.
        autopilot.reset();

        auto button = GameObject::Find("LevelHud/Restart");
        ASSERT_TRUE(button);
        // Comparing with the list from before the tap serves both passes: the restart may neither
        // lose the main scene nor add a second copy of the level.
        const auto scenesBefore = LoadedScenes();
        ASSERT_TRUE(button->GetComponent<platform::Button>()->Click());
        StepFrames(5);

        EXPECT_EQ(LoadedScenes(), scenesBefore);
        // The Ref still points at the old button and turns false once that object is destroyed,
        // even though a new button with the same path exists.
        EXPECT_FALSE(button) << "the level scene was loaded again";
        EXPECT_EQ(GlobalVariables::GetInt("QD_LEVEL/PEOPLES_SAVED"), 0);
        EXPECT_EQ(GlobalVariables::GetInt("QD_LEVEL/ZOMBIES_COUNTER"), 0);
        // The reloaded level announces its people again; the total must be neither added to the
        // old one nor left at zero.
        EXPECT_EQ(GlobalVariables::GetInt("QD_LEVEL/PEOPLES_COUNTER"), announced);
        ExpectLabelsFollowTheLevel("after the restart");
        EXPECT_EQ(Label("LevelHud/People Counter/Count"), fmt::format("0/{}", announced));
        EXPECT_TRUE(RestartShown());
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
        // Ends this run of the game so that the next pass can Boot() afresh.
        Restart();
    }
}

} // namespace
} // namespace rr::content
