/*
 * Holds the ads controller and wires it to the default message broker once Bind is called;
 * construction alone subscribes nothing. Five subscriptions carry messages into the controller's
 * commands and banner methods, and one carries its statuses back out. Each is tied to the lifetime
 * passed to Bind, so a second Bind on a living lifetime would handle every message twice.
 */
#include "services/ads/AdsBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/ads/AdsMessages.h"
#include "game/messages/GameMessages.h"
#include "platform/rx/MessageBroker.h"

namespace rr::services {

using framework::RxLifetimeExtension;
namespace rx = platform::rx;

// Leaves both switches null, so callers of the getters have to check before reading them.
AdsBinder::AdsBinder(std::shared_ptr<game::IAdsController> controller)
    : adsController(std::move(controller)) {}

AdsBinder::AdsBinder(std::shared_ptr<game::IAdsController> controller, Switch bannerEnabled,
                     Switch interstitialEnabled)
    : adsController(std::move(controller)),
      isBannerEnabled(std::move(bannerEnabled)),
      isInterstitialEnabled(std::move(interstitialEnabled)) {}

void AdsBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    // Without a controller nothing is bound, and ad requests on the bus get no answer from here.
    if (!adsController) return;
    auto& bus = rx::MessageBroker::Default();
    // The controller lives as long as the subscriptions: they hold it.
    const auto ads = adsController;
    RxLifetimeExtension::AddTo(
        bus.Receive<game::ShowRewardedMessage>().Subscribe(
            [ads](const game::ShowRewardedMessage& m) { ads->ShowRewardedCommand().Execute(m.Placement); }),
        lifeTime);
    RxLifetimeExtension::AddTo(
        bus.Receive<game::ShowInterstitialMessage>().Subscribe([ads](const game::ShowInterstitialMessage& m) {
            ads->ShowInterstitialCommand().Execute(m.Placement);
        }),
        lifeTime);
    RxLifetimeExtension::AddTo(bus.Receive<game::ShowBannerMessage>().Subscribe([ads] { ads->ShowBanner(); }),
                               lifeTime);
    RxLifetimeExtension::AddTo(bus.Receive<game::HideBannerMessage>().Subscribe([ads] { ads->HideBanner(); }),
                               lifeTime);
    // Only the type and the status go out; the placement in the status data is left behind.
    RxLifetimeExtension::AddTo(ads->AdsStatusNotification().Subscribe([](const game::AdsStatusData& status) {
        rx::MessageBroker::Default().Publish(game::AdsStatusMessage{status.Type, status.Status});
    }),
                               lifeTime);
    // Uses the same command as an explicit request, so the controller's gate can still drop it.
    RxLifetimeExtension::AddTo(
        bus.Receive<game::LevelCompleteMessage>()
            .Where([](const game::LevelCompleteMessage& m) { return !m.doubleRewardActivated; })
            .Subscribe([ads] { ads->ShowInterstitialCommand().Execute(kCompleteScreenPlacement); }),
        lifeTime);
}

} // namespace rr::services
