#pragma once

#include "platform/analytics/SdkCallSink.h"

#include <optional>
#include <string>

namespace rr::platform {

struct AppMetricaRevenue {
    double Price = 0;
    std::string Currency;
    std::string ProductID;
    struct Receipt {
        std::string Data;
        std::string Signature;
    };
    std::optional<Receipt> ReceiptData;
};

// What the game calls of the AppMetrica SDK.
class IAppMetricaSdk {
public:
    virtual ~IAppMetricaSdk() = default;
    // `parameters` is an object of texts and nested objects.
    virtual void ReportEvent(const std::string& message, const OrderedJson& parameters) = 0;
    virtual void ReportRevenue(const AppMetricaRevenue& revenue) = 0;
};

class AppMetricaSdk final : public IAppMetricaSdk, SdkStandIn {
public:
    using SdkStandIn::SdkStandIn;
    void ReportEvent(const std::string& message, const OrderedJson& parameters) override;
    void ReportRevenue(const AppMetricaRevenue& revenue) override;
};

} // namespace rr::platform
