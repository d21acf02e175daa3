#pragma once

#include "game/analytics/IAnalyticsHandler.h"
#include "platform/purchasing/PurchasingModule.h"
#include "platform/rx/IDisposable.h"

#include <memory>

namespace rr::services {

// Reports every purchase the in-app purchase module completes, with the item's product record, to
// the analytics sink. An item without a product record is logged and skipped.
class PurchaseTracker final : public platform::rx::IDisposable {
public:
    explicit PurchaseTracker(std::shared_ptr<game::IAnalyticsHandler> analytics,
                             std::shared_ptr<platform::IPurchasingModule> purchasing = platform::Purchasing::Module());
    ~PurchaseTracker() override;

    void Dispose() override;

private:
    std::shared_ptr<game::IAnalyticsHandler> analytics;
    std::shared_ptr<platform::IPurchasingModule> purchasing;
    platform::IPurchasingModule::ListenerId listener = 0;
};

} // namespace rr::services
