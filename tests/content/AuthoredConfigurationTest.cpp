/*
 * Loads the game's authored configuration the way a player's build does and checks that its
 * numbers and references fit together. The fixture registers the content, loads the profile and
 * gives short access to the level map, the vehicles and the rewards. The tests then walk the
 * episodes, the endless pools, the shop, the upgrade costs and the rewards, and finally the shared
 * globals. Many expectations are relations, such as rising prices, so values can be tuned as long
 * as the relations hold.
 */
#include "content/GameContent.h"
#include "content/GameScenes.h"
#include "content/LevelScenes.h"
#include "game/config/GameConfiguration.h"
#include "game/config/ProfileConfiguration.h"
#include "game/levels/LevelsMapConfiguration.h"
#include "game/rewards/LevelsRewardsConfiguration.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/core/Application.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/math/Random.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using game::ResourceType;
using game::VehicleItemType;
using platform::LogLevel;

// Each part is also cast to a resource type below, so a part's value must equal that of the
// resource its upgrades use.
constexpr VehicleItemType kParts[] = {VehicleItemType::Engine, VehicleItemType::Body, VehicleItemType::Weapon,
                                      VehicleItemType::Wheels};

// The authored configuration as a player's build loads it (the release profile).
class AuthoredConfigurationTest : public test::EngineFixture {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests may use
    // configuration and profile without checking them again.
    void SetUp() override {
        EngineFixture::SetUp();
        // Registration comes first because the load below looks the configuration up by its path.
        GameContent::Register();
        // Set before Load(), as the profile chosen there depends on it.
        platform::Application::SetEditor(false);
        // Works on an instance, so the loaded asset itself stays untouched.
        configuration = platform::Instantiate(
            platform::Resources::Load<game::GameConfiguration>("Config/GameConfiguration"));
        ASSERT_TRUE(configuration);
        profile = configuration->Load();
        ASSERT_TRUE(profile);
    }
    // These accessors dereference the profile's pointers and are valid only once SetUp has
    // succeeded.
    const game::LevelsMapConfiguration& Map() const { return *profile->levelsMap; }
    const game::VehiclesMapConfiguration& Vehicles() const { return *profile->vehiclesMap; }
    const game::LevelsRewardsConfiguration& Rewards() const { return *profile->levelRewards; }

    std::shared_ptr<game::GameConfiguration> configuration;
    std::shared_ptr<game::ProfileConfiguration> profile;
};

TEST_F(AuthoredConfigurationTest, EveryAssetLoadsWithoutComplaint) {
    ASSERT_TRUE(profile->levelsMap && profile->vehiclesMap && profile->levelRewards &&
                profile->adsConfiguration && profile->adsUpgrades && profile->idleUpgrades);
    ASSERT_TRUE(Map().randomPoolConfig);
    EXPECT_TRUE(profile->EnableRemoteConfig());
    // Warnings count here as well, so an asset that loads with a mere complaint still fails.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(AuthoredConfigurationTest, ThreeEpisodesOfFiveLevelsEachWithItsScene) {
    const auto& episodes = Map().Episodes();
    ASSERT_EQ(episodes.size(), 3u);
    // Episodes and levels are counted from 1 like their ids, hence the minus one at each index.
    for (std::int32_t e = 1; e <= 3; ++e) {
        const auto& episode = episodes[static_cast<std::size_t>(e - 1)];
        SCOPED_TRACE(episode.EpisodeInfo().Title());
        EXPECT_EQ(episode.Id(), e);
        EXPECT_FALSE(episode.EpisodeInfo().IsForceLocked());
        const auto& levels = episode.EpisodeInfo().Levels();
        ASSERT_EQ(levels.size(), 5u);
        for (std::int32_t n = 1; n <= 5; ++n) {
            const auto& level = levels[static_cast<std::size_t>(n - 1)];
            // Ids run on across episodes while n restarts: the third level of episode 2 has id 1 *
            // 5 + 3 = 8.
            const std::int32_t id = (e - 1) * 5 + n;
            EXPECT_EQ(level.Id(), id);
            EXPECT_EQ(level.EpisodeId(), e);
            EXPECT_EQ(level.Scene(), LevelScenes::SceneName(id));
            // A level whose scene isn't registered couldn't be loaded, so each name is looked up
            // and not just compared.
            EXPECT_TRUE(platform::SceneManager::IsRegistered(level.Scene())) << level.Scene();
            EXPECT_FALSE(level.forceLock);
        }
    }
    // The loop takes its expected names from SceneName itself, so two of them are written out here
    // to fix the three-digit form.
    EXPECT_EQ(LevelScenes::SceneName(1), "Level_001");
    EXPECT_EQ(LevelScenes::SceneName(15), "Level_015");
    EXPECT_EQ(platform::SceneManager::NameOfBuildIndex(0), GameScenes::kMainScene);
}

