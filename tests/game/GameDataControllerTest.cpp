/*
 * Runs a GameDataController over a real preferences file in a temporary folder and checks what
 * lands in the profile, in the store and on the disk. A test puts stored texts into the store,
 * builds the controller, which loads them into the profile as it is constructed, then executes its
 * save or reload command and compares the results. Disk contents are read through a second store
 * opened on the same file, and finished saves are counted from the captured log. Stored texts have
 * to be in place before the build, or the controller starts from defaults.
 */
#include "game/persistence/GameDataController.h"

#include "game/persistence/GameInfoController.h"
#include "game/persistence/SerializationUtils.h"
#include "platform/core/Application.h"
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace rr::game {
namespace {

using platform::LogLevel;

class TestLevelsMap final : public ILevelsMapData {
public:
    explicit TestLevelsMap(std::vector<std::int32_t> ids) {
        for (auto id : ids) {
            LevelEpisodeModel episode;
            episode.chapterInfo.id = id;
            episodes.push_back(episode);
        }
    }
    const std::vector<LevelEpisodeModel>& Episodes() const override { return episodes; }
    const ILevelsEpisodeData* GetEpisode(std::int32_t) const override {
        return episodes.empty() ? nullptr : &episodes.front();
    }
    const ILevelInfoData* GetRandomLevel(std::int32_t) override { return nullptr; }
    std::vector<LevelEpisodeModel> episodes;
};

class GameDataControllerTest : public test::EngineFixture {
protected:
    // Kept in seconds, the unit in which lastActivationTime is compared; SetUp multiplies by 1000
    // because the application clock is set in milliseconds.
    static constexpr std::int64_t kNowSeconds = 1767225600;

    void SetUp() override {
        EngineFixture::SetUp();
        static std::atomic<int> counter{0};
        // The process id separates test processes running at once and the static counter separates
        // fixtures within one process, so their prefs.json files do not collide.
        folder = std::filesystem::temp_directory_path() /
                 ("rr_game_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
        store = std::make_unique<platform::PreferencesStore>(folder / "prefs.json");
        platform::Application::SetClock(kNowSeconds * 1000, 0);
    }
    void TearDown() override {
        // The controller was given a plain pointer to the store, so it has to go first; the
        // store's file is in this folder, so the folder is removed only after the store.
        controller.reset();
        store.reset();
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }

    // Replaces the profile as well as the controller, so only the store carries over from an
    // earlier build. The new controller is constructed before the assignment lets go of an old
    // one, so tests that build in a loop reset the controller first.
    void Build(std::vector<std::int32_t> episodes = {3, 4}) {
        profile = std::make_shared<UserProfileModel>();
        controller = std::make_shared<GameDataController>(
            profile, std::make_shared<TestLevelsMap>(std::move(episodes)), store.get());
    }
    // What a fresh store reads from the file on disk.
    std::string OnDisk(std::string_view key) const {
        // Values that are only in the memory of the fixture's store do not show up here. The
        // fallback text tells a missing key from one stored with an empty text.
        platform::PreferencesStore disk(folder / "prefs.json");
        return disk.GetString(key, "<absent>");
    }
    // Saves whose outcome is in, after waiting for the store's writer.
    std::size_t Saves() const {
        store->Flush();
        return Reported();
    }
    // Counts without flushing, so it can show that a write had already finished at the moment of
    // the call.
    std::size_t Reported() const {
        std::size_t n = 0;
        for (const auto& line : log.Lines())
            if (line.text.find("PROGRESS SAVED") != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::PreferencesStore> store;
    std::shared_ptr<UserProfileModel> profile;
    std::shared_ptr<GameDataController> controller;
};

// Builds by hand instead of through Build so that the start-up upgrade level and the original
// levels record are in hand before the controller is constructed.
TEST_F(GameDataControllerTest, ANewInstallStartsFromTheProfileWithItsStartUpDefaults) {
    profile = std::make_shared<UserProfileModel>();
    profile->vehiclesModel->upgradeLevel.SetValue(1);
    const auto authoredLevels = profile->levelsModel;
    controller = std::make_shared<GameDataController>(
        profile, std::make_shared<TestLevelsMap>(std::vector{3, 4}), store.get());

    EXPECT_EQ(profile->levelsModel, authoredLevels);
    EXPECT_EQ(profile->levelsModel->endlessLevelsCounter.Value(), 0);
    EXPECT_EQ(profile->levelsModel->activeEpisode.Value(), 3);
    ASSERT_EQ(profile->levelsModel->episodesProgress.size(), 1u);
    EXPECT_EQ(profile->levelsModel->episodesProgress[0]->id, 3);
    EXPECT_TRUE(profile->levelsModel->episodesProgress[0]->chapterStatus->isUnlocked);
    EXPECT_EQ(profile->vehiclesModel->upgradeLevel.Value(), 1);
    EXPECT_EQ(profile->OfflineRewardModel->lastActivationTime.Value(), kNowSeconds);
    EXPECT_EQ(Saves(), 0u);
}

TEST_F(GameDataControllerTest, StoredRecordsReplaceTheProfilesRecords) {
    store->SetString("LEVELS_HISTORY",
                     R"({"completeLevelsCounter":{"Value":7,"HasValue":true},"episodesProgress":[]})");
    store->SetString("VEHICLE_DATA", R"({"activeVehicle":{"Value":2,"HasValue":true},"upgradeLevel":null})");
    store->SetString("PLAYER_IDLE_UPGRADE_DATA", R"({"lastActivationTime":{"Value":100,"HasValue":true}})");
    auto before = std::make_shared<UserProfileModel>();
    // Holding the old record keeps its address in use, so the pointer comparison below cannot be
    // fooled by a new record placed at the same address.
    const auto oldVehicles = before->vehiclesModel;
    profile = before;
    controller = std::make_shared<GameDataController>(
        profile, std::make_shared<TestLevelsMap>(std::vector{3}), store.get());

    EXPECT_NE(profile->vehiclesModel, oldVehicles);
    EXPECT_EQ(profile->levelsModel->completeLevelsCounter.Value(), 7);
    // A stored level history unlocks nothing, even with no episode in it.
    EXPECT_TRUE(profile->levelsModel->episodesProgress.empty());
    EXPECT_EQ(profile->vehiclesModel->activeVehicle.Value(), 2);
    EXPECT_EQ(profile->vehiclesModel->upgradeLevel.Value(), 15);
    EXPECT_EQ(profile->OfflineRewardModel->lastActivationTime.Value(), 100);
}

TEST_F(GameDataControllerTest, AnUnreadableRecordIsKeptAsideAndStartsFromDefaults) {
    // Both braces are left open, so the text cannot be parsed at all and even the readable 7 is
    // given up for the default 0.
    const std::string bad = R"({"completeLevelsCounter":{"Value":7)";
    store->SetString("LEVELS_HISTORY", bad);
    store->SetString("PLAYER_DATA", R"({"gameInfo":{"isFirstSession":false}})");
    Build({5});

    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"LEVELS_HISTORY\" cannot be read"));
    EXPECT_EQ(store->GetString("LEVELS_HISTORY_CORRUPT"), bad);
    EXPECT_EQ(profile->levelsModel->completeLevelsCounter.Value(), 0);
    // An unreadable history counts as no history, so the first episode is unlocked here, unlike
    // after a repaired one.
    EXPECT_EQ(profile->levelsModel->activeEpisode.Value(), 5);
    EXPECT_FALSE(profile->playerModel->gameInfo->isFirstSession);

    controller->SaveCommand().Execute();
    EXPECT_EQ(OnDisk("LEVELS_HISTORY_CORRUPT"), bad);
    EXPECT_EQ(OnDisk("LEVELS_HISTORY"), SerializationUtils::Serialize(*profile->levelsModel));
}

TEST_F(GameDataControllerTest, ARepairedRecordKeepsItsOriginalAndNoBackupIsOverwritten) {
    const std::string first = R"({"completeLevelsCounter":"seven","episodesProgress":[]})";
    const std::string second = R"({"completeLevelsCounter":{"Value":-1},"episodesProgress":[]})";
    // Start after start: each repaired text is kept once, under a key of its own.
    const std::string starts[] = {first, second, first, second};
    // The first start keeps its text under _CORRUPT and the second under _CORRUPT_1. The third and
    // fourth find their texts already kept and add no key, so _CORRUPT_2 is still free when the
    // unreadable text arrives after the loop.
    for (const auto& text : starts) {
        store->SetString("LEVELS_HISTORY", text);
        log.Clear();
        Build();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"LEVELS_HISTORY\" was repaired")) << text;
        EXPECT_EQ(profile->levelsModel->completeLevelsCounter.Value(), 0) << text;
        EXPECT_TRUE(profile->levelsModel->episodesProgress.empty())
            << "a stored record is still a stored record";
        controller.reset();
    }
    EXPECT_EQ(store->GetString("LEVELS_HISTORY_CORRUPT"), first);
    EXPECT_EQ(store->GetString("LEVELS_HISTORY_CORRUPT_1"), second);
    EXPECT_FALSE(store->HasKey("LEVELS_HISTORY_CORRUPT_2"));

    // A later unreadable text gets the next free key too.
    store->SetString("LEVELS_HISTORY", "{broken");
    Build();
    EXPECT_EQ(store->GetString("LEVELS_HISTORY_CORRUPT_2"), "{broken");
    EXPECT_EQ(store->GetString("LEVELS_HISTORY_CORRUPT"), first);
}

// Six records times three bad texts gives eighteen starts, each followed by a save that must leave
// the five other records byte for byte as they were.
TEST_F(GameDataControllerTest, OneBadRecordLosesNothingOfTheOthers) {
    // These texts have to match the serializer's member order and spacing exactly, since they are
    // compared with what a load and a save write back. A new member in a saved record has to be
    // added here too.
    const std::map<std::string, std::string> good = {
        {"LEVELS_HISTORY", SerializationUtils::Serialize(UserLevelsModel{})},
        {"VEHICLE_DATA",
         R"({"vehicles":[{"id":2,"lastUpgradeValue":{"Value":2,"HasValue":true},"upgrades":[]}],)"
         R"("activeVehicle":{"Value":2,"HasValue":true},"vehicleUpdate":{"Value":2,"HasValue":true},)"
         R"("upgradeLevel":{"Value":4,"HasValue":true}})"},
        {"USER_RESOURCE",
         R"({"resourceChanges":{"Value":{"Increase":true,"Type":5,"Count":10},"HasValue":true},)"
         R"("resources":[{"type":5,"count":120}]})"},
        {"PLAYER_DATA",
         R"({"adsUpgradeLevel":{"vehicleId":-1,"level":0,"type":0,"isActive":false,)"
         R"("isComplete":false},"gameInfo":{"isFirstSession":false},"customFloatParameters":{"7":-80.0}})"},
        {"PLAYER_IDLE_UPGRADE_DATA", R"({"lastActivationTime":{"Value":100,"HasValue":true},)"
                                     R"("level":{"Value":3,"HasValue":true}})"},
        {"QUEST_DATA",
         R"({"quests":{},"lastGenerationTime":{"Value":5,"HasValue":true},"lastSeenProgress":{}})"},
    };
    // Well-formed JSON with matched brackets, but 5000 arrays deep; it is expected to be set aside
    // like a broken text rather than read.
    const std::string deep = "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const auto& [badKey, goodText] : good) {
        for (const std::string& bad : {std::string("{\"x\":"), deep, std::string("[]")}) {
            // Clears the backup of the previous round as well; otherwise the next bad text would
            // go to _CORRUPT_1 and the check on _CORRUPT would find the older text.
            store->DeleteAll();
            for (const auto& [key, text] : good)
                store->SetString(key, key == badKey ? bad : text);
            Build();
            controller->SaveCommand().Execute();
            for (const auto& [key, text] : good) {
                if (key != badKey) {
                    EXPECT_EQ(OnDisk(key), text) << badKey << " bad, " << key << " lost";
                }
            }
            EXPECT_EQ(OnDisk(badKey + "_CORRUPT"), bad) << badKey;
            controller.reset();
        }
    }
}

