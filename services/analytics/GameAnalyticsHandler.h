/*
 * Declares the analytics handler that lives in the scene and talks to GameAnalytics without the
 * adapter and parameter tree used by the LibraryEventManager classes. The engine's Start call
 * initialises the SDK and raises the ready flag, which AnalyticsController checks before each
 * report. After that, every report goes straight from its override to the SDK, either directly or
 * through one of two private or shared helpers.
 */
#pragma once

#include "game/analytics/IAnalyticsHandler.h"
#include "platform/analytics/AnalyticsSdks.h"
#include "platform/core/Behaviour.h"

namespace rr::services {

// GameAnalytics: a scene component that calls its SDK directly with design, progression, resource
// and business events. Ready once it has started; calls before that are not seen.
class GameAnalyticsHandler final : public platform::Behaviour, public game::IAnalyticsHandler {
    RR_COMPONENT(GameAnalyticsHandler)

public:
    // Reads only the flag set by Start; it does not ask the SDK for its state.
    bool IsReady() const override { return isReady; }
    void BoardingPass(bool free) override;
    void PurchaseTap(const std::string& placement) override;
    // Scripted purchases are ignored here. Purchases reach the SDK through the overload that takes
    // a store product.
    void Purchase(const std::string&, std::int32_t, const std::string&, const std::string&,
                  const std::string&) override {}
    void PeopleSaved(std::int32_t count, std::int32_t levelCounter, const std::string& sceneName,
                     bool isUnlimitedMode) override;
    void PlayerRevived(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void PlayerDied(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void Purchase(const game::StoreProduct& productData) override;
    void ScreenView(const std::string& screen) override;
    void LevelStarted(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void LevelFinished(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void LevelFailed(std::int32_t levelCounter, const std::string& sceneName, bool isUnlimitedMode) override;
    void RewardedShown(const std::string& placement) override;
    void InterstitialShown(const std::string& placement) override;
    void CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                           std::int32_t level) override;
    void IdleLevelUp(std::int32_t level) override;
    void TryBuyCar(std::int32_t newCarId, bool success) override;
    void UpgradeButtonClick(const std::string& upgradeSource) override;
    void SendMarketEvent(const std::string& marketItemId) override;
    void RewardedRewarded(const std::string& placement) override;
    // Clicks are not reported to this service.
    void InterstitialClicked() override {}
    void RewardedClicked() override {}

    // Shared by the three level reports, which differ only in the status they pass.
    void SendLevelProgress(platform::GAProgressionStatus status, std::int32_t levelCounter,
                           const std::string& sceneName, bool isUnlimitedMode);

protected:
    void Start() override;

private:
    void Design(const std::string& path, std::optional<float> value);
    std::shared_ptr<platform::IGameAnalyticsSdk> Sdk();

    // Goes from false to true once, in Start, and is not reset here.
    bool isReady = false;
    // Null until Sdk() is first called, so use Sdk() and not this field.
    std::shared_ptr<platform::IGameAnalyticsSdk> sdk;
};

} // namespace rr::services
