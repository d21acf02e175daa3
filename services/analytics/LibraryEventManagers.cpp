/*
 * Builds the service-specific event managers on top of the shared event vocabulary, pairing each
 * with the adapter and bridge of its own SDK. Shared events travel through the library instance
 * held by the base class, while extra events go straight to the SDK object. The Facebook manager
 * replaces the shared advertisement events with SDK ones, whereas the Firebase manager sends the
 * shared event first and then adds variants with a number or placement in the name. Firebase
 * availability arrives asynchronously and is kept in a state object that the callbacks share with
 * the manager.
 */
#include "services/analytics/AppsFlyerEventManager.h"
#include "services/analytics/FacebookEventManager.h"
#include "services/analytics/FirebaseEventManager.h"
#include "services/analytics/MyTrackerEventManager.h"

#include "game/IGameManager.h"
#include "game/profile/AdData.h"
#include "game/profile/UserProfileModel.h"
#include "platform/core/Log.h"
#include "platform/rx/MainThreadDispatcher.h"
#include "services/analytics/ServiceAnalyticsAdapters.h"
#include "services/purchases/FBSolutionAnalytics.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace rr::services {
namespace {

// The advertisement counts of this run, as the analytics controller has already raised them.
std::shared_ptr<game::AdData> ShownAdvertisements() {
    // The manager, its profile and the profile's advertisement data can each be absent, for
    // instance before a profile exists. A null result makes the callers skip their numbered event,
    // while the shared event has already gone out.
    const auto manager = game::IGameManager::Instance();
    const auto profile = manager ? manager->UserProfile() : nullptr;
    return profile ? profile->AdData() : nullptr;
}

} // namespace

AppsFlyerEventManager::AppsFlyerEventManager()
    : LibraryEventManager(std::make_shared<AppsFlyerAnalyticsAdapter>(std::make_shared<AppsFlyerImpl>())) {}

MyTrackerEventManager::MyTrackerEventManager()
    : LibraryEventManager(std::make_shared<MyTrackerAnalyticsAdapter>(std::make_shared<MyTrackerImpl>())),
      sdk(platform::AnalyticsSdks::MyTracker()) {}

FacebookEventManager::FacebookEventManager()
    : LibraryEventManager(std::make_shared<FacebookAnalyticsAdapter>(std::make_shared<FacebookImpl>())),
      scheduler(RequestScheduler::Create(kScheduledEventsFile)),
      sdk(platform::AnalyticsSdks::Facebook()),
      purchasing(platform::Purchasing::Module()) {
    scheduler->Execute();
}

// The placement is dropped and the base version is not called, so this SDK event replaces the
// shared one.
void FacebookEventManager::RewardedShown(const std::string&) {
    sdk->LogAppEvent("AdImpression", std::nullopt, std::nullopt);
}

void FacebookEventManager::InterstitialShown(const std::string&) {
    // Unlike the rewarded case, which passes no parameters at all, this passes an empty parameter
    // object.
    sdk->LogAppEvent("AdImpression", std::nullopt, platform::OrderedJson::object());
}

void FacebookEventManager::RewardedRewarded(const std::string&) {
    sdk->LogAppEvent("fb_mobile_spent_credits", std::nullopt, std::nullopt);
}

void FacebookEventManager::InterstitialClicked() {
    sdk->LogAppEvent("fb_ad_click", std::nullopt, std::nullopt);
}

void FacebookEventManager::RewardedClicked() {
    sdk->LogAppEvent("fb_ad_click", std::nullopt, std::nullopt);
}

// A subscription yields up to three reports: the subscription event with the product id, a trial
// start if it applies, and the general purchase log at the end. Any other product type goes
// straight to the general log.
void FacebookEventManager::Purchase(const game::StoreProduct& product) {
    if (product.Type == platform::ProductType::Subscription) {
        sdk->LogAppEvent("subscription_purchase", std::nullopt, platform::OrderedJson{{"product_id", product.Id}});
        std::optional<std::string> introJson;
        // The introductory prices are keyed by the store-specific id, not by the product id sent
        // in the event above. Without a dictionary or a matching entry, introJson stays empty and
        // the trial check runs without it.
        if (const auto prices = purchasing->IntroductoryPriceDictionary()) {
            const auto it = prices->find(product.StoreSpecificId);
            if (it != prices->end()) introJson = it->second;
        }
        // The check has more outcomes than yes and no, so it is compared with True explicitly; any
        // other result sends no trial event.
        if (purchasing->IsFreeTrial(product, introJson) == platform::SubscriptionResult::True)
            sdk->LogAppEvent("StartTrial", std::nullopt, std::nullopt);
    }
    FBSolution::Analytics::LogPurchase(product);
}