TEST_F(GameDataControllerTest, AnEmptyLevelsMapIsLoggedAndUnlocksNothing) {
    // Empty braces make an empty vector here and do not select the default ids 3 and 4.
    Build({});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no episode"));
    EXPECT_TRUE(profile->levelsModel->episodesProgress.empty());
}

TEST_F(GameDataControllerTest, RequestsInsideTheWindowCoalesceIntoOneMoreWrite) {
    Build();
    // Traced in seconds: the request at 0 writes at once, those at 0.1 and 0.3 fall inside the
    // window and wait, and by 0.55 one write has served both.
    controller->SaveCommand().Execute();
    EXPECT_EQ(Saves(), 1u);
    EXPECT_EQ(OnDisk("VEHICLE_DATA"), SerializationUtils::Serialize(*profile->vehiclesModel));

    StepSeconds(0.1);
    profile->vehiclesModel->activeVehicle.SetValue(8);
    controller->SaveCommand().Execute();
    StepSeconds(0.2);
    profile->vehiclesModel->activeVehicle.SetValue(9);
    controller->SaveCommand().Execute();
    EXPECT_EQ(Saves(), 1u);
    EXPECT_TRUE(controller->HasPendingSave());

    StepSeconds(0.25);
    EXPECT_EQ(Saves(), 2u);
    EXPECT_NE(OnDisk("VEHICLE_DATA").find(R"("activeVehicle":{"Value":9,)"), std::string::npos);
    StepSeconds(2.0);
    EXPECT_EQ(Saves(), 2u);
}

