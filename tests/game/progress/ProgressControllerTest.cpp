/*
 * Drives the progress controller through whole plays and checks what it leaves in the user's level
 * record. A test builds a map, a record and a controller over both, then repeats the cycle of
 * asking for the next level, activating it and completing it. Completion writes the record, may
 * unlock and activate the next episode, moves the counters and publishes the end message, and
 * several tests pin the order of those effects. Once the episodes run out, the same cycle yields
 * pool levels, which share the id -1.
 */
#include "game/progress/ProgressController.h"

#include "game/profile/UserLevelsModel.h"
#include "game/progress/LevelEndInfoMessage.h"
#include "game/progress/LevelModel.h"
#include "platform/math/Random.h"
#include "platform/rx/MessageBroker.h"
#include "tests/game/progress/LevelsFixture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace rr::game {
namespace {

class ProgressFlowTest : public rr::test::EngineFixture {
protected:
    // A new profile: the map's first episode unlocked and active, nothing completed.
    void Build(std::initializer_list<test::EpisodeSetup> episodes) {
        // The first episode is unlocked before the controller is constructed, so the controller
        // meets a record that already has an active episode.
        map = test::MakeLevelsMap(episodes);
        record = std::make_shared<UserLevelsModel>();
        record->UnlockEpisode(map->Episodes().front().Id());
        progress = std::make_shared<ProgressController>(map, record);
    }

    void TearDown() override {
        // The pointer is null when a test ends without calling Build. The controller is disposed
        // while the engine fixture is still up, before the base class tears it down.
        if (progress) progress->Dispose();
        EngineFixture::TearDown();
    }

    // Plays what GetNextLevel offers, as the game flow does.
    IProgressController::LevelPtr PlayNext() {
        // The level is kept in a local because completing it can change what GetNextLevel offers;
        // the caller gets the level that was really played.
        auto level = progress->GetNextLevel();
        progress->ActivateLevel(level);
        progress->CompleteActiveLevel();
        return level;
    }

    // The defaulted comparison covers the three counters together, so one EXPECT_EQ shows that
    // none of them moved.
    struct Counters {
        std::int32_t levels, endless, total;
        bool operator==(const Counters&) const = default;
    };
    Counters Read() const {
        return {progress->LevelsCounter().Value(), progress->EndlessLevelCounter().Value(),
                progress->TotalLevelsCounter().Value()};
    }

    std::shared_ptr<LevelsMapConfiguration> map;
    std::shared_ptr<UserLevelsModel> record;
    std::shared_ptr<ProgressController> progress;
};

TEST_F(ProgressFlowTest, NewProfilePlaysTheFirstLevelOfTheFirstEpisode) {
    Build({{10, {1, 2, 3}}, {20, {4}}});
    auto next = progress->GetNextLevel();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Id(), 1);
    // The pair is completed levels, then levels in the episode: 0 of 3 here, and 2 of 2 for a
    // finished two-level episode.
    EXPECT_EQ(progress->GetEpisodeLevelsStats(10), std::make_pair(0, 3));
    ASSERT_TRUE(progress->ActiveEpisode().Value());
    EXPECT_EQ(progress->ActiveEpisode().Value()->Id(), 10);
    // Asking for the next level does not activate it.
    EXPECT_FALSE(progress->ActiveLevel().Value());
    EXPECT_EQ(progress->GetActiveEpisode().size(), 3u);
}

