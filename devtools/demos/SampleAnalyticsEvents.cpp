/*
 * Builds three sample events from key-value arguments and sends each through the analytics
 * interface passed in. Nested arguments are put together from the innermost outwards, so that a
 * parent is complete before it is sent or added to another. No state is kept between calls.
 */
#include "devtools/demos/SampleAnalyticsEvents.h"

#include "services/analytics/AnalyticsArg.h"
#include "services/analytics/IAnalyticsAdapter.h"

#include <vector>

namespace rr::devtools {

using services::AnalyticsArg;

void SampleAnalytics::SendSampleEvent(services::IAnalytics& analytics, const std::string& value1,
                                      const std::string& value2) {
    analytics.Send("sample_event", {AnalyticsArg("key1", value1), AnalyticsArg("key2", value2)});
}

void NestedAnalytics::SendNestedEvent(services::IAnalytics& analytics, const std::string& value1,
                                      const std::string& value2) {
    AnalyticsArg key1("key1", value1);
    key1.Add(AnalyticsArg("key2", value2));
    analytics.Send("nested_event", {key1});
}

void AdsAnalytics::SendAdsEvent(services::IAnalytics& analytics, const std::string& adType,
                                const std::string& placement, const std::string& result, const std::string& reason,
                                const std::string& provider) {
    AnalyticsArg placementArg("placement", placement);
    placementArg.Add(AnalyticsArg("result", result));
    AnalyticsArg providerArg("provider", provider);
    providerArg.Add(AnalyticsArg("reason", reason));
    AnalyticsArg type("Type", adType);
    // placementArg already holds its result and providerArg its reason, so both branches are
    // finished when they are added as siblings under the root.
    type.Add(placementArg);
    type.Add(providerArg);
    // The list has one entry, as the other four values hang below Type.
    analytics.Send("ads", {type});
}

} // namespace rr::devtools