TEST_F(GameDataControllerTest, TheWindowRunsOnRealTimeWhileTheGameClockIsStopped) {
    Build();
    // At this scale the 0.6 seconds below are 0.000006 seconds of game time, so a window measured
    // on the game clock would still be open.
    platform::Application::SetTimeScale(0.00001f);
    controller->SaveCommand().Execute();
    controller->SaveCommand().Execute();
    StepSeconds(0.6);
    EXPECT_EQ(Saves(), 2u);
}

TEST_F(GameDataControllerTest, PauseQuitAndDisposeMakeThePendingWriteAndWaitForTheDisk) {
    for (const char* occasion : {"pause", "quit", "dispose"}) {
        SCOPED_TRACE(occasion);
        log.Clear();
        Build();
        // The first request writes at once and opens the window, so the second stays pending until
        // the occasion forces it out.
        controller->SaveCommand().Execute();
        profile->OfflineRewardModel->level.SetValue(6);
        controller->SaveCommand().Execute();
        if (std::string_view(occasion) == "pause") platform::Application::NotifyPause(true);
        if (std::string_view(occasion) == "quit") platform::Application::NotifyQuit();
        if (std::string_view(occasion) == "dispose") controller->Dispose();
        // Reported is used because Saves would flush the store itself and hide a notice that
        // returned too early.
        EXPECT_EQ(Reported(), 2u) << "both writes are on the disk when the notice returns";
        EXPECT_NE(OnDisk("PLAYER_IDLE_UPGRADE_DATA").find(R"("level":{"Value":6,)"), std::string::npos);
        StepSeconds(1.0);
        EXPECT_EQ(Saves(), 2u);
        controller.reset();
        if (std::string_view(occasion) == "pause") platform::Application::NotifyPause(false);
    }
}

