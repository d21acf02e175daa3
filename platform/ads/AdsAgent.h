#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// What the mediation network reports when a load or a show goes wrong.
struct AdsError {
    std::int32_t code = 0;
    std::string description;
};
std::string ToString(const AdsError& error);

// The placement a rewarded video was shown for, with the reward the network configured for it.
struct AdsPlacement {
    std::string name;
    std::string rewardName;
    std::int32_t rewardAmount = 0;
};

// Scripted answers of the stand-in.
enum class AdsLoadOutcome { Ready, Fails, Silent };
// Watched: a rewarded video pays and closes, an interstitial closes. ClosedEarly: closed without
// reward. Fails: the show fails at once. Silent: nothing is ever reported.
enum class AdsShowOutcome { Watched, ClosedEarly, Fails, Silent };

// The headless stand-in for the ad-mediation network's platform agent. Nothing is ever displayed:
// every call is recorded for tests to read, and loads and shows answer through the events after the
// scripted real-time delays (real time, since an open advertisement freezes the game's clock).
// Events are delivered on the main thread, from the reactive library's timers. Main thread only.
class AdsAgent final : public std::enable_shared_from_this<AdsAgent> {
public:
    static constexpr std::string_view kName = "AdMediation";
    // Event names as the network's callbacks are called; the game logs them.
    static constexpr std::string_view kRewardedVideoClosed = "RewardedVideoClosedEvent";
    static constexpr std::string_view kRewardedVideoRewarded = "RewardedVideoRewardedEvent";
    static constexpr std::string_view kRewardedVideoShowFailed = "RewardedVideoShowFailedEvent";
    static constexpr std::string_view kRewardedVideoOpened = "RewardedVideoOpenedEvent";
    static constexpr std::string_view kRewardedVideoAvailabilityChanged =
        "RewardedVideoAvailabilityChangedEvent";
    static constexpr std::string_view kInterstitialClosed = "InterstitialClosedEvent";
    static constexpr std::string_view kInterstitialRewarded = "InterstitialRewardedEvent";

    enum class Call {
        Init,
        LoadInterstitial,
        ShowInterstitial,
        ShowRewardedVideo,
        LoadBanner,
        DisplayBanner,
        HideBanner
    };
    struct Record {
        Call call = Call::Init;
        std::string argument; // app key, placement or "size,position"
        std::int64_t frame = 0;
    };
    struct Script {
        AdsLoadOutcome interstitialLoad = AdsLoadOutcome::Ready;
        AdsShowOutcome interstitialShow = AdsShowOutcome::Watched;
        AdsShowOutcome rewardedShow = AdsShowOutcome::Watched;
        double loadSeconds = 1.0;
        // From opened to closed.
        double showSeconds = 2.0;
        AdsError error{509, "No ads to show"};
    };

    // Most recent calls kept; older ones are dropped so a long run does not grow without bound.
    static constexpr std::size_t kRecordLimit = 256;

    AdsAgent() = default;
    AdsAgent(const AdsAgent&) = delete;
    AdsAgent& operator=(const AdsAgent&) = delete;

    void Init(const std::string& appKey);
    bool IsInitialized() const { return initialized_; }
    const std::string& AppKey() const { return appKey_; }

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady_; }
    // Consumes the loaded interstitial; without one the show fails.
    void ShowInterstitial(const std::string& placement);

    bool IsRewardedVideoAvailable() const { return rewardedAvailable_; }
    void ShowRewardedVideo(const std::string& placement);

    void LoadBanner(const std::string& size, std::int32_t position);
    void DisplayBanner();
    void HideBanner();
    bool IsBannerShown() const { return bannerShown_; }

    const rx::IObservable<rx::Unit>& RewardedVideoClosed() const { return rewardedClosed_; }
    const rx::IObservable<AdsPlacement>& RewardedVideoRewarded() const { return rewardedRewarded_; }
    const rx::IObservable<AdsError>& RewardedVideoShowFailed() const { return rewardedShowFailed_; }
    const rx::IObservable<rx::Unit>& RewardedVideoOpened() const { return rewardedOpened_; }
    const rx::IObservable<bool>& RewardedVideoAvailabilityChanged() const { return rewardedAvailability_; }
    const rx::IObservable<AdsPlacement>& RewardedVideoClicked() const { return rewardedClicked_; }
    const rx::IObservable<rx::Unit>& InterstitialClosed() const { return interstitialClosed_; }
    const rx::IObservable<rx::Unit>& InterstitialRewarded() const { return interstitialRewarded_; }
    const rx::IObservable<AdsError>& InterstitialLoadFailed() const { return interstitialLoadFailed_; }
    const rx::IObservable<AdsError>& InterstitialShowFailed() const { return interstitialShowFailed_; }
    const rx::IObservable<rx::Unit>& InterstitialOpened() const { return interstitialOpened_; }
    const rx::IObservable<rx::Unit>& InterstitialReady() const { return interstitialReadyEvent_; }
    const rx::IObservable<rx::Unit>& InterstitialClicked() const { return interstitialClicked_; }

    // Scripting.
    Script& script() { return script_; }
    // Reports the change through the availability event when the value changes.
    void SetRewardedVideoAvailable(bool available);
    // Makes an interstitial ready at once, reporting it ready.
    void MakeInterstitialReady();
    void ClickRewardedVideo();
    void ClickInterstitial();

    const std::vector<Record>& Recorded() const { return records_; }
    std::size_t Count(Call call) const;
    void ClearRecord() { records_.clear(); }

private:
    void RecordCall(Call call, std::string argument);
    // Runs `action` on this agent after `seconds` of real time, unless the agent is gone by then.
    template <class Action>
    void After(double seconds, Action action);

    bool initialized_ = false;
    std::string appKey_;
    bool interstitialReady_ = false;
    bool rewardedAvailable_ = true;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    Script script_;
    std::vector<Record> records_;

    rx::Subject<rx::Unit> rewardedClosed_;
    rx::Subject<AdsPlacement> rewardedRewarded_;
    rx::Subject<AdsError> rewardedShowFailed_;
    rx::Subject<rx::Unit> rewardedOpened_;
    rx::Subject<bool> rewardedAvailability_;
    rx::Subject<AdsPlacement> rewardedClicked_;
    rx::Subject<rx::Unit> interstitialClosed_;
    rx::Subject<rx::Unit> interstitialRewarded_;
    rx::Subject<AdsError> interstitialLoadFailed_;
    rx::Subject<AdsError> interstitialShowFailed_;
    rx::Subject<rx::Unit> interstitialOpened_;
    rx::Subject<rx::Unit> interstitialReadyEvent_;
    rx::Subject<rx::Unit> interstitialClicked_;
};

} // namespace rr::platform
