#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/analytics/IAnalyticsHandler.h"

#include <memory>
#include <vector>

namespace rr::services {

// The one analytics sink callers see. Every report is handed, in list order, to each handler that
// is ready at that moment; a handler that is not ready misses it, one that throws is logged and the
// next one still gets the call. Nothing is returned, queued or retried.
class AnalyticsController final : public framework::GameController, public game::IAnalyticsHandler {
public:
    using HandlerList = std::vector<std::shared_ptr<game::IAnalyticsHandler>>;

    // Keeps its own copy of the list; null entries are dropped with an error.
    explicit AnalyticsController(const HandlerList& analyticsHandlers);

    bool IsReady() const override { return true; }
    void BoardingPass(bool free) override;
    // Every handler receives the placement "default", whatever the caller gives.
    void PurchaseTap(const std::string& placement) override;
    void Purchase(const std::string& purchaseId, std::int32_t amount, const std::string& itemType,
                  const std::string& cartType, const std::string& currency) override;
    void PeopleSaved(std::int32_t count, std::int32_t levelCounter, const std::string& sceneName,
                     bool isUnlimitedMode) override;
    void PlayerRevived(std::int32_t levelCounter, const std::string& sceneName,
                       bool isUnlimitedMode) override;
    void PlayerDied(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void Purchase(const game::StoreProduct& productData) override;
    void ScreenView(const std::string& screen) override;
    void LevelStarted(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void LevelFinished(std::int32_t levelCounter, const std::string& sceneName,
                       bool isUnlimitedMode) override;
    void LevelFailed(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    // Both count the advertisement in the profile and request a save before the handlers hear of
    // it, so a handler reading the count sees this one included.
    void RewardedShown(const std::string& placement) override;
    void InterstitialShown(const std::string& placement) override;
    void CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                           std::int32_t level) override;
    void IdleLevelUp(std::int32_t level) override;
    void TryBuyCar(std::int32_t newCarId, bool success) override;
    void UpgradeButtonClick(const std::string& upgradeSource) override;
    void SendMarketEvent(const std::string& marketItemId) override;
    void RewardedRewarded(const std::string& placement) override;
    void InterstitialClicked() override;
    void RewardedClicked() override;

private:
    template <class Call>
    void FanOut(const char* operation, Call&& call);

    HandlerList analyticsHandlers;
    // Type names for the log, taken once.
    std::vector<std::string> handlerNames;
};

} // namespace rr::services
