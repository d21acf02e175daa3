/*
 * Implements state-machine actions that report events through the game manager's analytics
 * controller, plus one that starts the MyTracker SDK. DeclareParams ties each field to its text
 * name, and OnEnter reads the values through Value() when the action runs. The reporting actions
 * share one helper that looks up the controller afresh on each entry, so they hold no reference to
 * it. RegisterAnalyticsActions makes the types known to the registry under text names.
 */
#include "services/analytics/AnalyticsActions.h"

#include "framework/logging/GameLog.h"
#include "game/IGameManager.h"
#include "game/analytics/IAnalyticsHandler.h"
#include "platform/analytics/AnalyticsSdks.h"
#include "platform/core/Resources.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "services/analytics/AnalyticsConfiguration.h"

namespace rr::services {
namespace {

// Runs the call before returning, which is why the callers' lambdas may capture by reference. A
// missing manager and a manager without a controller end the same way: one logged error and no
// call.
template <class Call>
void WithAnalytics(Call&& call) {
    const auto manager = game::IGameManager::Instance();
    const auto analytics = manager ? manager->AnalyticsController() : nullptr;
    if (!analytics) {
        framework::GameLog::LogError("GameManager is NULL");
        return;
    }
    call(*analytics);
}

} // namespace

void SendBoardingPassAnalyticsEvent::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("free", free);
}

void SendBoardingPassAnalyticsEvent::OnEnter() {
    // Finish comes before the report, so it has been called even when there is no controller or
    // the report throws.
    Finish();
    WithAnalytics([&](game::IAnalyticsHandler& a) { a.BoardingPass(free.Value()); });
}

void SendPurchaseAnalytics::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("PurchaseId", PurchaseId);
    p.Param("Amount", Amount);
    p.Param("ItemType", ItemType);
    p.Param("CartType", CartType);
    p.Param("Currency", Currency);
}

void SendPurchaseAnalytics::OnEnter() {
    Finish();
    WithAnalytics([&](game::IAnalyticsHandler& a) {
        a.Purchase(PurchaseId.Value(), Amount.Value(), ItemType.Value(), CartType.Value(), Currency.Value());
    });
}

void SendPurchaseTapAnalyticsEvent::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("purchaseWindowPlacement", purchaseWindowPlacement);
}

void SendPurchaseTapAnalyticsEvent::OnEnter() {
    Finish();
    WithAnalytics([&](game::IAnalyticsHandler& a) { a.PurchaseTap(purchaseWindowPlacement.Value()); });
}

void MyTrackerInit::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("setupParams", setupParams);
    p.Param("isTrackingLaunchEnabled", isTrackingLaunchEnabled);
    p.Param("launchTimeout", launchTimeout);
    p.Param("bufferingPeriod", bufferingPeriod);
    p.Param("forcingPeriod", forcingPeriod);
    p.Param("isTrackingLocationEnabled", isTrackingLocationEnabled);
    p.Param("isEnabled", isEnabled);
    p.Param("isDebugMode", isDebugMode);
}

void MyTrackerInit::OnEnter() {
    const auto sdk = platform::AnalyticsSdks::MyTracker();
    const auto configuration = platform::Resources::Load<AnalyticsConfiguration>(AnalyticsConfiguration::kPath);
    // Without a configuration asset Create still runs, with an empty key.
    sdk->Create(configuration ? configuration->myTrackerAndroidKey : std::string());
    framework::GameLog::LogRuntime("MyTracker initialization is runned on Android!");
    // The parameters go in after Create and before Init. With setupParams off, SetTrackerParams is
    // not called and the timeout and period fields have no effect.
    if (setupParams.Value()) {
        platform::MyTrackerParams params;
        params.IsTrackingLaunchEnabled = isTrackingLaunchEnabled.Value();
        params.LaunchTimeout = launchTimeout.Value();
        params.BufferingPeriod = bufferingPeriod.Value();
        params.ForcingPeriod = forcingPeriod.Value();
        params.IsTrackingLocationEnabled = isTrackingLocationEnabled.Value();
        sdk->SetTrackerParams(params);
    }
    sdk->Init();
    Finish();
}

void RegisterAnalyticsActions() {
    using platform::fsm::FsmActionRegistry;
    FsmActionRegistry::Register<SendBoardingPassAnalyticsEvent>("SendBoardingPassAnalyticsEvent");
    FsmActionRegistry::Register<SendPurchaseAnalytics>("SendPurchaseAnalytics");
    FsmActionRegistry::Register<SendPurchaseTapAnalyticsEvent>("SendPurchaseTapAnalyticsEvent");
    FsmActionRegistry::Register<MyTrackerInit>("MyTrackerInit");
}

} // namespace rr::services