TEST_F(ProgressFlowTest, FinishingAnEpisodeActivatesTheNextBeforeTheEndMessageIsHeard) {
    Build({{10, {1, 2}}, {20, {4, 5}}});
    // Holds the active episode as a listener sees it during the message. Level 1 leaves episode 10
    // active; level 2 finishes it, so the second message must already find 20.
    std::vector<std::int32_t> episodeWhenHeard;
    auto sub = platform::rx::MessageBroker::Default().Receive<LevelEndInfoMessage>().Subscribe(
        [&](const LevelEndInfoMessage& m) {
            ASSERT_TRUE(m.levelData);
            episodeWhenHeard.push_back(progress->ActiveEpisode().Value()->Id());
        });

    EXPECT_EQ(PlayNext()->Id(), 1);
    EXPECT_FALSE(progress->IsEpisodeUnlocked(20));
    EXPECT_EQ(PlayNext()->Id(), 2);
    EXPECT_TRUE(progress->IsEpisodeUnlocked(20));
    EXPECT_EQ(record->ActiveEpisode().Value(), 20);
    EXPECT_EQ(episodeWhenHeard, (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(progress->GetNextLevel()->Id(), 4);
    EXPECT_EQ(progress->GetEpisodeLevelsStats(10), std::make_pair(2, 2));
    sub->Dispose();
}

TEST_F(ProgressFlowTest, AfterTheLastEpisodeComePoolLevels) {
    Build({{10, {1}}, {20, {4}}});
    PlayNext();
    PlayNext();
    EXPECT_EQ(record->ActiveEpisode().Value(), 20) << "nothing after the last episode to unlock";
    // Drops the lines logged by the two plays, so the Info line found below comes from this
    // GetNextLevel call.
    log.Clear();
    auto next = progress->GetNextLevel();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Id(), -1);
    EXPECT_EQ(next->Title(), "RandomLevel");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Episode level is NULL ID 20"));
}

TEST_F(ProgressFlowTest, ReplayingACompletedAuthoredLevelChangesNothing) {
    Build({{10, {1, 2}}});
    PlayNext();
    const Counters before = Read();
    // The pointer refers to a level inside the map and shares ownership of the map itself, so the
    // level cannot outlive its storage. Going around GetNextLevel is needed because that would
    // offer level 2 by now.
    progress->ActivateLevel(IProgressController::LevelPtr(map, &map->chapters[0].chapterInfo.levels[0]));
    progress->CompleteActiveLevel();
    EXPECT_EQ(Read(), before);
    // The replay reuses the status of level 1 instead of appending a second one.
    EXPECT_EQ(record->Progress()[0]->levels.size(), 1u);
}

TEST_F(ProgressFlowTest, EndlessCompletionsCountTwiceInTheTotalAndKeepOneRecord) {
    Build({{10, {1}}});
    PlayNext();
    const Counters before = Read();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PlayNext()->Id(), -1);
    // Each pool level adds 1 to the level counter and 1 to the endless counter, and the total
    // takes both: three plays give +3, +3 and +6.
    EXPECT_EQ(Read(), (Counters{before.levels + 3, before.endless + 3, before.total + 6}));
    std::size_t endlessRecords = 0;
    for (const auto& episode : record->Progress())
        for (const auto& status : episode->levels)
            endlessRecords += status->id == -1;
    // The three completions share the id -1, so they meet in one status; the counters, not the
    // records, tell how often pool levels were played.
    EXPECT_EQ(endlessRecords, 1u);
}