TEST_F(AuthoredConfigurationTest, TwoPoolsOfEndlessLevelsWhoseVariantsAreScenes) {
    const auto& pools = *Map().randomPoolConfig;
    ASSERT_EQ(pools.mainPool.size(), 2u);
    for (const auto& pool : pools.mainPool) {
        ASSERT_FALSE(pool.levels.empty());
        for (const auto& level : pool.levels) {
            // Endless levels have no place in an episode, and all of them share the id -1.
            EXPECT_EQ(level.Id(), -1);
            EXPECT_EQ(level.Title(), "RandomLevel");
            EXPECT_TRUE(platform::SceneManager::IsRegistered(level.Scene())) << level.Scene();
            ASSERT_EQ(level.Scenes().size(), 2u) << "one variant per level group";
            for (const auto& variant : level.Scenes())
                EXPECT_TRUE(platform::SceneManager::IsRegistered(variant)) << variant;
        }
    }
    // Collects the pools that the rules refer to, so that a pool no rule ever picks is noticed.
    std::vector<std::int32_t> used;
    for (const auto& rule : pools.poolRules) {
        // A pool id must name one of the two pools checked above, so only 0 and 1 are allowed.
        EXPECT_GE(rule.poolId, 0);
        EXPECT_LT(rule.poolId, 2);
        EXPECT_EQ(rule.avaliablePools, 2);
        used.push_back(rule.poolId);
    }
    EXPECT_NE(std::find(used.begin(), used.end(), 0), used.end());
    EXPECT_NE(std::find(used.begin(), used.end(), 1), used.end());
    // Drawing after the authored levels always finds a level.
    auto map = platform::Instantiate(profile->levelsMap);
    // The fixed seed makes the draws repeatable, and the generator is set on an instance so that
    // the profile's own map keeps its state.
    map->SetRandom(std::make_shared<platform::Random>(3));
    // Three episodes of five levels make 15, the first count at which no authored level is left.
    for (std::int32_t completed = 15; completed < 30; ++completed) {
        const auto* level = map->GetRandomLevel(completed);
        ASSERT_TRUE(level) << completed;
        EXPECT_TRUE(platform::SceneManager::IsRegistered(level->Scene()));
    }
}

// The shop: the first vehicle is the new player's, the second is for sale, the third is locked.
TEST_F(AuthoredConfigurationTest, ThreeVehiclesAndWhoOwnsThem) {
    const auto& vehicles = Vehicles().Vehicles();
    ASSERT_EQ(vehicles.size(), 3u);
    // The profile describes a new player, who owns exactly one vehicle and has it active.
    const auto& owned = profile->Profile()->vehiclesModel;
    ASSERT_EQ(owned->vehicles.size(), 1u);
    EXPECT_EQ(owned->vehicles.front()->id, vehicles[0]->Id());
    EXPECT_EQ(owned->activeVehicle.Value(), vehicles[0]->Id());
    EXPECT_FALSE(vehicles[1]->IsLocked());
    EXPECT_TRUE(vehicles[2]->IsLocked());

    float previousHealth = 0.0f;
    // Starts below zero so that a first vehicle costing 0 still counts as dearer than the one
    // before.
    std::int32_t previousPrice = -1;
    for (const auto& vehicle : vehicles) {
        SCOPED_TRACE(vehicle->VehicleName());
        const auto parameters = vehicle->Parameters();
        ASSERT_TRUE(parameters);
        EXPECT_FALSE(parameters->title.empty());
        // Each vehicle in the shop is sturdier and dearer than the one before.
        EXPECT_GT(parameters->health, previousHealth);
        EXPECT_GT(parameters->carPrice, previousPrice);
        previousHealth = parameters->health;
        previousPrice = parameters->carPrice;
        // Adds up all gold entries, so a price split over several entries is still compared as a
        // whole.
        std::int32_t gold = 0;
        for (const auto& price : parameters->Price)
            if (price.Type == ResourceType::Gold) gold += price.Count;
        EXPECT_EQ(gold, parameters->carPrice) << "the card shows what buying takes";
        // The level spawns the vehicle from its own template, not from a fallback.
        const auto view = vehicle->VehicleView();
        ASSERT_TRUE(view);
        // The tag tells the player's vehicle from other objects, so a template without it would
        // not count as the player.
        EXPECT_TRUE(view->CompareTag("Player"));
    }
}

