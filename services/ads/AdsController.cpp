/*
 * Runs ad requests against the mediation agent and spreads the outcome through one status stream.
 * Agent events and simulated outcomes both enter at State::OnStatusChanged, which adds the
 * placement and publishes on adsStatus. From there the bindings feed rewardedStatus and
 * interstitialStatus, ask for a new interstitial and restart the delay between interstitials.
 * State is shared by pointer so that event handlers, timers and the simulated close need not reach
 * the controller itself. The constructor binds the streams before it hooks the agent, so no hooked
 * event finds them unconnected.
 */
#include "services/ads/AdsController.h"

#include "framework/logging/GameLog.h"
#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineExtension.h"
#include "game/ads/AdsMessages.h"
#include "platform/ads/AdsMediation.h"
#include "platform/core/Application.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace rr::services {

using framework::GameLog;
using framework::Routine;
using game::AdsStatus;
using game::AdsType;
namespace rx = platform::rx;

namespace {

bool InEditor() {
    return platform::Application::isEditor();
}

// fmt would print a bool in lower case; the log line uses capitals.
std::string_view Text(bool value) {
    return value ? "True" : "False";
}

// The network's name as its error lines start.
const std::string& ErrorPrefix() {
    static const std::string prefix = [] {
        std::string name(platform::AdsAgent::kName);
        // toupper is undefined for negative values, hence the unsigned char parameter.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return name;
    }();
    return prefix;
}

} // namespace

// The placement is copied, not moved out, so each status of one show (Open, Rewarded, Closed)
// carries it. A status that arrives before the first request of its type has no placement at all,
// while a banner's is an empty string.
void AdsController::State::OnStatusChanged(AdsType type, AdsStatus status) {
    std::optional<std::string> placement;
    switch (type) {
    case AdsType::Rewarded:
        placement = activeRewardedPlacement;
        break;
    case AdsType::Interstitial:
        placement = activeInterstitialPlacement;
        break;
    case AdsType::Banner:
        placement = std::string();
        break;
    }
    adsStatus.OnNext(game::AdsStatusData{std::move(placement), type, status});
}

AdsController::AdsController(std::shared_ptr<game::IAdsConfiguration> configuration)
    : adsConfiguration(std::move(configuration)) {
    // After this block adsConfiguration is set for good, and the other methods use it without a
    // check.
    if (!adsConfiguration) {
        GameLog::LogError("ADS: no ads configuration given; the defaults are used");
        adsConfiguration = std::make_shared<game::AdsConfiguration>();
    }
    // The one key serves every store.
    const std::string key = adsConfiguration->AndroidKey();
    agent = platform::AdsMediation::Agent();
    if (agent) agent->Init(key);
    BindStreams();
    RecomputeRewardedAvailability();
    // Without an agent the command bindings are still in place, but there are no events to hook,
    // nothing to preload and no maintenance pass.
    if (!agent) return;
    HookAgentEvents();
    // Comes after the hooks, so a failed first load is reported and leads to another try.
    agent->LoadInterstitial();
    if (adsConfiguration->IsBannerEnabled().Value()) ShowBanner();
    Keep(framework::GameRoutineExtension::ExecuteRoutine(Maintenance(this), framework::RoutineType::Update,
                                                         false));
}

// The bindings and the maintenance pass reach this object; they end before it goes.
AdsController::~AdsController() {
    Dispose();
}

void AdsController::Keep(rx::DisposablePtr subscription) {
    // Hands ownership to the lifetime, which ends the subscription on disposal. A null one is
    // ignored.
    if (subscription) LifeTime()->AddDispose(std::move(subscription));
}

