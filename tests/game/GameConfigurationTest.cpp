/*
 * Checks how a GameConfiguration chooses an authored profile, copies it for run time and keeps
 * run-time writes away from the authored assets. Load hands back the same profile object on later
 * calls, but replaces four of its parts with new copies. Those copies are made from the current
 * run-time parts, so changed values survive another load. Tests work on their own instance of the
 * configuration, so a loaded profile does not carry over from one to the next.
 */
#include "game/config/GameConfiguration.h"

#include "content/GameContent.h"
#include "platform/core/Application.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::game {
namespace {

using platform::LogLevel;

class GameConfigurationTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::GameContent::Register();
        // A fresh configuration per test: the registered one keeps its run-time copy.
        configuration =
            platform::Instantiate(platform::Resources::Load<GameConfiguration>("Config/GameConfiguration"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_TRUE(configuration);
    }
    std::shared_ptr<GameConfiguration> configuration;
};

TEST_F(GameConfigurationTest, TheAuthoredConfigurationLoadsWhole) {
    auto profile = configuration->Load();
    ASSERT_TRUE(profile);
    EXPECT_EQ(configuration->targetFrameRate, 60);
    // These stop the test before the checks below would follow a null pointer.
    ASSERT_TRUE(profile->levelsMap && profile->vehiclesMap && profile->levelRewards &&
                profile->adsConfiguration && profile->adsUpgrades && profile->idleUpgrades);
    ASSERT_FALSE(profile->levelsMap->Episodes().empty());
    EXPECT_TRUE(profile->levelsMap->randomPoolConfig);
    ASSERT_TRUE(profile->idleUpgrades->UpgradeCost());
    // The expected value stands in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(profile->idleUpgrades->UpgradeCost()->CalculateUpgradeCost(1),
              (ResourceData{false, ResourceType::Gold, 100}));
    ASSERT_FALSE(profile->vehiclesMap->Vehicles().empty());
    EXPECT_TRUE(profile->vehiclesMap->Vehicles().front()->Parameters());
    // Warnings count as well: a configuration that loads whole logs neither kind.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(GameConfigurationTest, TheDebugProfileOnlyInsideTheEditor) {
    struct Case {
        bool editor;
        bool useDebug;
        bool expectDebug;
    };
    // The debug profile needs both conditions: the flag set outside the editor still gives the
    // release profile.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "editor " << c.editor << " useDebug " << c.useDebug);
        platform::Application::SetEditor(c.editor);
        // A configuration keeps its run-time profile after Load, so each case takes a new instance
        // that has not loaded yet.
        auto fresh = platform::Instantiate(configuration);
        fresh->useDebugConfiguration = c.useDebug;
        auto profile = fresh->Load();
        ASSERT_TRUE(profile);
        // The two authored profiles are told apart by this setting: remote configuration is off in
        // the debug one and on in the release one.
        EXPECT_EQ(profile->EnableRemoteConfig(), !c.expectDebug);
        // Whichever profile was chosen, the result is a copy and not the authored object itself.
        EXPECT_NE(profile, c.expectDebug ? fresh->debugProfileData : fresh->releaseProfileData);
    }
}

TEST_F(GameConfigurationTest, EachLoadCopiesTheFourRunTimeConfigurationsOnly) {
    auto first = configuration->Load();
    // The parts are saved one by one because both loads return the same profile object. After the
    // second Load, first->levelsMap already points at the new copy, and comparing through first
    // would compare it with itself.
    const auto firstProfile = first->Profile();
    const auto firstLevels = first->levelsMap;
    const auto firstAds = first->adsConfiguration;
    const auto firstUpgrades = first->adsUpgrades;
    const auto firstIdle = first->idleUpgrades;
    auto second = configuration->Load();

    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Profile(), firstProfile);
    EXPECT_NE(second->levelsMap, firstLevels);
    EXPECT_NE(second->adsConfiguration, firstAds);
    EXPECT_NE(second->adsUpgrades, firstUpgrades);
    EXPECT_NE(second->idleUpgrades, firstIdle);
    const auto& authored = *configuration->debugProfileData;
    // These two are not copied: the run-time profile points at the authored objects, so a write to
    // them would reach the assets.
    EXPECT_EQ(second->vehiclesMap, authored.vehiclesMap);
    EXPECT_EQ(second->levelRewards, authored.levelRewards);
    // The pools stay shared by every copy of the map.
    EXPECT_EQ(second->levelsMap->randomPoolConfig, authored.levelsMap->randomPoolConfig);
    // Each call gives another copy of the map, so code that must see its own changes has to keep
    // the pointer it got.
    EXPECT_NE(configuration->LevelsMap(), configuration->LevelsMap());
}