FirebaseEventManager::FirebaseEventManager()
    : LibraryEventManager(std::make_shared<FirebaseAnalyticsAdapter>(std::make_shared<FirebaseImpl>())),
      sdk(platform::AnalyticsSdks::Firebase()) {
    CheckFirebaseStatus();
}

void FirebaseEventManager::CheckFirebaseStatus() {
    // The callback captures a copy of state instead of this, so a late answer does not reach into
    // a manager that has since been destroyed.
    sdk->CheckAndFixDependenciesAsync([state = state](const platform::DependencyCheckResult& result) {
        // Answered on the SDK's thread; the flag is only touched on the main thread.
        platform::rx::MainThreadDispatcher::Post([state, result] {
            // An empty status means the check gave no verdict, only an error text. The ready flag
            // then keeps its earlier value.
            if (!result.status) {
                platform::Log::Exception("Firebase dependency check failed: " + result.error,
                                         "FirebaseEventManager.CheckFirebaseStatus");
                return;
            }
            // Every verdict other than Available sets the flag to false.
            state->ready = *result.status == platform::DependencyStatus::Available;
        });
    });
}

// One list serves both level counters and car upgrade levels, so changing it affects the numbered
// events of both.
bool FirebaseEventManager::SendsNumbered(std::int32_t value) const {
    return std::find(levelsToSendNumWin.begin(), levelsToSendNumWin.end(), value) != levelsToSendNumWin.end();
}

void FirebaseEventManager::LevelFinished(std::int32_t levelCounter, const std::string& sceneName,
                                         bool isUnlimitedMode) {
    LibraryEventManager::LevelFinished(levelCounter, sceneName, isUnlimitedMode);
    // For level 7 the second event, "Level_finished_number_7", is always sent, but
    // "level_finished_n_7" is sent only if 7 is in the list.
    if (SendsNumbered(levelCounter)) sdk->LogEvent("level_finished_n_" + std::to_string(levelCounter));
    sdk->LogEvent("Level_finished_number_" + std::to_string(levelCounter));
}

void FirebaseEventManager::RewardedShown(const std::string& placement) {
    LibraryEventManager::RewardedShown(placement);
    sdk->LogEvent("rewarded_shown_p_" + placement);
    const auto ads = ShownAdvertisements();
    // The count already includes this showing, so no one is added here. A count of 3 sends
    // "rewarded_shown_n_3"; a count of 4 sends nothing more.
    if (ads && ads->RewardedWatched <= 3)
        sdk->LogEvent("rewarded_shown_n_" + std::to_string(ads->RewardedWatched));
}

void FirebaseEventManager::InterstitialShown(const std::string& placement) {
    LibraryEventManager::InterstitialShown(placement);
    const auto ads = ShownAdvertisements();
    if (ads && ads->InterstitialWatched <= 3)
        sdk->LogEvent("interstitial_shown_n_" + std::to_string(ads->InterstitialWatched));
}

void FirebaseEventManager::CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                                             std::int32_t level) {
    LibraryEventManager::CarElementUpgrade(carId, element, step, level);
    if (SendsNumbered(level)) sdk->LogEvent("car_upgrade_n_" + std::to_string(level));
}

void FirebaseEventManager::RewardedRewarded(const std::string& placement) {
    // This goes through the library instance, like the shared events, and not directly to the SDK
    // as the numbered ones do.
    Send("MoneySpent", {AnalyticsArg("placement", placement)});
}

void FirebaseEventManager::InterstitialClicked() {
    Send("adClick");
}

void FirebaseEventManager::RewardedClicked() {
    Send("adClick");
}

} // namespace rr::services
