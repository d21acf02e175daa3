#pragma once

#include <string>

namespace rr::services {
class IAnalytics;
}

namespace rr::devtools {

// The analytics library's sample events.
struct SampleAnalytics {
    // "sample_event": "key1" = value1 and "key2" = value2, both at the top.
    static void SendSampleEvent(services::IAnalytics& analytics, const std::string& value1, const std::string& value2);
};

struct NestedAnalytics {
    // "nested_event": "key1" = value1 holding "key2" = value2.
    static void SendNestedEvent(services::IAnalytics& analytics, const std::string& value1, const std::string& value2);
};

struct AdsAnalytics {
    // "ads": "Type" = adType holding "placement" (holding "result") and "provider" (holding "reason").
    static void SendAdsEvent(services::IAnalytics& analytics, const std::string& adType, const std::string& placement,
                             const std::string& result, const std::string& reason, const std::string& provider);
};

} // namespace rr::devtools