TEST_F(AuthoredConfigurationTest, FourPartsOfFiveLevelsOfThreeStepsAtRisingCosts) {
    // Runs on across all vehicles. With 4 parts, 4 levels that take steps and 3 steps each, a
    // vehicle has 48 steps, so the milestones are 0, 48 and 96.
    std::int32_t stepsBefore = 0;
    for (const auto& vehicle : Vehicles().Vehicles()) {
        SCOPED_TRACE(vehicle->VehicleName());
        const auto table = vehicle->UpgradesData();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->LevelsCount(), 4);
        EXPECT_EQ(table->WheelsUpgradeSettings().size(), 5u);
        // A vehicle's milestone is the number of steps of the vehicles before it.
        EXPECT_EQ(vehicle->UnlockAtLevel(), stepsBefore);
        for (const auto part : kParts) {
            SCOPED_TRACE(std::string(game::ToString(part)));
            const auto* item = table->GetUpgrade(part);
            ASSERT_TRUE(item);
            ASSERT_EQ(item->Levels().size(), 5u);
            // Reset for each part but not for each level, so the first step of a level must cost
            // more gold than the last step of the level before.
            std::int32_t previousGold = 0;
            std::int32_t previousParts = 0;
            for (std::int32_t level = 0; level < 5; ++level) {
                const auto& data = item->Levels()[static_cast<std::size_t>(level)];
                // The top level takes no step.
                ASSERT_EQ(data.ProgressLimit(), level < 4 ? 3 : 0);
                // Added only after this vehicle's milestone was compared, since its own steps
                // count towards the next vehicle.
                stepsBefore += data.ProgressLimit();
                for (std::int32_t step = 0; step < data.ProgressLimit(); ++step) {
                    const auto cost = data.GetStepUpgradeCost(step);
                    ASSERT_TRUE(cost);
                    // Entries of the same type are summed, so the checks look at the full cost of
                    // a step.
                    std::map<ResourceType, std::int32_t> byType;
                    for (const auto& entry : *cost) {
                        EXPECT_FALSE(entry.Increase);
                        byType[entry.Type] += entry.Count;
                    }
                    // Each count() is 0 or 1, so a third resource makes the map larger than their
                    // sum: gold, the part's own and one more give 3 against 2. This has to come
                    // before the lookups below, as operator[] inserts missing keys.
                    EXPECT_EQ(byType.size(), byType.count(ResourceType::Gold) +
                                                 byType.count(static_cast<ResourceType>(part)))
                        << "a step costs gold and the part's own resource only";
                    EXPECT_GT(byType[ResourceType::Gold], previousGold);
                    const std::int32_t parts = byType[static_cast<ResourceType>(part)];
                    // Gold must rise with every step, whereas the amount of parts may stay the
                    // same from one step to the next.
                    EXPECT_GE(parts, previousParts);
                    previousGold = byType[ResourceType::Gold];
                    previousParts = parts;
                }
                // The lowest level has nothing before it to compare with; every higher one must
                // have a stronger influence.
                if (level > 0) {
                    EXPECT_GT(data.InfluenceValue(),
                              item->Levels()[static_cast<std::size_t>(level - 1)].InfluenceValue());
                }
            }
        }
    }
}

