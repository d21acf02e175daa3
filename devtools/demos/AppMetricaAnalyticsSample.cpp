/*
 * Starts a routine on waking that waits two seconds, then builds an analytics object from the
 * available adapters and sends three sample events through it.
 */
#include "devtools/demos/AppMetricaAnalyticsSample.h"

#include "devtools/demos/SampleAnalyticsEvents.h"
#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineExtension.h"
#include "platform/core/Log.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AppMetricaAnalyticsAdapter.h"
#include "services/analytics/DebugLogAnalyticsAdapter.h"

#include <vector>

namespace rr::devtools {

void AppMetricaAnalyticsSample::Awake() {
    // The handle is kept so that OnDestroy can dispose of a routine that is still waiting; its
    // last step uses this component.
    routine_ = framework::GameRoutineExtension::ExecuteRoutine(SendLater());
}

void AppMetricaAnalyticsSample::OnDestroy() {
    if (routine_) routine_->Dispose();
}

framework::Routine AppMetricaAnalyticsSample::SendLater() {
    co_yield framework::RoutineExtension::WaitForSeconds(this, 2.0f);
    Send();
}

void AppMetricaAnalyticsSample::Send() {
    // The log adapter is always in the list, so the events can be followed even without a bridge.
    std::vector<std::shared_ptr<services::IAnalyticsAdapter>> adapters{
        std::make_shared<services::DebugLogAnalyticsAdapter>()};
    if (appMetrica) {
        adapters.push_back(std::make_shared<services::AppMetricaAnalyticsAdapter>(appMetrica));
    } else {
        platform::Log::Warning("AppMetricaAnalyticsSample: no AppMetrica bridge; the events go to the log only");
    }
    // Kept in a member, so the analytics object outlives this call.
    _analytics = std::make_shared<services::Analytics>(std::move(adapters));
    SampleAnalytics::SendSampleEvent(*_analytics, "value1", "value2");
    NestedAnalytics::SendNestedEvent(*_analytics, "value1", "value2");
    AdsAnalytics::SendAdsEvent(*_analytics, "Interstitial", "gameDouble", "No Fill", "Network Error", "AdMob");
}

} // namespace rr::devtools
