/*
 * Boots the game through GameBootController with the authored content and a default store in a
 * temporary folder, then checks the GameManager that results. Control runs from the boot into the
 * manager, which builds the services, loads the stored records into the profile and becomes
 * visible through Instance only at the end. After that the tests work through the services and the
 * message broker and watch states, save requests and the log. Content and data folder have to be
 * set before the boot.
 */
#include "game/root/GameManager.h"

#include "content/GameContent.h"
#include "game/messages/GameMessages.h"
#include "game/progress/IProgressController.h"
#include "game/root/GameBootController.h"
#include "game/state/IGameStateController.h"
#include "game/vehicles/IVehiclesController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"
#include "platform/rx/MessageBroker.h"
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace rr::game {
namespace {

using platform::LogLevel;

class GameManagerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("rr_game_boot_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetPath(folder);
        // Has to follow SetPath, so that the default store used from here on belongs to this
        // test's folder and not to an earlier one.
        platform::PreferencesStore::ResetDefault();
        content::GameContent::Register();
    }
    void TearDown() override {
        // The engine goes down first because the booted manager saves into the default store; the
        // folder goes last because that store's file is in it.
        EngineFixture::TearDown();
        platform::PreferencesStore::ResetDefault();
        std::filesystem::remove_all(folder);
    }
    static platform::PreferencesStore& Store() { return platform::PreferencesStore::Default(); }
    // Needs a booted manager, since it dereferences Instance; the reference cast throws if the
    // instance is of another type.
    static GameManager& Manager() { return dynamic_cast<GameManager&>(*GameManager::Instance()); }

    std::filesystem::path folder;
};

TEST_F(GameManagerTest, BootBuildsTheServicesAndPublishesTheManagerLast) {
    EXPECT_FALSE(GameManager::Instance());
    GameBootController::GameBoot();

    ASSERT_TRUE(GameManager::Instance());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "GameBoot"));
    auto& manager = Manager();
    EXPECT_EQ(manager.gameObject().scene(), platform::SceneManager::DontDestroyOnLoadScene());
    ASSERT_TRUE(manager.DataController());
    // Repeated calls have to hand out the same object, so that callers share one state.
    EXPECT_EQ(manager.DataController(), manager.DataController());
    EXPECT_EQ(manager.UserProfile(), manager.UserProfile());
    EXPECT_EQ(manager.LevelsMap(), manager.LevelsMap());
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);

    // A new install: the first episode of the levels map is unlocked in the profile the root hands out.
    auto levels = manager.UserProfile()->LevelsData();
    EXPECT_EQ(levels->ActiveEpisode().Value(), manager.LevelsMap()->Episodes().front().Id());
    manager.DataController()->SaveCommand().Execute();
    EXPECT_TRUE(Store().HasKey("LEVELS_HISTORY"));
}

TEST_F(GameManagerTest, ACorruptLevelHistoryStillBootsWithDefaultsAndTheTextKept) {
    const std::string bad = "{\"completeLevelsCounter\":";
    Store().SetString("LEVELS_HISTORY", bad);
    Store().SetString("VEHICLE_DATA", R"({"activeVehicle":{"Value":1,"HasValue":true}})");
    ASSERT_TRUE(Store().Save());
    // Drops the store after saving, so the boot has to read both records back from the file as a
    // new process would.
    platform::PreferencesStore::ResetDefault();

    // Starts as true so that the test also fails if the expected log line never comes.
    bool publishedWhileBuilding = true;
    // The sink is swapped out only to get hold of the current one, to which the new sink forwards
    // each line; otherwise the fixture's log would miss the boot.
    auto previous = platform::Log::SetSink(nullptr);
    platform::Log::SetSink([&](LogLevel level, std::string_view line) {
        if (line.find("cannot be read") != std::string_view::npos)
            publishedWhileBuilding = static_cast<bool>(GameManager::Instance());
        previous(level, line);
    });
    GameBootController::GameBoot();
    // The sink refers to locals of this test, so it has to be gone before they are.
    platform::Log::SetSink(previous);

    ASSERT_TRUE(GameManager::Instance());
    EXPECT_FALSE(publishedWhileBuilding);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"LEVELS_HISTORY\" cannot be read"));
    EXPECT_EQ(Store().GetString("LEVELS_HISTORY_CORRUPT"), bad);
    auto profile = Manager().UserProfile();
    EXPECT_EQ(profile->LevelsData()->CompleteLevelsCount().Value(), 0);
    EXPECT_EQ(profile->VehiclesData()->ActiveVehicle().Value(), 1);
}

