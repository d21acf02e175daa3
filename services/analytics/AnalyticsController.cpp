/*
 * Distributes game analytics calls to a list of handlers and keeps the profile's counts of shown
 * advertisements. The constructor fixes the handler list and a parallel list of names. Each event
 * then goes through FanOut, which skips handlers that are not ready and logs exceptions so that
 * the rest still receive the event. A shown advertisement first raises a counter in the user
 * profile and requests a save.
 */
#include "game/persistence/IGameDataController.h"
#include "game/profile/AdData.h"
#include "game/profile/UserProfileModel.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/SceneAnalyticsHandler.h"

#include "framework/logging/GameLog.h"
#include "framework/pools/ClassPoolItem.h"
#include "game/IGameManager.h"
#include "platform/core/ExceptionGuard.h"
#include "platform/core/Log.h"

#include <memory>
#include <typeinfo>

namespace rr::services {
namespace {

// Counts one shown advertisement in the in-memory profile and asks for a save. The manager is
// looked up now, not at construction, since the controller is built before it is published.
template <class Counter>
void CountShownAdvertisement(Counter&& raise) {
    const auto manager = game::IGameManager::Instance();
    // Without a manager there is no way to reach the profile or the data controller, so no save is
    // requested either.
    if (!manager) {
        framework::GameLog::LogError(
            "AnalyticsController: no game manager; the advertisement is not counted");
        return;
    }
    const auto profile = manager->UserProfile();
    // The profile and its advertisement data may each be null; both cases end in the same logged
    // error.
    const auto adData = profile ? profile->AdData() : nullptr;
    if (adData) {
        raise(*adData);
    } else {
        framework::GameLog::LogError(
            "AnalyticsController: no user profile; the advertisement is not counted");
    }
    // The save is requested even if the counter could not be raised, and skipped when there is no
    // data controller.
    if (const auto data = manager->DataController()) data->SaveCommand().Execute();
}

} // namespace

AnalyticsController::AnalyticsController(const HandlerList& handlers) {
    analyticsHandlers.reserve(handlers.size());
    // Null entries are dropped here, so FanOut can dereference handlers unchecked. Three entries
    // with a null in the middle leave two, at indexes 0 and 1.
    for (const auto& handler : handlers) {
        if (handler) {
            analyticsHandlers.push_back(handler);
        } else {
            framework::GameLog::LogError("AnalyticsController: a null analytics handler is left out");
        }
    }
    framework::GameLog::LogRuntime("REGISTERED ANALYTICS HANDLERS");
    for (const auto& handler : analyticsHandlers) {
        // A forwarding handler is named after the type it forwards to, so that log entries show
        // the target and not the wrapper. One name is appended per kept handler, in the same
        // order, because FanOut looks names up by handler index.
        const auto* forwarder = dynamic_cast<const IForwardingAnalyticsHandler*>(handler.get());
        handlerNames.push_back(framework::ShortTypeName(forwarder ? forwarder->TargetType() : typeid(*handler)));
        framework::GameLog::LogRuntime("ANALYTIC: " + handlerNames.back());
    }
}

// Calls the handlers one after another in list order. The call argument runs before FanOut
// returns, which lets the event methods capture their parameters by reference.
template <class Call>
void AnalyticsController::FanOut(const char* operation, Call&& call) {
    for (std::size_t i = 0; i < analyticsHandlers.size(); ++i) {
        auto& handler = analyticsHandlers[i];
        // A failing readiness check counts as not ready; it must not stop the others either.
        bool ready = false;
        // Evaluated only when the call throws, so a successful one builds no context text. A
        // handler named Scene that throws in Purchase is logged as "Scene.Purchase", followed by
        // the exception's type in brackets if it is a std::exception.
        const auto context = [&] { return handlerNames[i] + "." + operation; };
        if (!platform::Guarded(handlerNames[i], [&] { ready = handler->IsReady(); }) || !ready) continue;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            platform::Log::Exception(e, context() + " [" + framework::ShortTypeName(typeid(e)) + "]");
        } catch (...) {
            // Covers thrown values not derived from std::exception, which offer no what() to log.
            platform::Log::Exception("unknown exception", context());
        }
    }
}

void AnalyticsController::BoardingPass(bool free) {
    FanOut("BoardingPass", [&](game::IAnalyticsHandler& h) { h.BoardingPass(free); });
}

// The caller's placement is ignored: handlers receive "default" whatever is passed.
void AnalyticsController::PurchaseTap(const std::string&) {
    static const std::string placement = "default";
    FanOut("PurchaseTap", [&](game::IAnalyticsHandler& h) { h.PurchaseTap(placement); });
}

void AnalyticsController::Purchase(const std::string& purchaseId, std::int32_t amount,
                                   const std::string& itemType, const std::string& cartType,
                                   const std::string& currency) {
    FanOut("Purchase",
           [&](game::IAnalyticsHandler& h) { h.Purchase(purchaseId, amount, itemType, cartType, currency); });
}

