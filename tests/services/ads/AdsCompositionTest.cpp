#include "app/App.h"
#include "game/IGameManager.h"
#include "game/ads/AdsMessages.h"
#include "platform/ads/AdsMediation.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/rx/MessageBroker.h"
#include "tests/support/DataFolderFixture.h"

#include <gtest/gtest.h>

namespace rr::services {
namespace {

using platform::AdsAgent;

// The booted game on a device with an agent: a request on the bus reaches the agent, and the
// agent's statuses come back as messages that hold the game's time while the advertisement is open.
class AdsCompositionTest : public test::DataFolderFixture {};

TEST_F(AdsCompositionTest, BusRequestReachesTheAgentAndItsStatusesHoldGameTime) {
    platform::Application::SetEditor(false);
    const auto agent = platform::AdsMediation::InstallAgent();
    app::StartGame();
    StepSeconds(1.5); // the first interstitial loads
    ASSERT_TRUE(game::IGameManager::Instance());
    ASSERT_TRUE(game::IGameManager::Instance()->AdsController());
    EXPECT_TRUE(agent->IsInitialized());
    ASSERT_TRUE(agent->IsInterstitialReady());

    platform::rx::MessageBroker::Default().Publish(game::ShowInterstitialMessage{"DeathScreen"});
    ASSERT_EQ(agent->Count(AdsAgent::Call::ShowInterstitial), 1u);
    StepSeconds(0.1);
    EXPECT_LT(platform::Time::timeScale(), 0.001f) << "the open interstitial holds game time";
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

} // namespace
} // namespace rr::services
