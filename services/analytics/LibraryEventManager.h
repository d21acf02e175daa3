#pragma once

#include "game/analytics/IAnalyticsHandler.h"
#include "platform/purchasing/PurchasingModule.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/IAnalyticsAdapter.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::services {

// The shared event vocabulary of the five handlers that build their events through the analytics
// library: each sends the same event names and parameter trees through its own library instance
// (a debug-log adapter, then its service's adapter). The operations where a service differs are
// virtual; by default they send the shared event or, where most services send nothing, nothing.
class LibraryEventManager : public game::IAnalyticsHandler {
public:
    ~LibraryEventManager() override;
    LibraryEventManager(const LibraryEventManager&) = delete;
    LibraryEventManager& operator=(const LibraryEventManager&) = delete;

    bool IsReady() const override { return true; }
    void BoardingPass(bool free) final;
    void PeopleSaved(std::int32_t count, std::int32_t levelCounter, const std::string& sceneName,
                     bool isUnlimitedMode) final;
    void PlayerRevived(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) final;
    void PlayerDied(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) final;
    void ScreenView(const std::string& screen) final;
    void LevelStarted(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) final;
    void LevelFailed(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) final;
    void IdleLevelUp(std::int32_t level) final;
    void TryBuyCar(std::int32_t newCarId, bool success) final;
    void UpgradeButtonClick(const std::string& upgradeSource) final;

    void PurchaseTap(const std::string& placement) override;
    void LevelFinished(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void RewardedShown(const std::string& placement) override;
    void InterstitialShown(const std::string& placement) override;
    void CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                           std::int32_t level) override;
    void SendMarketEvent(const std::string& marketItemId) override;
    void RewardedRewarded(const std::string&) override {}
    void InterstitialClicked() override {}
    void RewardedClicked() override {}
    void Purchase(const std::string&, std::int32_t, const std::string&, const std::string&,
                  const std::string&) override {}
    void Purchase(const game::StoreProduct&) override {}

    // "levels" with the level children: "level", "levelCounter", "isEndless".
    static AnalyticsArg LevelNode(const std::string& key, std::int32_t levelCounter, const std::string& sceneName,
                                  bool isUnlimitedMode);

protected:
    explicit LibraryEventManager(std::shared_ptr<IAnalyticsAdapter> serviceAdapter);

    void Send(const std::string& eventName, std::vector<AnalyticsArg> nodes = {});
    // "purchase" keyed by the transaction id: the AppsFlyer and Firebase report of a completed
    // purchase. A product without a transaction id cannot be keyed and throws.
    void SendCompletedPurchase(const game::StoreProduct& product);
    // The scripted purchase of AppMetrica and MyTracker: the "purchase" event now, and
    // "purchase_completed" when this item's subscription purchase completes.
    void ReportScriptedPurchase(const std::string& purchaseId, std::int32_t amount, const std::string& itemType,
                                const std::string& cartType, const std::string& currency);

    std::shared_ptr<IAnalytics> analytics;

private:
    void OnScriptedPurchaseCompleted(const platform::PurchasedItem& item, const std::string& purchaseId,
                                     const std::string& currency, platform::IPurchasingModule::ListenerId self);

    std::shared_ptr<platform::IPurchasingModule> purchasing;
    std::vector<platform::IPurchasingModule::ListenerId> completionListeners;
};

} // namespace rr::services
