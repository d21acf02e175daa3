#pragma once

#include "game/ads/AdsStatus.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveCommand.h"

#include <functional>
#include <string>

namespace rr::game {

// The ads service as screens, binders and the game core reach it. Status streams replay nothing:
// a subscriber sees only later changes.
class IAdsController {
public:
    virtual ~IAdsController() = default;
    virtual const platform::rx::IObservable<AdsStatusData>& AdsStatusNotification() const = 0;
    // Each read recomputes the interstitial gate.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsInterstitialAvailable() = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsRewardedAvailable() const = 0;
    virtual const platform::rx::IObservable<AdsStatus>& RewardedStatus() const = 0;
    virtual const platform::rx::IObservable<AdsStatus>& InterstitialStatus() const = 0;
    // Executed with a placement name.
    virtual platform::rx::ReactiveCommand<std::string>& ShowInterstitialCommand() = 0;
    virtual platform::rx::ReactiveCommand<std::string>& ShowRewardedCommand() = 0;
    virtual std::function<void()> RewardedClicked() const = 0;
    virtual void SetRewardedClicked(std::function<void()> callback) = 0;
    virtual std::function<void()> InterstitialClicked() const = 0;
    virtual void SetInterstitialClicked(std::function<void()> callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace rr::game