TEST_F(GameDataControllerTest, AfterDisposeTheCommandsDoNothing) {
    Build();
    controller->Dispose();
    controller->SaveCommand().Execute();
    controller->ReloadCommand().Execute();
    StepSeconds(1.0);
    EXPECT_EQ(Saves(), 0u);
    EXPECT_EQ(OnDisk("QUEST_DATA"), "<absent>");
}

TEST_F(GameDataControllerTest, AFailedWriteIsAnErrorNotProgressSaved) {
    Build();
    store->SetRenameFunction(
        [](const std::filesystem::path&, const std::filesystem::path&, std::string& error) {
            error = "disk full";
            return false;
        });
    controller->SaveCommand().Execute();
    EXPECT_EQ(Saves(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PROGRESS NOT SAVED"));
}

TEST_F(GameDataControllerTest, ReloadReplacesRecordsAndIsThrottledOnItsOwn) {
    Build();
    controller->SaveCommand().Execute();
    store->SetString("USER_RESOURCE", R"({"resources":[{"type":5,"count":42}]})");
    const auto before = profile->resourcesModel;
    // A save was made just before, yet the reload goes through at once; the second reload, with no
    // time passed, is ignored and the record object stays the same.
    controller->ReloadCommand().Execute();
    ASSERT_NE(profile->resourcesModel, before);
    ASSERT_EQ(profile->resourcesModel->resources.size(), 1u);
    EXPECT_EQ(profile->resourcesModel->resources[0]->count, 42);

    const auto reloaded = profile->resourcesModel;
    controller->ReloadCommand().Execute();
    EXPECT_EQ(profile->resourcesModel, reloaded);
}

TEST_F(GameDataControllerTest, CompletingTheFirstSessionSavesThePlayerRecord) {
    Build();
    auto info = std::make_shared<GameInfoController>(profile->playerModel->gameInfo, controller);
    EXPECT_TRUE(info->IsFirstSession().Value());
    std::vector<bool> seen;
    auto subscription = info->IsFirstSession().Subscribe([&](bool v) { seen.push_back(v); });

    info->CompleteFirstSession();
    // Subscribing delivers the current value first, so true is seen before the change to false.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_NE(OnDisk("PLAYER_DATA").find(R"("gameInfo":{"isFirstSession":false})"), std::string::npos);
    subscription->Dispose();
}

} // namespace
} // namespace rr::game
