#pragma once

#include "platform/analytics/AnalyticsSdks.h"
#include "services/analytics/LibraryEventManager.h"

namespace rr::services {

// MyTracker: the shared events, the scripted purchase with its completion watch, and completed
// purchases handed to the SDK's own purchase tracking.
class MyTrackerEventManager final : public LibraryEventManager {
public:
    MyTrackerEventManager();
    void Purchase(const std::string& purchaseId, std::int32_t amount, const std::string& itemType,
                  const std::string& cartType, const std::string& currency) override {
        ReportScriptedPurchase(purchaseId, amount, itemType, cartType, currency);
    }
    void Purchase(const game::StoreProduct& productData) override { sdk->TrackPurchase(productData); }

private:
    std::shared_ptr<platform::IMyTrackerSdk> sdk;
};

} // namespace rr::services