// The completed-levels counter asks for a save (the save binder): what a save at that moment writes
// must agree with the level history.
TEST_F(ProgressFlowTest, TheCompletedCountMovesOnlyOnceTheRecordIsWhole) {
    Build({{10, {1, 2}}, {20, {4}}});
    struct Seen {
        std::int32_t count, completeRecords, endless, activeEpisode;
        bool secondUnlocked;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Skip(1) drops the value replayed on subscribing. The callback then runs inside each
    // completion, at the moment the counter moves, and reads the record as a save would find it.
    auto watch = progress->LevelsCounter().Skip(1).Subscribe([&](std::int32_t count) {
        std::int32_t complete = 0;
        for (const auto& episode : record->Progress())
            for (const auto& status : episode->levels)
                complete += status->isComplete ? 1 : 0;
        seen.push_back({count, complete, record->EndlessLevelCount().Value(), record->ActiveEpisode().Value(),
                        progress->IsEpisodeUnlocked(20)});
    });
    for (int i = 0; i < 5; ++i)
        PlayNext();
    // Row 2 finishes episode 10, and 20 is already unlocked and active when the count becomes 2.
    // Row 4 is the first pool level: it adds a fourth status and the endless count is already 1.
    // Row 5 completes that same status again, so the count reaches 5 while the complete records
    // stay at 4.
    EXPECT_EQ(seen, (std::vector<Seen>{{1, 1, 0, 10, false},
                                       {2, 2, 0, 20, true},
                                       {3, 3, 0, 20, true},
                                       {4, 4, 1, 20, true},
                                       {5, 4, 2, 20, true}}));
    watch->Dispose();
}

TEST_F(ProgressFlowTest, ForceLockedEpisodeOffersNothingAndItsFirstCompletionMovesOn) {
    // The third value locks episode 10 by force. It then offers no level and counts as complete
    // although neither of its levels was played, so the next play draws from the pool, and
    // completing that pool level is what moves the profile on to episode 20.
    Build({{10, {1, 2}, true}, {20, {4}}});
    EXPECT_FALSE(progress->GetNextEpisodeLevel(10));
    EXPECT_TRUE(progress->IsEpisodeComplete(10));
    auto next = PlayNext();
    EXPECT_EQ(next->Id(), -1);
    EXPECT_EQ(record->ActiveEpisode().Value(), 20);
    EXPECT_EQ(progress->GetNextLevel()->Id(), 4);
}

TEST_F(ProgressFlowTest, CompletingUnderAnEpisodeWithoutRecordUnlocksAndActivatesIt) {
    Build({{10, {1, 2}}, {20, {4, 5}}});
    // Only episode 10 has a record at this point. The completion creates the one for 20 and makes
    // it active, without episode 10 being finished.
    progress->CompleteLevel(20, 4);
    EXPECT_TRUE(progress->IsEpisodeUnlocked(20));
    EXPECT_EQ(progress->ActiveEpisode().Value()->Id(), 20);
    EXPECT_EQ(progress->GetEpisodeLevelsStats(20), std::make_pair(1, 2));
}

TEST_F(ProgressFlowTest, AuthoredUnlockFlagDoesNotUnlock) {
    Build({{10, {1}}, {20, {4}}});
    // Whether an episode is unlocked is answered from the user's record; the flag in the map data
    // does not count.
    map->chapters[1].chapterInfo.isUnlocked = true;
    EXPECT_FALSE(progress->IsEpisodeUnlocked(20));
    EXPECT_TRUE(progress->IsEpisodeUnlocked(10));
}

TEST_F(ProgressFlowTest, CompletingWithNoActiveLevelIsLoggedAndBooksNothing) {
    Build({{10, {1}}});
    int heard = 0;
    auto sub = platform::rx::MessageBroker::Default().Receive<LevelEndInfoMessage>().Subscribe(
        [&](const LevelEndInfoMessage&) { ++heard; });
    // Taken after Build, so the comparison covers just the refused completion. It must move no
    // counter and send no end message, since listeners would take that message for a finished
    // level.
    const Counters before = Read();
    progress->CompleteActiveLevel();
    EXPECT_EQ(Read(), before);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no active level or episode"));
    sub->Dispose();
}

TEST_F(ProgressFlowTest, ActiveLevelNotifiesOnlyForAnotherObject) {
    Build({{10, {1, 2}}});
    int changes = 0;
    auto sub = progress->ActiveLevel().Subscribe([&](const IProgressController::LevelPtr&) { ++changes; });
    auto level = progress->GetNextLevel();
    progress->ActivateLevel(level);
    progress->ActivateLevel(progress->GetNextLevel());
    // Subscribing replays the current null, and the first activation is the one change. Nothing
    // was completed in between, so the second GetNextLevel offers the same object and setting it
    // again is silent.
    EXPECT_EQ(changes, 2) << "the replay and one change";
    sub->Dispose();
}

TEST(UserLevelsModel, StoredDuplicateStatusKeepsTheCompleteOne) {
    UserLevelsModel record;
    auto episodeA = record.UnlockEpisode(1);
    auto episodeB = record.UnlockEpisode(2);
    auto done = std::make_shared<LevelStatusModel>();
    done->id = 7;
    done->isComplete = true;
    auto open = std::make_shared<LevelStatusModel>();
    open->id = 7;
    episodeA->levels.push_back(done);
    episodeB->levels.push_back(open);
    // Both episodes hold a status for id 7. The lookup must prefer the complete one, or a finished
    // level would look open again.
    EXPECT_EQ(record.GetLevel(7), done);
    record.CompleteLevel(2, 7, false);
    // The statuses were put into the lists directly, which raises no counter, and completing the
    // already complete id 7 leaves it at 0.
    EXPECT_EQ(record.CompleteLevelsCount().Value(), 0);
}

} // namespace
} // namespace rr::game
