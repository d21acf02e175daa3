#pragma once

#include "game/analytics/IAnalyticsHandler.h"
#include "platform/analytics/AnalyticsSdks.h"

#include <memory>
#include <string>

namespace rr::services {

// Tenjin: shown advertisements as named events and completed purchases as transactions; every
// other report is ignored, and the clicks are not implemented.
class TenjinEventManager final : public game::IAnalyticsHandler {
public:
    explicit TenjinEventManager(const std::string& AppKey);

    bool IsReady() const override { return true; }
    void RewardedShown(const std::string& placement) override;
    void InterstitialShown(const std::string& placement) override;
    // A receipt that is missing or not JSON reports nothing; one of the wrong shape throws.
    void Purchase(const game::StoreProduct& productData) override;
    void InterstitialClicked() override;
    void RewardedClicked() override;

    void BoardingPass(bool) override {}
    void PurchaseTap(const std::string&) override {}
    void Purchase(const std::string&, std::int32_t, const std::string&, const std::string&,
                  const std::string&) override {}
    void PeopleSaved(std::int32_t, std::int32_t, const std::string&, bool) override {}
    void PlayerRevived(std::int32_t, const std::string&, bool) override {}
    void PlayerDied(std::int32_t, const std::string&, bool) override {}
    void ScreenView(const std::string&) override {}
    void LevelStarted(std::int32_t, const std::string&, bool) override {}
    void LevelFinished(std::int32_t, const std::string&, bool) override {}
    void LevelFailed(std::int32_t, const std::string&, bool) override {}
    void CarElementUpgrade(std::int32_t, const std::string&, std::int32_t, std::int32_t) override {}
    void IdleLevelUp(std::int32_t) override {}
    void TryBuyCar(std::int32_t, bool) override {}
    void UpgradeButtonClick(const std::string&) override {}
    void SendMarketEvent(const std::string&) override {}
    void RewardedRewarded(const std::string&) override {}

    void CompletedAndroidPurchase(const std::string& ProductId, const std::string& CurrencyCode, int Quantity,
                                  double UnitPrice, const std::string& Receipt, const std::string& Signature);
    void CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode, int Quantity,
                              double UnitPrice, const std::string& TransactionId, const std::string& Receipt);

private:
    // Shared by every instance, as the SDK keeps one instance per key.
    static std::string& AppKey();
    std::shared_ptr<platform::ITenjinSdk> sdk;
};

} // namespace rr::services