TEST_F(GameConfigurationTest, RunTimeWritesReachTheCopiesNotTheAuthoredAssets) {
    auto profile = configuration->Load();
    profile->adsConfiguration->InterstitialDelay().SetValue(15.0f);
    profile->adsConfiguration->IsInterstitialEnabled().SetValue(false);
    profile->adsUpgrades->SetStartLevel(3);
    profile->levelsMap->SetUpGroupId(2);
    // The values written above all differ from the authored ones, such as start level 3 against 7
    // and group 2 against 0, so a write that leaked through would show here.
    const auto& authored = *configuration->debugProfileData;
    EXPECT_EQ(authored.adsConfiguration->interstitialDelay.Value(), 60.0f);
    EXPECT_TRUE(authored.adsConfiguration->isInterstitialEnabled.Value());
    EXPECT_EQ(authored.adsUpgrades->startLevel, 7);
    EXPECT_EQ(authored.levelsMap->abTestGroupId, 0);
    // A later load copies the copies, so the run-time values go along.
    auto again = configuration->Load();
    EXPECT_EQ(again->adsConfiguration->interstitialDelay.Value(), 15.0f);
    EXPECT_FALSE(again->adsConfiguration->isInterstitialEnabled.Value());
}

TEST_F(GameConfigurationTest, TheProfileCopyHasItsOwnAuthoredUserProfile) {
    auto profile = configuration->Load();
    const auto& authored = *configuration->debugProfileData;
    // The user profile is copied along with its configuration, so progress made at run time stays
    // out of the authored one.
    EXPECT_NE(profile->Profile(), authored.Profile());
    ASSERT_EQ(profile->Profile()->vehiclesModel->vehicles.size(), 1u);
    ASSERT_EQ(profile->Profile()->resourcesModel->resources.size(), 1u);
    EXPECT_EQ(profile->Profile()->resourcesModel->resources[0]->count, 5000);

    auto fresh = std::make_shared<ProfileConfiguration>();
    EXPECT_TRUE(fresh->enableRemoteConfig);
    EXPECT_EQ(fresh->Profile()->vehiclesModel->upgradeLevel.Value(), 1);
    // The records are JSON texts, set here after fresh has already built its default profile; the
    // copy made below reads them for itself.
    fresh->userProfileRecords.player = "{broken";
    fresh->userProfileRecords.idleUpgrade = R"({"level":{"Value":3,"HasValue":true}})";
    auto copy = platform::Instantiate(fresh);
    // A record that cannot be read falls back to its defaults and is logged under its key, without
    // spoiling its neighbours: the idle upgrade still loads as level 3.
    EXPECT_TRUE(copy->Profile()->playerModel->gameInfo->isFirstSession);
    EXPECT_EQ(copy->Profile()->OfflineRewardModel->level.Value(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PLAYER_DATA"));
}

TEST_F(GameConfigurationTest, AMissingProfileIsLoggedAndLoadsNothing) {
    auto empty = std::make_shared<GameConfiguration>();
    // With no profile set, both calls return null and log an error instead of failing, so callers
    // have to check the result.
    EXPECT_FALSE(empty->Load());
    EXPECT_FALSE(empty->LevelsMap());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "profile is not set"));
}

} // namespace
} // namespace rr::game