void AdsController::BindStreams() {
    // The filter comes before the throttle, so show and hide are timed apart and one does not
    // cancel the other: true at 0 s and false at 0.05 s show the banner at 0.1 s and hide it at
    // 0.15 s.
    Keep(showBannerCommand.Where([](bool show) { return show; }).Throttle(kBannerDebounce).Subscribe([this] {
        ShowBanner();
    }));
    Keep(showBannerCommand.Where([](bool show) { return !show; }).Throttle(kBannerDebounce).Subscribe([this] {
        HideBanner();
    }));
    // A run of failures and closes ends in a single reload, once no request has come for the
    // configured delay. That delay is read once, here.
    Keep(reloadInterstitial.Throttle(adsConfiguration->ReloadInterstitialDelay()).Subscribe([this] {
        ReloadInterstitialIfNotReady();
    }));
    Keep(state->adsStatus
             .Where([](const game::AdsStatusData& s) {
                 return s.Type == AdsType::Interstitial &&
                        (s.Status == AdsStatus::Failed || s.Status == AdsStatus::Closed);
             })
             .Subscribe([this] { reloadInterstitial.Execute(); }));
    Keep(state->adsStatus.Where([](const game::AdsStatusData& s) { return s.Type == AdsType::Rewarded; })
             .Subscribe([this](const game::AdsStatusData& s) { rewardedStatus.OnNext(s.Status); }));
    Keep(interstitialStatus.Where([](AdsStatus status) { return status == AdsStatus::Open; }).Subscribe([] {
        rx::MessageBroker::Default().Publish(game::InterstitialAdInfoMessage{});
    }));
    // Closes the loop for rewarded videos: each status, including the agent's availability events,
    // makes the controller ask the agent again.
    Keep(rewardedStatus.Subscribe([this] { RecomputeRewardedAvailability(); }));
    Keep(state->adsStatus.Where([](const game::AdsStatusData& s) { return s.Type == AdsType::Interstitial; })
             .Subscribe([this](const game::AdsStatusData& s) { interstitialStatus.OnNext(s.Status); }));
    Keep(adsConfiguration->IsRewardedEnabled().Subscribe([this] { RecomputeRewardedAvailability(); }));
    // The delay between interstitials is enforced here through IsInterstitialReady. Rewarded
    // requests below pass no such gate.
    Keep(showInterstitialCommand.Subscribe([this](const std::string& placement) {
        GameLog::LogRuntime("ADS: INTERSTITIAL CALL");
        // A closed gate drops the request without any status.
        if (!IsInterstitialReady().Value()) return;
        GameLog::LogRuntime("ADS: INTERSTITIAL CALL DELAY PASSED");
        ShowInterstitial(placement);
    }));
    Keep(showRewardedCommand.Subscribe([this](const std::string& placement) { ShowRewarded(placement); }));
    // A closed rewarded video holds back interstitials as well. Banner closes are left out.
    Keep(state->adsStatus
             .Where([](const game::AdsStatusData& s) {
                 return s.Status == AdsStatus::Closed &&
                        (s.Type == AdsType::Rewarded || s.Type == AdsType::Interstitial);
             })
             .Subscribe([this] { StartInterstitialDelay(); }));
}

