#pragma once

#include "framework/gamesystem/GameController.h"
#include "framework/routines/Routine.h"
#include "game/ads/AdsConfiguration.h"
#include "game/ads/IAdsController.h"
#include "platform/ads/AdsAgent.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rr::services {

// The only part of the game that talks to the ad-mediation agent. It shows rewarded videos,
// interstitials and the banner on request, keeps interstitials behind a gate (enabled, a delay
// since the last closed advertisement, the agent has one ready) and turns every agent event into
// one status stream. In the editor, and without an agent, rewarded videos and interstitials are
// simulated as watched so the game plays without advertisements. Initialised by the constructor;
// Dispose ends the bindings, unhooks the agent and stops the maintenance pass.
class AdsController final : public framework::GameController, public game::IAdsController {
public:
    // Seconds between two maintenance passes (banner refresh, interstitial preload).
    static constexpr float kMaintenancePeriod = 30.0f;
    // Seconds between the simulated reward and the simulated close.
    static constexpr float kSimulatedRewardedLength = 2.0f;
    static constexpr double kBannerDebounce = 0.1;

    // A missing configuration is logged and replaced by the defaults.
    explicit AdsController(std::shared_ptr<game::IAdsConfiguration> adsConfiguration);
    ~AdsController() override;

    const platform::rx::IObservable<game::AdsStatusData>& AdsStatusNotification() const override {
        return state->adsStatus;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsInterstitialAvailable() override;
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsRewardedAvailable() const override {
        return isRewardedAvailable;
    }
    const platform::rx::IObservable<game::AdsStatus>& RewardedStatus() const override {
        return rewardedStatus;
    }
    const platform::rx::IObservable<game::AdsStatus>& InterstitialStatus() const override {
        return interstitialStatus;
    }
    platform::rx::ReactiveCommand<std::string>& ShowInterstitialCommand() override {
        return showInterstitialCommand;
    }
    platform::rx::ReactiveCommand<std::string>& ShowRewardedCommand() override { return showRewardedCommand; }
    std::function<void()> RewardedClicked() const override { return rewardedClicked; }
    void SetRewardedClicked(std::function<void()> callback) override {
        rewardedClicked = std::move(callback);
    }
    std::function<void()> InterstitialClicked() const override { return interstitialClicked; }
    void SetInterstitialClicked(std::function<void()> callback) override {
        interstitialClicked = std::move(callback);
    }
    void ShowBanner() override;
    void HideBanner() override;

    // True shows, false hides the banner; each direction is debounced.
    platform::rx::ReactiveCommand<bool>& ShowBannerCommand() { return showBannerCommand; }
    // Recomputes the interstitial gate, logs it and stores it.
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsInterstitialReady();

private:
    // What outlives the bindings: the status stream with the placements it reports, and the delay
    // flag that the delay timers and the simulated close reach after the controller is disposed.
    struct State {
        platform::rx::Subject<game::AdsStatusData> adsStatus;
        std::optional<std::string> activeRewardedPlacement;
        std::optional<std::string> activeInterstitialPlacement;
        bool isInterstitialDelayPassed = true;

        void OnStatusChanged(game::AdsType type, game::AdsStatus status);
    };

    void BindStreams();
    void HookAgentEvents();
    void RecomputeRewardedAvailability();
    void ReloadInterstitialIfNotReady();
    void ShowRewarded(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    void StartInterstitialDelay();
    // Subscription tied to the controller's lifetime.
    void Keep(platform::rx::DisposablePtr subscription);

    static framework::Routine Maintenance(AdsController* self);
    static framework::Routine SimulatedRewardedClose(std::weak_ptr<State> state);

    std::shared_ptr<game::IAdsConfiguration> adsConfiguration;
    std::shared_ptr<State> state = std::make_shared<State>();
    platform::rx::ReactiveProperty<bool> isInterstitialReady{false};
    platform::rx::Subject<game::AdsStatus> rewardedStatus;
    platform::rx::Subject<game::AdsStatus> interstitialStatus;
    platform::rx::ReactiveProperty<bool> isRewardedAvailable{true};
    platform::rx::ReactiveCommand<bool> showBannerCommand;
    platform::rx::ReactiveCommand<std::string> showInterstitialCommand;
    platform::rx::ReactiveCommand<std::string> showRewardedCommand;
    platform::rx::ReactiveCommand<> reloadInterstitial;
    std::shared_ptr<platform::AdsAgent> agent;
    std::function<void()> rewardedClicked;
    std::function<void()> interstitialClicked;
};

} // namespace rr::services
