/*
 * Subscribes to completed purchases on construction, looks up the product of each purchased item
 * and passes it to the analytics sink until disposed.
 */
#include "services/analytics/PurchaseTracker.h"

#include "framework/logging/GameLog.h"

namespace rr::services {

PurchaseTracker::PurchaseTracker(std::shared_ptr<game::IAnalyticsHandler> analyticsHandler,
                                 std::shared_ptr<platform::IPurchasingModule> module)
    : analytics(std::move(analyticsHandler)), purchasing(std::move(module)) {
    // The callback owns the sink but holds the module only weakly, since a strong reference stored
    // in the module's own listener would keep the module alive. It does not capture this.
    listener = purchasing->AddPurchaseCompletedListener(
        [sink = analytics, store = std::weak_ptr<platform::IPurchasingModule>(purchasing)](
            const platform::PurchasedItem& item) {
            const auto module = store.lock();
            const auto product = module ? module->ProductByName(item.Name) : std::nullopt;
            if (!product) {
                framework::GameLog::LogError("PurchaseTracker: no product record for the item " + item.Name);
                return;
            }
            sink->Purchase(*product);
        });
}

PurchaseTracker::~PurchaseTracker() {
    Dispose();
}

void PurchaseTracker::Dispose() {
    // Zero stands for no registration, so a second call does nothing, as when the destructor
    // follows an explicit Dispose.
    if (listener == 0) return;
    purchasing->RemovePurchaseCompletedListener(listener);
    listener = 0;
}

} // namespace rr::services
