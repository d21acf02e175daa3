/*
 * Boots the whole game against the process-wide remote config service and checks how start-up and
 * the fetched values interleave. Because that service outlives a single test, the fixture resets
 * it on both sides of each test, and the tests script server values before starting the game.
 */
#include "game/IGameManager.h"
#include "game/ads/AdsConfiguration.h"
#include "game/profile/UserProfileModel.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "tests/content/GameBootFixture.h"
#include "tests/services/remote/RemoteTestSupport.h"

#include <gtest/gtest.h>

namespace rr::test {
namespace {

using platform::RemoteConfigService;

// The booted game against the process's service, scripted as the server.
class RemoteBootTest : public content::GameBootFixture {
protected:
    void SetUp() override {
        GameBootFixture::SetUp();
        service().Reset();
    }
    void TearDown() override {
        service().Reset();
        // Runs out what the service's thread and the main-thread queue still hold while the game's
        // fixture is up, so that it cannot spill into the next test.
        Settle(service());
        GameBootFixture::TearDown();
    }
    static RemoteConfigService& service() { return *RemoteConfigService::Default(); }
};

TEST_F(RemoteBootTest, BootGoesOnWhileTheFetchWaitsAndTheValuesArriveLater) {
    service().SetServerValue("start_interstitial_at_level", "3");
    service().HoldFetches(true);
    Boot();

    ASSERT_TRUE(game::IGameManager::Instance());
    EXPECT_EQ(State(), game::GameState::Gameplay);
    service().WaitForHeldFetch();
    const auto manager = game::IGameManager::Instance();
    const auto remote = manager->UserProfile()->RemoteData();
    // The fetch is still held, so the start level is the default 0 and interstitials are on; once
    // 3 arrives below, they go off.
    EXPECT_EQ(remote->InterstitialEnabledLevel().Value(), 0);
    EXPECT_TRUE(manager->AdsConfiguration()->IsInterstitialEnabled().Value());

    service().HoldFetches(false);
    Settle(service());
    EXPECT_EQ(remote->InterstitialEnabledLevel().Value(), 3);
    EXPECT_FALSE(manager->AdsConfiguration()->IsInterstitialEnabled().Value());
}

TEST_F(RemoteBootTest, ProfileWithRemoteSwitchedOffNeverAsksTheService) {
    service().SetServerValue("quests_active", "true");
    platform::Application::SetEditor(true);
    app::StartGame();
    StepSeconds(1.0);
    Settle(service());

    ASSERT_TRUE(game::IGameManager::Instance());
    EXPECT_EQ(service().DependencyChecks(), 0);
    EXPECT_FALSE(game::IGameManager::Instance()->UserProfile()->RemoteData()->QuestsActive().Value());
}

} // namespace
} // namespace rr::test
