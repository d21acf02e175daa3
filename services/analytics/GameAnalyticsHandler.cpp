/*
 * Translates game reports into GameAnalytics SDK calls. Level starts, finishes and failures become
 * progression events, car upgrades and car purchases become resource events, and store products
 * become business events. The remaining reports become design events, whose colon-separated path
 * carries the details. Each report is sent at once, through the SDK object that Sdk() fetches on
 * first use.
 */
#include "services/analytics/GameAnalyticsHandler.h"

#include <fmt/format.h>

namespace rr::services {
namespace {

// These words become part of event paths and progression texts, so another spelling would produce
// different event names.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

std::shared_ptr<platform::IGameAnalyticsSdk> GameAnalyticsHandler::Sdk() {
    // Fetched on first use and then kept, so whichever method runs first does the lookup.
    if (!sdk) sdk = platform::AnalyticsSdks::GameAnalytics();
    return sdk;
}

void GameAnalyticsHandler::Start() {
    Sdk()->Initialize();
    // Set only after Initialize returns; if that throws, the handler stays not ready and the
    // controller goes on passing it over.
    isReady = true;
}

// An empty value sends the event without a number; most callers give 1.0f.
void GameAnalyticsHandler::Design(const std::string& path, std::optional<float> value) {
    Sdk()->NewDesignEvent(path, value);
}

void GameAnalyticsHandler::BoardingPass(bool free) {
    Design(free ? "boarding_pass_free" : "boarding_pass", std::nullopt);
}

void GameAnalyticsHandler::PurchaseTap(const std::string&) {
    Design("purchase_tap", std::nullopt);
}

void GameAnalyticsHandler::PeopleSaved(std::int32_t count, std::int32_t levelCounter, const std::string& sceneName,
                                       bool isUnlimitedMode) {
    // The count is part of the path, not the value: 3 people saved on level 12 in scene City, not
    // unlimited, gives "gameplay:result:12:City:False:saved_3". Each different count is therefore
    // an event path of its own.
    Design(fmt::format("gameplay:result:{0}:{1}:{2}:saved_{3}", levelCounter, sceneName, BoolText(isUnlimitedMode),
                       count),
           1.0f);
}

void GameAnalyticsHandler::PlayerRevived(std::int32_t levelCounter, const std::string& sceneName,
                                         bool isUnlimitedMode) {
    Design(fmt::format("gameplay:revive:{0}:{1}:{2}", levelCounter, sceneName, BoolText(isUnlimitedMode)), 1.0f);
}

void GameAnalyticsHandler::PlayerDied(std::int32_t levelCounter, const std::string& sceneName,
                                      bool isUnlimitedMode) {
    Design(fmt::format("gameplay:died:{0}:{1}:{2}", levelCounter, sceneName, BoolText(isUnlimitedMode)), 1.0f);
}

void GameAnalyticsHandler::Purchase(const game::StoreProduct& product) {
    Sdk()->NewBusinessEvent(product.IsoCurrencyCode, 1, std::string(platform::ToString(product.Type)), product.Id,
                            "");
}

void GameAnalyticsHandler::ScreenView(const std::string& screen) {
    Design("gameflow:openscreen:" + screen, 1.0f);
}

void GameAnalyticsHandler::SendLevelProgress(platform::GAProgressionStatus status, std::int32_t levelCounter,
                                             const std::string& sceneName, bool isUnlimitedMode) {
    // The scene name comes first, then the level and the mode as labelled texts: level 12 in City
    // gives "City", "levelNumber: 12", "unlimitedMode: False".
    Sdk()->NewProgressionEvent(status, sceneName, fmt::format("levelNumber: {0}", levelCounter),
                               std::string("unlimitedMode: ") + BoolText(isUnlimitedMode));
}

void GameAnalyticsHandler::LevelStarted(std::int32_t levelCounter, const std::string& sceneName,
                                        bool isUnlimitedMode) {
    SendLevelProgress(platform::GAProgressionStatus::Start, levelCounter, sceneName, isUnlimitedMode);
}

void GameAnalyticsHandler::LevelFinished(std::int32_t levelCounter, const std::string& sceneName,
                                         bool isUnlimitedMode) {
    SendLevelProgress(platform::GAProgressionStatus::Complete, levelCounter, sceneName, isUnlimitedMode);
}

void GameAnalyticsHandler::LevelFailed(std::int32_t levelCounter, const std::string& sceneName,
                                       bool isUnlimitedMode) {
    SendLevelProgress(platform::GAProgressionStatus::Fail, levelCounter, sceneName, isUnlimitedMode);
}

void GameAnalyticsHandler::RewardedShown(const std::string& placement) {
    Design("ads:rewarded:shown:" + placement, 1.0f);
}

void GameAnalyticsHandler::InterstitialShown(const std::string& placement) {
    Design("ads:interstitial:shown:" + placement, 1.0f);
}

void GameAnalyticsHandler::CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t,
                                             std::int32_t) {
    // The element and the car id identify the upgrade; step and level are not sent.
    Sdk()->NewResourceEvent(platform::GAResourceFlowType::Source, "VehicleUpgrade", 1.0f, element,
                            std::to_string(carId));
}

void GameAnalyticsHandler::IdleLevelUp(std::int32_t level) {
    // Here the level is the event's value, so all levels share one path, unlike the gameplay
    // events that put it in the path.
    Design("idle_upgrade:levelup", static_cast<float>(level));
}

void GameAnalyticsHandler::TryBuyCar(std::int32_t newCarId, bool) {
    Sdk()->NewResourceEvent(platform::GAResourceFlowType::Source, "UnlockVehicle", 1.0f, "VehicleId",
                            std::to_string(newCarId));
}

void GameAnalyticsHandler::UpgradeButtonClick(const std::string& upgradeSource) {
    Design("menu:upgradebutton:" + upgradeSource, 1.0f);
}

void GameAnalyticsHandler::SendMarketEvent(const std::string& marketItemId) {
    Design("menu:shopbutton:" + marketItemId, 1.0f);
}

void GameAnalyticsHandler::RewardedRewarded(const std::string&) {
    Design("rewarde:rewarded", std::nullopt);
}

} // namespace rr::services
