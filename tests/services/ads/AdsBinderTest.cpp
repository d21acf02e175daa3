/*
 * Checks both directions that the binder carries: show, hide and level-complete messages on the
 * bus become requests to the controller, and the controller's statuses return to the bus as
 * messages. Both ends are recorded side by side, so a test can compare what the controller
 * reported with what the bus received. Statuses that come with a delay need a time step. The
 * binding lasts as long as the fixture's lifetime, which a test may end early.
 */
#include "services/ads/AdsBinder.h"

#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/ads/AdsMessages.h"
#include "game/messages/GameMessages.h"
#include "platform/rx/MessageBroker.h"
#include "services/ads/AdsController.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using game::AdsStatus;
using game::AdsStatusData;
using game::AdsType;
namespace rx = platform::rx;

// The binder over a real controller in the editor, where every request answers at once; the
// controller's statuses and the bus's status messages are both recorded.
class AdsBinderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        controller = std::make_shared<AdsController>(std::make_shared<game::AdsConfiguration>());
        subscriptions.push_back(controller->AdsStatusNotification().Subscribe(
            [this](const AdsStatusData& s) { statuses.push_back(s); }));
        subscriptions.push_back(rx::MessageBroker::Default().Receive<game::AdsStatusMessage>().Subscribe(
            [this](const game::AdsStatusMessage& m) { messages.push_back(m); }));
        // The binder is a temporary that is gone after this statement, so whatever it hooks up has
        // to hang on the lifetime. The status recorder above subscribes to the controller itself
        // and does not depend on the binding.
        AdsBinder(controller).Bind(lifeTime.LifeTime());
    }
    void TearDown() override {
        // Ends the binding while the controller and the engine still exist. A test may have ended
        // it already, so this can be the second call.
        lifeTime.Terminate();
        for (auto& s : subscriptions)
            s->Dispose();
        controller.reset();
        EngineFixture::TearDown();
    }

    framework::LifeTimeDefinition lifeTime;
    std::shared_ptr<AdsController> controller;
    std::vector<AdsStatusData> statuses;
    std::vector<game::AdsStatusMessage> messages;
    std::vector<rx::DisposablePtr> subscriptions;
};

TEST_F(AdsBinderTest, BusRequestsReachTheController) {
    struct Case {
        const char* name;
        std::function<void()> publish;
        AdsType type;
        AdsStatus first;
        std::optional<std::string> placement;
    };
    auto& bus = rx::MessageBroker::Default();
    const std::vector<Case> cases = {
        {"rewarded", [&] { bus.Publish(game::ShowRewardedMessage{"DeathScreen"}); }, AdsType::Rewarded,
         AdsStatus::Rewarded, "DeathScreen"},
        {"interstitial", [&] { bus.Publish(game::ShowInterstitialMessage{"DeathScreen"}); },
         AdsType::Interstitial, AdsStatus::Rewarded, "DeathScreen"},
        {"show banner", [&] { bus.Publish(game::ShowBannerMessage{}); }, AdsType::Banner, AdsStatus::Open,
         ""},
        {"hide banner", [&] { bus.Publish(game::HideBannerMessage{}); }, AdsType::Banner, AdsStatus::Closed,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        statuses.clear();
        c.publish();
        // A rewarded video closes only after a time step and this loop takes none, so no late
        // Closed from an earlier case can land at index 0. The interstitial adds its own Closed at
        // index 1 at once.
        ASSERT_FALSE(statuses.empty());
        EXPECT_EQ(statuses[0].Type, c.type);
        EXPECT_EQ(statuses[0].Status, c.first);
        EXPECT_EQ(statuses[0].Placement, c.placement);
    }
}

TEST_F(AdsBinderTest, EveryStatusBecomesExactlyOneMessage) {
    auto& bus = rx::MessageBroker::Default();
    bus.Publish(game::ShowBannerMessage{});
    bus.Publish(game::ShowInterstitialMessage{"CompleteScreen"});
    bus.Publish(game::ShowRewardedMessage{"CompleteScreen"});
    StepSeconds(2.1);
    bus.Publish(game::HideBannerMessage{});
    // Banner Open, interstitial Rewarded and Closed, rewarded Rewarded and, within the 2.1 s step,
    // Closed, then banner Closed: 1 + 2 + 2 + 1 = 6.
    ASSERT_EQ(statuses.size(), 6u);
    ASSERT_EQ(messages.size(), statuses.size());
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        EXPECT_EQ(messages[i].Type, statuses[i].Type) << i;
        EXPECT_EQ(messages[i].Status, statuses[i].Status) << i;
    }
}

TEST_F(AdsBinderTest, OnlyAnUndoubledCompletionRequestsAnInterstitial) {
    auto& bus = rx::MessageBroker::Default();
    bus.Publish(game::LevelCompleteMessage{true});
    EXPECT_TRUE(statuses.empty());
    bus.Publish(game::LevelCompleteMessage{false});
    // The simulated interstitial reports Rewarded and Closed within the same call, hence two.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].Type, AdsType::Interstitial);
    EXPECT_EQ(statuses[0].Placement, std::optional<std::string>("CompleteScreen"));
}

TEST_F(AdsBinderTest, NothingTravelsAfterTheLifetimeEnds) {
    lifeTime.Terminate();
    auto& bus = rx::MessageBroker::Default();
    bus.Publish(game::ShowRewardedMessage{"DeathScreen"});
    bus.Publish(game::LevelCompleteMessage{false});
    EXPECT_TRUE(statuses.empty());
    // The controller still reports to its own subscribers; only the road to the bus is cut, so
    // there is one status and no message.
    controller->ShowBanner();
    EXPECT_EQ(statuses.size(), 1u);
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace rr::services