// count and levelCounter are neighbours of the same type, so swapping them would still compile.
void AnalyticsController::PeopleSaved(std::int32_t count, std::int32_t levelCounter,
                                      const std::string& sceneName, bool isUnlimitedMode) {
    FanOut("PeopleSaved", [&](game::IAnalyticsHandler& h) {
        h.PeopleSaved(count, levelCounter, sceneName, isUnlimitedMode);
    });
}

void AnalyticsController::PlayerRevived(std::int32_t levelCounter, const std::string& sceneName,
                                        bool isUnlimitedMode) {
    FanOut("PlayerRevived",
           [&](game::IAnalyticsHandler& h) { h.PlayerRevived(levelCounter, sceneName, isUnlimitedMode); });
}

void AnalyticsController::PlayerDied(std::int32_t levelCounter, const std::string& sceneName,
                                     bool isUnlimitedMode) {
    FanOut("PlayerDied",
           [&](game::IAnalyticsHandler& h) { h.PlayerDied(levelCounter, sceneName, isUnlimitedMode); });
}

// Uses the same operation name as the other Purchase overload, so the log context does not tell
// them apart.
void AnalyticsController::Purchase(const game::StoreProduct& productData) {
    FanOut("Purchase", [&](game::IAnalyticsHandler& h) { h.Purchase(productData); });
}

void AnalyticsController::ScreenView(const std::string& screen) {
    FanOut("ScreenView", [&](game::IAnalyticsHandler& h) { h.ScreenView(screen); });
}

void AnalyticsController::LevelStarted(std::int32_t levelCounter, const std::string& sceneName,
                                       bool isUnlimitedMode) {
    FanOut("LevelStarted",
           [&](game::IAnalyticsHandler& h) { h.LevelStarted(levelCounter, sceneName, isUnlimitedMode); });
}

void AnalyticsController::LevelFinished(std::int32_t levelCounter, const std::string& sceneName,
                                        bool isUnlimitedMode) {
    FanOut("LevelFinished",
           [&](game::IAnalyticsHandler& h) { h.LevelFinished(levelCounter, sceneName, isUnlimitedMode); });
}

void AnalyticsController::LevelFailed(std::int32_t levelCounter, const std::string& sceneName,
                                      bool isUnlimitedMode) {
    FanOut("LevelFailed",
           [&](game::IAnalyticsHandler& h) { h.LevelFailed(levelCounter, sceneName, isUnlimitedMode); });
}

// Counting precedes the fan-out, so it happens even if no handler is ready, and handlers run after
// the in-memory value has changed: with RewardedWatched at 4, it is 5 by the time they are called.
void AnalyticsController::RewardedShown(const std::string& placement) {
    CountShownAdvertisement([](game::AdData& ads) { ++ads.RewardedWatched; });
    FanOut("RewardedShown", [&](game::IAnalyticsHandler& h) { h.RewardedShown(placement); });
}

void AnalyticsController::InterstitialShown(const std::string& placement) {
    CountShownAdvertisement([](game::AdData& ads) { ++ads.InterstitialWatched; });
    FanOut("InterstitialShown", [&](game::IAnalyticsHandler& h) { h.InterstitialShown(placement); });
}

// step and level are adjacent integers: AnalyticsBinder passes the element's own progress as step
// and the vehicles controller's upgrade level last.
void AnalyticsController::CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                                            std::int32_t level) {
    FanOut("CarElementUpgrade",
           [&](game::IAnalyticsHandler& h) { h.CarElementUpgrade(carId, element, step, level); });
}

void AnalyticsController::IdleLevelUp(std::int32_t level) {
    FanOut("IdleLevelUp", [&](game::IAnalyticsHandler& h) { h.IdleLevelUp(level); });
}

void AnalyticsController::TryBuyCar(std::int32_t newCarId, bool success) {
    FanOut("TryBuyCar", [&](game::IAnalyticsHandler& h) { h.TryBuyCar(newCarId, success); });
}

void AnalyticsController::UpgradeButtonClick(const std::string& upgradeSource) {
    FanOut("UpgradeButtonClick", [&](game::IAnalyticsHandler& h) { h.UpgradeButtonClick(upgradeSource); });
}

void AnalyticsController::SendMarketEvent(const std::string& marketItemId) {
    FanOut("SendMarketEvent", [&](game::IAnalyticsHandler& h) { h.SendMarketEvent(marketItemId); });
}

// Raises no counter: a rewarded advertisement is counted once, in RewardedShown.
void AnalyticsController::RewardedRewarded(const std::string& placement) {
    FanOut("RewardedRewarded", [&](game::IAnalyticsHandler& h) { h.RewardedRewarded(placement); });
}

void AnalyticsController::InterstitialClicked() {
    FanOut("InterstitialClicked", [](game::IAnalyticsHandler& h) { h.InterstitialClicked(); });
}

void AnalyticsController::RewardedClicked() {
    FanOut("RewardedClicked", [](game::IAnalyticsHandler& h) { h.RewardedClicked(); });
}

} // namespace rr::services