void AdsController::HookAgentEvents() {
    // Captures the shared state instead of this, so reporting does not depend on the controller.
    auto report = [s = state](AdsType type, AdsStatus status) { s->OnStatusChanged(type, status); };
    // The returned handler keeps eventName as a view, so the text must outlive the subscription;
    // pass constants, not temporary strings.
    auto reportAndLog = [report](AdsType type, AdsStatus status, std::string_view eventName) {
        return [report, type, status, eventName] {
            report(type, status);
            GameLog::LogRuntime(eventName);
        };
    };
    // Load and show failures both end as Failed, which for interstitials also asks for a reload.
    auto failed = [report](AdsType type, std::string_view what) {
        return [report, type, what](const platform::AdsError& error) {
            GameLog::LogError(fmt::format("{}: {} error {}", ErrorPrefix(), what, platform::ToString(error)));
            report(type, AdsStatus::Failed);
        };
    };
    using platform::AdsAgent;
    Keep(agent->RewardedVideoClosed().Subscribe(
        reportAndLog(AdsType::Rewarded, AdsStatus::Closed, AdsAgent::kRewardedVideoClosed)));
    Keep(agent->RewardedVideoRewarded().Subscribe(
        reportAndLog(AdsType::Rewarded, AdsStatus::Rewarded, AdsAgent::kRewardedVideoRewarded)));
    Keep(agent->RewardedVideoShowFailed().Subscribe(failed(AdsType::Rewarded, "rewarded")));
    Keep(agent->RewardedVideoOpened().Subscribe(
        reportAndLog(AdsType::Rewarded, AdsStatus::Open, AdsAgent::kRewardedVideoOpened)));
    Keep(agent->RewardedVideoAvailabilityChanged().Subscribe([report](bool available) {
        report(AdsType::Rewarded, available ? AdsStatus::Avaiable : AdsStatus::Unavaiable);
        GameLog::LogRuntime(AdsAgent::kRewardedVideoAvailabilityChanged);
    }));
    // The callback is looked up at each click, so it may be set or replaced after construction. An
    // empty one is skipped.
    Keep(agent->RewardedVideoClicked().Subscribe([this] {
        if (rewardedClicked) rewardedClicked();
    }));
    Keep(agent->InterstitialClosed().Subscribe(
        reportAndLog(AdsType::Interstitial, AdsStatus::Closed, AdsAgent::kInterstitialClosed)));
    Keep(agent->InterstitialRewarded().Subscribe(
        reportAndLog(AdsType::Interstitial, AdsStatus::Rewarded, AdsAgent::kInterstitialRewarded)));
    Keep(agent->InterstitialLoadFailed().Subscribe(failed(AdsType::Interstitial, "interstitial")));
    Keep(agent->InterstitialShowFailed().Subscribe(failed(AdsType::Interstitial, "interstitial")));
    Keep(agent->InterstitialOpened().Subscribe([report] { report(AdsType::Interstitial, AdsStatus::Open); }));
    Keep(agent->InterstitialClicked().Subscribe([this] {
        if (interstitialClicked) interstitialClicked();
    }));
}

const rx::IReadOnlyReactiveProperty<bool>& AdsController::IsInterstitialAvailable() {
    return IsInterstitialReady();
}

// The stored value changes only when this is called: neither the delay running out nor the agent
// finishing a load updates it. Callers that need the present answer must call again instead of
// keeping the property. With the switch on and an advertisement loaded but the delay still
// running, the result is false outside the editor.
const rx::IReadOnlyReactiveProperty<bool>& AdsController::IsInterstitialReady() {
    const bool agentReady = agent && agent->IsInterstitialReady();
    const bool enabled = adsConfiguration->IsInterstitialEnabled().Value();
    const bool delayPassed = state->isInterstitialDelayPassed;
    GameLog::LogRuntime(
        fmt::format("ADS isInterstitialAvailable \n\tIS Status : {} \n\tconfig {} \n\tdelayPassed : {}",
                    Text(agentReady), Text(enabled), Text(delayPassed)));
    isInterstitialReady.SetValue(InEditor() || (enabled && delayPassed && agentReady));
    return isInterstitialReady;
}

// Runs at construction, on every rewarded status and when the configuration's switch reports a
// value. The first run replaces the property's initial true.
void AdsController::RecomputeRewardedAvailability() {
    isRewardedAvailable.SetValue(InEditor() || (adsConfiguration->IsRewardedEnabled().Value() && agent &&
                                                agent->IsRewardedVideoAvailable()));
}

void AdsController::ReloadInterstitialIfNotReady() {
    // An interstitial that is already loaded is left alone, so calling this repeatedly does no
    // harm.
    if (agent && !agent->IsInterstitialReady()) agent->LoadInterstitial();
}