TEST_F(GameManagerTest, TheBuiltServicesAreHandedOutAndALevelCompletesBeforeTheMenuState) {
    GameBootController::GameBoot();
    auto& manager = Manager();
    ASSERT_TRUE(manager.ProgressController());
    ASSERT_TRUE(manager.GameStateController());
    EXPECT_TRUE(manager.ResourceController());
    EXPECT_TRUE(manager.SceneController());
    EXPECT_TRUE(manager.OfflineUpgradeController());
    ASSERT_TRUE(manager.questController);
    EXPECT_TRUE(manager.questController->GetQuestService()) << "quests are initialised while building";
    EXPECT_FALSE(manager.questController->Pools().empty()) << "the template names the authored pools";
    EXPECT_EQ(manager.ProgressController(), manager.ProgressController());

    // A first run plays at once: Initialize answers Gameplay and activates the first level.
    manager.GameStateController()->SetState(GameState::Gameplay);
    EXPECT_EQ(manager.GameStateController()->State().Value(), GameState::Gameplay);
    ASSERT_TRUE(manager.ProgressController()->ActiveLevel().Value());

    // Stays -1 if the menu state is never reached. The counter is read at the moment the state
    // changes, so 1 shows that progress handled the message before the state switched.
    int levelsWhenMenu = -1;
    auto progress = manager.ProgressController();
    auto watch = manager.GameStateController()->State().Subscribe([&](GameState state) {
        if (state == GameState::Menu) levelsWhenMenu = progress->LevelsCounter().Value();
    });
    platform::rx::MessageBroker::Default().Publish(LevelCompleteMessage{});
    watch->Dispose();
    EXPECT_EQ(manager.GameStateController()->State().Value(), GameState::Menu);
    EXPECT_EQ(levelsWhenMenu, 1) << "the level is completed before the state switch";
}

TEST_F(GameManagerTest, APartUpgradeIsPublishedAndEveryTriggerRequestsASave) {
    GameBootController::GameBoot();
    auto& manager = Manager();
    auto vehicles = manager.VehiclesController();
    ASSERT_TRUE(vehicles);
    ASSERT_TRUE(manager.AdsUpgradeController());

    int saves = 0;
    // Counts executions of the command and not writes, so requests that fall inside the save
    // window are counted too.
    auto counting = manager.DataController()->SaveCommand().Subscribe([&] { ++saves; });
    std::vector<VehicleItemUpgradeMessage> published;
    auto upgrades = platform::rx::MessageBroker::Default().Receive<VehicleItemUpgradeMessage>().Subscribe(
        [&](const VehicleItemUpgradeMessage& m) { published.push_back(m); });
    EXPECT_TRUE(published.empty()) << "the upgrade current at start-up is not published";

    VehicleUpgradeData upgrade;
    upgrade.Id = 1;
    upgrade.Upgrade.Type = VehicleItemType::Engine;
    upgrade.Upgrade.Level = 2;
    upgrade.Upgrade.Porgress = 3;
    vehicles->LastVehicleUpgrade().SetValueAndForceNotify(upgrade);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].VehicleID, 1);
    EXPECT_EQ(published[0].UpgradeType, VehicleItemType::Engine);
    // The message carries the stored level plus one, 2 becoming 3, while the step is passed on
    // unchanged.
    EXPECT_EQ(published[0].Level, 3);
    EXPECT_EQ(published[0].Step, 3);
    EXPECT_EQ(saves, 1);

    // Adding one makes sure the value differs from the current one, whatever vehicle was active.
    vehicles->ActiveVehicle().SetValue(vehicles->ActiveVehicle().Value() + 1);
    EXPECT_EQ(saves, 2);
    platform::rx::MessageBroker::Default().Publish(LevelCompleteMessage{});
    EXPECT_EQ(saves, 3) << "no level was active, so only the message itself asks";
    counting->Dispose();
    upgrades->Dispose();
}

TEST_F(GameManagerTest, ASecondManagerDestroysItselfAndLoadsNothing) {
    GameBootController::GameBoot();
    const auto first = GameManager::Instance();
    auto& manager = Manager();
    const auto levels = manager.UserProfile()->LevelsData();
    const auto data = manager.DataController();
    // If the second manager loaded anything, the 9 stored here would turn up in place of the 0
    // checked below.
    Store().SetString("LEVELS_HISTORY", R"({"completeLevelsCounter":{"Value":9,"HasValue":true}})");

    auto second = platform::Instantiate(platform::Resources::Load<platform::GameObject>("GameManager"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Destroy second GameManager"));
    // The destruction takes effect with the frame, so the reference is checked only after one has
    // run.
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(manager.UserProfile()->LevelsData(), levels);
    EXPECT_EQ(levels->CompleteLevelsCount().Value(), 0);
    EXPECT_EQ(manager.DataController(), data);

    log.Clear();
    GameBootController::GameBoot();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameBoot GameManager EXISTS"));
    EXPECT_EQ(GameManager::Instance(), first);
}

TEST_F(GameManagerTest, DestroyingTheManagerEndsItsServices) {
    GameBootController::GameBoot();
    // This handle keeps the data controller alive after its manager, so its command can still be
    // called and must do nothing.
    const auto data = Manager().DataController();
    platform::Destroy(platform::Ref<platform::GameObject>(&Manager().gameObject()));
    StepFrames(1);
    EXPECT_FALSE(GameManager::Instance());

    // Drops lines logged while the manager went down, so only the command below is judged.
    log.Clear();
    data->SaveCommand().Execute();
    EXPECT_FALSE(log.Contains("PROGRESS SAVED"));
}

} // namespace
} // namespace rr::game
