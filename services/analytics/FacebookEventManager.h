#pragma once

#include "platform/analytics/AnalyticsSdks.h"
#include "services/analytics/LibraryEventManager.h"
#include "services/purchases/RequestScheduler.h"

namespace rr::services {

// Facebook: ready while its SDK is initialised; advertisement reports go straight to the SDK,
// completed purchases to the subscription events and the purchase-report client. At construction it
// re-sends what its own request queue still holds.
class FacebookEventManager final : public LibraryEventManager {
public:
    static constexpr const char* kScheduledEventsFile = "ScheduledEvents.txt";

    FacebookEventManager();

    using LibraryEventManager::Purchase;
    bool IsReady() const override { return sdk->IsInitialized(); }
    void RewardedShown(const std::string& placement) override;
    void InterstitialShown(const std::string& placement) override;
    void SendMarketEvent(const std::string&) override {}
    void RewardedRewarded(const std::string& placement) override;
    void InterstitialClicked() override;
    void RewardedClicked() override;
    void Purchase(const game::StoreProduct& productData) override;

private:
    std::shared_ptr<RequestScheduler> scheduler;
    std::shared_ptr<platform::IFacebookSdk> sdk;
    std::shared_ptr<platform::IPurchasingModule> purchasing;
};

} // namespace rr::services
