/*
 * Imitates an advertisement service by recording the requests made to it and answering them with
 * scripted events. A load or show request picks its outcome from the script, and After delivers
 * the matching event through a timer. Shows depend on state left by earlier calls: an interstitial
 * must have been made ready, and a rewarded video must be marked available. Banner calls change
 * flags and send no event.
 */
#include "platform/ads/AdsAgent.h"

#include "platform/core/Time.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace rr::platform {

std::string ToString(const AdsError& error) {
    return fmt::format("{}: {}", error.code, error.description);
}

// The agent has to be owned by a shared_ptr. Otherwise weak_from_this is empty, the lock fails and
// the action never runs.
template <class Action>
void AdsAgent::After(double seconds, Action action) {
    // The timer ends by itself after it fired; the handle is not needed.
    (void)rx::Observable::Timer(seconds, rx::TimeBase::Real)
        .Subscribe([agent = weak_from_this(), action = std::move(action)]() mutable {
            if (auto self = agent.lock()) action(*self);
        });
}

void AdsAgent::Init(const std::string& appKey) {
    RecordCall(Call::Init, appKey);
    initialized_ = true;
    appKey_ = appKey;
}

void AdsAgent::LoadInterstitial() {
    RecordCall(Call::LoadInterstitial, {});
    switch (script_.interstitialLoad) {
    case AdsLoadOutcome::Ready:
        After(script_.loadSeconds, [](AdsAgent& self) { self.MakeInterstitialReady(); });
        break;
    case AdsLoadOutcome::Fails:
        // The outcome is chosen at the time of the call, but the error is read when the timer
        // fires, so a change to the script in between shows up in the event.
        After(script_.loadSeconds,
              [](AdsAgent& self) { self.interstitialLoadFailed_.OnNext(self.script_.error); });
        break;
    case AdsLoadOutcome::Silent:
        break;
    }
}

void AdsAgent::ShowInterstitial(const std::string& placement) {
    RecordCall(Call::ShowInterstitial, placement);
    // The ready flag is taken before the outcome is looked at, so a failing or silent show uses up
    // the interstitial too.
    const bool hadOne = std::exchange(interstitialReady_, false);
    if (!hadOne || script_.interstitialShow == AdsShowOutcome::Fails) {
        After(0.0, [](AdsAgent& self) { self.interstitialShowFailed_.OnNext(self.script_.error); });
        return;
    }
    if (script_.interstitialShow == AdsShowOutcome::Silent) return;
    After(0.0, [](AdsAgent& self) { self.interstitialOpened_.OnNext({}); });
    // Both delays count from the call: with the default script the opened event is due at 0
    // seconds and the closed event at 2.
    After(script_.showSeconds, [](AdsAgent& self) { self.interstitialClosed_.OnNext({}); });
}

void AdsAgent::ShowRewardedVideo(const std::string& placement) {
    RecordCall(Call::ShowRewardedVideo, placement);
    const AdsShowOutcome outcome = script_.rewardedShow;
    // Unlike an interstitial, availability is not used up by a show and stays until
    // SetRewardedVideoAvailable changes it.
    if (!rewardedAvailable_ || outcome == AdsShowOutcome::Fails) {
        After(0.0, [](AdsAgent& self) { self.rewardedShowFailed_.OnNext(self.script_.error); });
        return;
    }
    if (outcome == AdsShowOutcome::Silent) return;
    After(0.0, [](AdsAgent& self) { self.rewardedOpened_.OnNext({}); });
    // The outcome and placement are captured by value, so later script changes do not affect a
    // video already running. The reward is reported before the close, so a listener knows of it by
    // then.
    After(script_.showSeconds, [outcome, placement](AdsAgent& self) {
        if (outcome == AdsShowOutcome::Watched)
            self.rewardedRewarded_.OnNext(AdsPlacement{placement, "Reward", 1});
        self.rewardedClosed_.OnNext({});
    });
}

void AdsAgent::LoadBanner(const std::string& size, std::int32_t position) {
    RecordCall(Call::LoadBanner, fmt::format("{},{}", size, position));
    bannerLoaded_ = true;
}

void AdsAgent::DisplayBanner() {
    RecordCall(Call::DisplayBanner, {});
    // Without a loaded banner this leaves the flag false. Hiding keeps the banner loaded, so it
    // can be displayed again without another load.
    bannerShown_ = bannerLoaded_;
}

void AdsAgent::HideBanner() {
    RecordCall(Call::HideBanner, {});
    bannerShown_ = false;
}

void AdsAgent::SetRewardedVideoAvailable(bool available) {
    if (rewardedAvailable_ == available) return;
    rewardedAvailable_ = available;
    rewardedAvailability_.OnNext(available);
}

void AdsAgent::MakeInterstitialReady() {
    // The flag is set before the event, so a listener may show the interstitial straight from its
    // handler.
    interstitialReady_ = true;
    interstitialReadyEvent_.OnNext({});
}

void AdsAgent::ClickRewardedVideo() {
    rewardedClicked_.OnNext(AdsPlacement{"", "Reward", 1});
}

void AdsAgent::ClickInterstitial() {
    interstitialClicked_.OnNext({});
}

// Counts among the records still kept, so calls dropped by the limit or by ClearRecord are missing
// from the result.
std::size_t AdsAgent::Count(Call call) const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [call](const Record& r) { return r.call == call; }));
}

void AdsAgent::RecordCall(Call call, std::string argument) {
    // At 256 records the oldest 128 go at once and the new one makes 129, so the costly shift at
    // the front happens once in 128 calls rather than on each.
    if (records_.size() >= kRecordLimit)
        records_.erase(records_.begin(), records_.begin() + kRecordLimit / 2);
    records_.push_back({call, std::move(argument), Time::frameCount()});
}

} // namespace rr::platform
