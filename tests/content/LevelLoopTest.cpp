/*
 * Runs the whole loop from boot through a level to the menu with the autopilot driving, and counts
 * what passes over the message bus on the way. The fixture subscribes to completion, failure,
 * revival and interstitial messages before the game boots, and the tests compare those records
 * with the progress counter, the gold balance and the loaded scenes. Three endings are covered: a
 * plain finish that is saved, a finish with a doubled reward, and a vehicle that dies, is revived
 * and dies again.
 */
#include "app/Autopilot.h"
#include "app/LevelRewardsReport.h"
#include "game/ads/AdsMessages.h"
#include "game/messages/GameMessages.h"
#include "game/progress/IProgressController.h"
#include "game/resources/IGameResourceController.h"
#include "gameplay/health/HealthDealers.h"
#include "gameplay/level/LevelMessages.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/ads/AdsMediation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/rx/MessageBroker.h"
#include "tests/content/GameBootFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using Scenes = std::vector<std::string>;

// The level played from the first boot to the menu, with the app's autopilot at the controls.
class LevelLoopTest : public GameBootFixture {
protected:
    void SetUp() override {
        GameBootFixture::SetUp();
        auto& bus = platform::rx::MessageBroker::Default();
        // One entry per message, so the vector's size tells how often a level was completed and
        // its values whether the reward was doubled.
        subscriptions.push_back(bus.Receive<game::LevelCompleteMessage>().Subscribe(
            [this](const game::LevelCompleteMessage& m) { completions.push_back(m.doubleRewardActivated); }));
        subscriptions.push_back(bus.Receive<gameplay::LevelFailedInfoMessage>().Subscribe(
            [this](const gameplay::LevelFailedInfoMessage&) { ++failureReports; }));
        subscriptions.push_back(bus.Receive<gameplay::PlayerRevivedMessage>().Subscribe(
            [this](const gameplay::PlayerRevivedMessage&) { ++revivals; }));
        subscriptions.push_back(bus.Receive<game::ShowInterstitialMessage>().Subscribe(
            [this](const game::ShowInterstitialMessage& m) { interstitials.push_back(m.Placement); }));
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are detached before the base class takes the
        // game down.
        for (auto& s : subscriptions) s->Dispose();
        GameBootFixture::TearDown();
    }
    // Steps until `done` or the limit of game time.
    bool RunUntil(const std::function<bool()>& done, double limit = 200.0) {
        // Measured in unscaled time, so a slowed or stopped time scale does not stretch the limit.
        const double end = platform::Time::unscaledTime() + limit;
        while (!done() && platform::Time::unscaledTime() < end) StepFrames(1);
        return done();
    }
    // The list must match exactly: while a level is still loaded next to the menu, this stays
    // false.
    static bool MenuOpen() { return LoadedScenes() == Scenes{"Main", "Menu"}; }
    static std::int32_t Gold() {
        return game::IGameManager::Instance()->ResourceController()->GetResource(game::ResourceType::Gold).Count;
    }
    static std::shared_ptr<game::IProgressController> Progress() {
        return game::IGameManager::Instance()->ProgressController();
    }
    static void KillVehicle() {
        auto* car = gameplay::PlayerCar::instance().Value().get();
        ASSERT_TRUE(car);
        // The vehicle is killed through its health system, with damage far above what it should
        // hold, so the game reacts as it does to a real death. The fatal assertion above leaves
        // only this helper; the calling test goes on.
        gameplay::DamageDealer().DealDamage(*car->healthSystem, 1.0e6f);
    }

    std::vector<platform::rx::DisposablePtr> subscriptions;
    std::vector<bool> completions;
    std::vector<std::string> interstitials;
    int failureReports = 0;
    int revivals = 0;
};