// A player who kills few zombies and saves few survivors can still take a first step after one or
// two levels, whatever the rolls.
TEST_F(AuthoredConfigurationTest, AFirstUpgradeIsAffordableAfterTheFirstLevelOrTwo) {
    // The first vehicle is the one a new player owns, so its upgrades are the first within reach.
    const auto table = Vehicles().Vehicles().front()->UpgradesData();
    ASSERT_TRUE(table);
    constexpr std::int32_t kZombies = 15;
    constexpr std::int32_t kSurvivors = 2;
    // Forty seeds stand in for the rolls; each must lead to an affordable step on its own.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Random random(seed);
        // Carried from the first level to the second without spending, so the second check sees
        // the rewards of both.
        std::map<ResourceType, std::int64_t> held;
        bool affordable = false;
        for (std::int32_t completed = 0; completed < 2 && !affordable; ++completed) {
            // The cast drops the fraction: at a rate of 0.5, 15 zombies would give 7 gold and not
            // 7.5.
            held[ResourceType::Gold] += static_cast<std::int32_t>(Rewards().GoldPerZombie() * kZombies);
            for (const auto& [type, amount] : Rewards().GetLevelRewards(completed, random))
                held[type] += amount;
            for (int s = 0; s < kSurvivors; ++s)
                for (const auto& [type, amount] : Rewards().GetSurvivorRewards(completed, random))
                    held[type] += amount;
            for (const auto part : kParts) {
                // Takes the first step of the lowest level, where each part's costs begin.
                const auto cost = table->GetUpgradeLevel(part, 0)->GetStepUpgradeCost(0);
                ASSERT_TRUE(cost);
                // One part whose entries are all covered is enough. Looking up a resource that was
                // never earned gives 0, so it counts as not held.
                affordable = affordable || std::all_of(cost->begin(), cost->end(), [&](const auto& entry) {
                                 return held[entry.Type] >= entry.Count;
                             });
            }
        }
        EXPECT_TRUE(affordable) << "seed " << seed;
    }
    // And not before the first level: a new player starts without gold.
    EXPECT_EQ(profile->Profile()->resourcesModel->GetResource(ResourceType::Gold).Count, 0);
}

TEST_F(AuthoredConfigurationTest, RewardsAndTargetsGrowAlongTheLevels) {
    std::int32_t previousTarget = 0;
    // The counts are those at the start of each episode, plus 15 for the first endless level.
    for (const std::int32_t completed : {0, 5, 10, 15}) {
        const auto target = Rewards().GetLevelGoldTarget(completed);
        EXPECT_GT(target, previousTarget) << completed;
        previousTarget = target;
        // A new generator with the same seed for every count, so the results don't depend on the
        // draws made for earlier counts.
        platform::Random random(9);
        // Only the target has to grow from count to count; the rewards just have to contain some
        // gold.
        EXPECT_GT(Rewards().GetLevelRewards(completed, random)[ResourceType::Gold], 0) << completed;
        EXPECT_GT(Rewards().GetSurvivorRewards(completed, random)[ResourceType::Gold], 0) << completed;
    }
    // The last level of each episode is a boss level.
    EXPECT_EQ(Rewards().BossLevels(), (std::vector<std::int32_t>{5, 10, 15}));
    EXPECT_GT(Rewards().GoldPerZombie(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AuthoredConfigurationTest, TheSharedGlobalsHaveTheKindsTheGameWrites) {
    // The globals exist only once they are declared, so this comes before the lookups.
    GameScenes::DeclareGlobals();
    using platform::fsm::GlobalVariables;
    // Each name is looked up by its kind, so a variable declared with the right name but as
    // another kind fails too.
    for (const char* name :
         {"QD_LEVEL/LEVEL_NUMBER", "GAME/PLAYER_UPGRADE_NEXT_POINT_LEVEL",
          "GAME/PLAYER_UPGRADE_PREV_POINT_LEVEL", "GAME/PLAYER_UPGRADE_LEVEL", "GAMEPLAY/PLAYER_HEALTH",
          "GAMEPLAY/PLAYER_MAX_HEALTH", "QD_LEVEL/PEOPLES_SAVED", "QD_LEVEL/ZOMBIES_COUNTER",
          "QD_LEVEL/PEOPLES_COUNTER", "QD_LEVEL/GOLD_PREDICTED", "QD_LEVEL/GOLD_NEED_TO_COLLECT"})
        EXPECT_TRUE(GlobalVariables::HasInt(name)) << name;
    for (const char* name : {"QD_LEVEL/IS_UNLIMITED_LEVEL", "QD_LEVEL/LEVEL_LOADED_FLAG"})
        EXPECT_TRUE(GlobalVariables::HasBool(name)) << name;
    EXPECT_TRUE(GlobalVariables::HasString("NEXT LEVEL NAME"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
} // namespace rr::content
