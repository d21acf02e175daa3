#pragma once

#include "platform/core/Asset.h"

#include <string>

namespace rr::services {

// The analytics services' settings: the SDK keys and the purchase-report server. Keys are read by
// the start-up components and never logged.
class AnalyticsConfiguration final : public platform::Asset {
    RR_ASSET(AnalyticsConfiguration)

public:
    static constexpr const char* kPath = "Config/Analytics";

    std::string appsFlyerDevKey;
    std::string appsFlyerAppId;
    std::string myTrackerAndroidKey;
    std::string tenjinApiKey;
    // https only; empty sends nothing.
    std::string purchaseReportHost;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("appsFlyerDevKey", appsFlyerDevKey);
        f("appsFlyerAppId", appsFlyerAppId);
        f("myTrackerAndroidKey", myTrackerAndroidKey);
        f("tenjinApiKey", tenjinApiKey);
        f("purchaseReportHost", purchaseReportHost);
    }
};

} // namespace rr::services