void AdsController::ShowRewarded(const std::string& placement) {
    // Stored before any status is sent, so even a refusal names the placement that was asked for.
    state->activeRewardedPlacement = placement;
    if (!adsConfiguration->IsRewardedEnabled().Value()) {
        state->OnStatusChanged(AdsType::Rewarded, AdsStatus::Unavaiable);
        return;
    }
    // The outcome arrives through the agent's events; availability is not asked here.
    if (!InEditor() && agent) {
        agent->ShowRewardedVideo(placement);
        return;
    }
    // Simulated show: the reward is reported at once and the close follows after
    // kSimulatedRewardedLength. The routine is not passed to Keep, so disposing of the controller
    // does not stop it; it only holds the state weakly.
    state->OnStatusChanged(AdsType::Rewarded, AdsStatus::Rewarded);
    framework::GameRoutineExtension::Execute(SimulatedRewardedClose(state));
}

void AdsController::ShowInterstitial(const std::string& placement) {
    state->activeInterstitialPlacement = placement;
    if (!adsConfiguration->IsInterstitialEnabled().Value()) {
        state->OnStatusChanged(AdsType::Interstitial, AdsStatus::Unavaiable);
        return;
    }
    // The simulated show reports Rewarded and Closed within this call. There is no Open, so no
    // InterstitialAdInfoMessage is published, but the close starts the delay as a real one would.
    if (InEditor() || !agent) {
        GameLog::LogRuntime("ADS: force interstitial shown");
        state->OnStatusChanged(AdsType::Interstitial, AdsStatus::Rewarded);
        state->OnStatusChanged(AdsType::Interstitial, AdsStatus::Closed);
        return;
    }
    if (IsInterstitialReady().Value()) {
        agent->ShowInterstitial(placement);
    } else {
        reloadInterstitial.Execute();
    }
}

// The delay is read anew at each close, so a changed setting counts from the next one. With a
// delay of 30 s and closes at 0 s and 20 s, the gate opens at 30 s. The weak pointer lets a timer
// run out harmlessly after the state is gone.
void AdsController::StartInterstitialDelay() {
    state->isInterstitialDelayPassed = false;
    // Not tied to the lifetime, and a later close does not cancel it: the first timer to run out
    // opens the gate again.
    (void)rx::Observable::Timer(adsConfiguration->InterstitialDelay().Value())
        .Subscribe([weak = std::weak_ptr<State>(state)] {
            if (auto s = weak.lock()) s->isInterstitialDelayPassed = true;
        });
}

void AdsController::ShowBanner() {
    // With an agent outside the editor no banner status is sent, because no banner events are
    // hooked; only the other path reports Open.
    if (!InEditor() && agent) {
        agent->LoadBanner(adsConfiguration->BannerSize(), adsConfiguration->BannerPosition());
        agent->DisplayBanner();
        return;
    }
    state->OnStatusChanged(AdsType::Banner, AdsStatus::Open);
}

void AdsController::HideBanner() {
    if (InEditor()) {
        state->OnStatusChanged(AdsType::Banner, AdsStatus::Closed);
    } else if (agent) {
        agent->HideBanner();
    }
}

Routine AdsController::Maintenance(AdsController* self) {
    // A copy of the pointer, so the lifetime object stays valid for the loop test whatever happens
    // to the controller.
    const std::shared_ptr<framework::ILifeTime> lifeTime = self->LifeTime();
    while (!lifeTime->IsTerminated()) {
        // Waiting comes first because the constructor has just done the same work. After the wait
        // self is used unchecked, so the handle given to Keep has to stop this routine on
        // disposal.
        co_yield framework::RoutineExtension::WaitForSeconds(self, kMaintenancePeriod);
        if (self->adsConfiguration->IsBannerEnabled().Value()) self->ShowBanner();
        self->ReloadInterstitialIfNotReady();
    }
}

// The pointer is taken by value so that it lives in the coroutine's frame; a reference could
// dangle across the wait. If the state has gone by then, no close is reported.
Routine AdsController::SimulatedRewardedClose(std::weak_ptr<State> state) {
    co_yield framework::RoutineExtension::WaitForSeconds(state, kSimulatedRewardedLength);
    if (auto s = state.lock()) s->OnStatusChanged(AdsType::Rewarded, AdsStatus::Closed);
}

} // namespace rr::services