TEST_F(LevelLoopTest, TheFirstLevelIsPlayedToTheMenuWithItsRewardsCreditedAndSaved) {
    Boot();
    const app::Autopilot autopilot;
    // Created before the level is played, so that the rewards are credited while it exists.
    const app::LevelRewardsReport rewards;
    ASSERT_TRUE(RunUntil(MenuOpen));

    // Exactly one completion, without doubling; a second message would make the vector longer and
    // fail here.
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(State(), game::GameState::Menu);
    EXPECT_EQ(Progress()->LevelsCounter().Value(), 1);
    ASSERT_TRUE(Progress()->GetNextLevel());
    EXPECT_EQ(Progress()->GetNextLevel()->Scene(), "Level_002");
    nlohmann::ordered_json line;
    rewards.Describe(line);
    // The first level's own roll pays 100 to 150 gold; kills and rescues add to it.
    const std::int32_t gold = Gold();
    EXPECT_GE(gold, 100);
    // The whole balance has to equal the reported reward, which holds because a new player starts
    // without gold.
    EXPECT_EQ(line["rewards"]["Gold"], gold) << line.dump();

    // What the save holds is what a new process finds.
    Restart();
    Boot();
    EXPECT_EQ(State(), game::GameState::Menu);
    EXPECT_EQ(Progress()->LevelsCounter().Value(), 1);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Progress()->GetNextLevel()->Scene(), "Level_002");
}

TEST_F(LevelLoopTest, TheDoubledRewardIsPaidOnceAndCompletesTheLevelOnce) {
    // The device's network stand-in: the rewarded video is available and watched.
    platform::AdsMediation::InstallAgent();
    Boot();
    // The argument makes the autopilot take the doubled reward, as the completion flag checked
    // below confirms.
    const app::Autopilot autopilot(true);
    const app::LevelRewardsReport rewards;
    std::int32_t goldAtFinish = -1;
    ASSERT_TRUE(RunUntil([&] {
        // Runs every frame, but the -1 guard keeps the first reading only: the balance when the
        // completion screen appears, before the reward is paid.
        if (goldAtFinish < 0 && platform::GameObject::Find("LevelScreens/Complete")) goldAtFinish = Gold();
        return MenuOpen();
    }));

    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(Progress()->LevelsCounter().Value(), 1);
    // A doubled reward asks for no interstitial.
    EXPECT_TRUE(interstitials.empty());
    nlohmann::ordered_json line;
    rewards.Describe(line);
    const auto credited = line["rewards"]["Gold"].get<std::int32_t>();
    // Subtracting the balance at the finish isolates the payment. With 40 gold at the finish and
    // 260 in the menu, 220 must be reported; a second payment would break the equality. The floor
    // of 200 is twice the first level's lowest roll of 100.
    EXPECT_EQ(Gold() - goldAtFinish, credited);
    // Every group is flagged for doubling: all of it came twice, so the gold is even.
    EXPECT_GE(credited, 200);
    EXPECT_EQ(credited % 2, 0) << line.dump();
}

TEST_F(LevelLoopTest, AVehicleRevivedOnceAndDeadAgainGoesBackToTheMenuWithOneFailureReport) {
    platform::AdsMediation::InstallAgent();
    Boot();
    const app::Autopilot autopilot;
    // Gives the level time to start, since KillVehicle() needs a vehicle in it.
    StepSeconds(2.0);
    KillVehicle();
    // Kept for the whole test: the same screen object is expected to show, hide after the revival
    // and show again.
    auto failed = platform::GameObject::Find("LevelScreens/Failed");
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->activeInHierarchy());
    ASSERT_TRUE(RunUntil([this] { return revivals == 1; }, 30.0));
    StepFrames(2);
    EXPECT_FALSE(failed->activeInHierarchy());
    EXPECT_EQ(gameplay::PlayerCar::instance().Value()->ReviveCounter, 1);
    EXPECT_EQ(State(), game::GameState::Gameplay);

    // Past the revival's immortality.
    StepSeconds(4.0);
    KillVehicle();
    ASSERT_TRUE(failed->activeInHierarchy());
    auto revive = platform::GameObject::Find("LevelScreens/Failed/Revive");
    // Passes when the button is hidden and also when it cannot be found; either way no second
    // revival is offered.
    EXPECT_FALSE(revive && revive->activeInHierarchy()) << "one revival per level";
    ASSERT_TRUE(RunUntil(MenuOpen, 30.0));

    EXPECT_EQ(revivals, 1);
    // Two deaths, yet a single report.
    EXPECT_EQ(failureReports, 1);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(State(), game::GameState::Menu);
    // A failed level does not move the player's progress, so the counter stays at 0.
    EXPECT_EQ(Progress()->LevelsCounter().Value(), 0);
    // The exact list also rules out a second interstitial, not just a wrong placement.
    EXPECT_EQ(interstitials, std::vector<std::string>{"DeathScreen"});
}

} // namespace
} // namespace rr::content
