#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/ads/IAdsController.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

#include <memory>

namespace rr::services {

// Connects the ads controller to the message bus: requests arrive as messages, every status leaves
// as one, and a level completed without doubling asks for an interstitial. The controller's gate
// alone decides whether it is shown.
class AdsBinder final : public framework::IBinder {
public:
    using Switch = std::shared_ptr<const platform::rx::IReadOnlyReactiveProperty<bool>>;

    explicit AdsBinder(std::shared_ptr<game::IAdsController> adsController);
    // The composition root hands over the configuration's banner and interstitial switches; the
    // binder keeps them for as long as it lives but adds no condition of its own.
    AdsBinder(std::shared_ptr<game::IAdsController> adsController, Switch isBannerEnabled,
              Switch isInterstitialEnabled);

    const Switch& IsBannerEnabled() const { return isBannerEnabled; }
    const Switch& IsInterstitialEnabled() const { return isInterstitialEnabled; }

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

    static constexpr const char* kCompleteScreenPlacement = "CompleteScreen";

private:
    std::shared_ptr<game::IAdsController> adsController;
    Switch isBannerEnabled;
    Switch isInterstitialEnabled;
};

} // namespace rr::services
