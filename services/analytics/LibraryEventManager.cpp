/*
 * Gives the library-based analytics services their shared event names and parameter trees. Each
 * report builds AnalyticsArg nodes and passes them to Send, which hands them to an Analytics
 * object holding the debug log adapter and the adapter of the service. Scripted purchases also
 * register a completion listener with the purchasing module, and a completed subscription then
 * leads to a second event. The ids of open listeners are kept in completionListeners until the
 * purchase completes or the object is destroyed.
 */
#include "services/analytics/LibraryEventManager.h"

#include "framework/logging/GameLog.h"
#include "services/analytics/DebugLogAnalyticsAdapter.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace rr::services {
namespace {

// Sent as the text of "isEndless", so the spelling is part of the reported data.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

LibraryEventManager::LibraryEventManager(std::shared_ptr<IAnalyticsAdapter> serviceAdapter)
    : analytics(std::make_shared<Analytics>(std::vector<std::shared_ptr<IAnalyticsAdapter>>{
          std::make_shared<DebugLogAnalyticsAdapter>(), std::move(serviceAdapter)})),
      purchasing(platform::Purchasing::Module()) {}

// The listeners capture this object by raw pointer, so those still waiting must be removed before
// it goes; otherwise a later purchase would call into a destroyed object.
LibraryEventManager::~LibraryEventManager() {
    for (const auto id : completionListeners)
        purchasing->RemovePurchaseCompletedListener(id);
}

void LibraryEventManager::Send(const std::string& eventName, std::vector<AnalyticsArg> nodes) {
    analytics->Send(eventName, nodes);
}

// Builds the node shared by the level reports. The scene name is both the node's own value and its
// "level" child: the value is what an adapter such as AppMetrica's uses as the key above the
// children. For "start" in City at level 4 that gives start: { City: { level, levelCounter,
// isEndless } }.
AnalyticsArg LibraryEventManager::LevelNode(const std::string& key, std::int32_t levelCounter,
                                            const std::string& sceneName, bool isUnlimitedMode) {
    AnalyticsArg node(key, sceneName);
    node.Add(AnalyticsArg("level", sceneName));
    node.Add(AnalyticsArg("levelCounter", levelCounter));
    node.Add(AnalyticsArg("isEndless", std::string(BoolText(isUnlimitedMode))));
    return node;
}

void LibraryEventManager::BoardingPass(bool free) {
    Send(free ? "boarding_pass_free" : "boarding_pass");
}

// The placement is dropped here; AppMetricaEventManager overrides this method to send it.
void LibraryEventManager::PurchaseTap(const std::string&) {
    Send("purchase_tap");
}

void LibraryEventManager::PeopleSaved(std::int32_t count, std::int32_t levelCounter, const std::string& sceneName,
                                      bool isUnlimitedMode) {
    auto node = LevelNode("survivors", levelCounter, sceneName, isUnlimitedMode);
    // Replaces the scene name as the node's value, so the children hang under the count: 3 saved
    // gives "survivors" = "3". The scene remains readable in the "level" child.
    node.StringValue = std::to_string(count);
    Send("levels", {node});
}

void LibraryEventManager::PlayerRevived(std::int32_t levelCounter, const std::string& sceneName,
                                        bool isUnlimitedMode) {
    Send("levels", {LevelNode("revived", levelCounter, sceneName, isUnlimitedMode)});
}

void LibraryEventManager::PlayerDied(std::int32_t levelCounter, const std::string& sceneName,
                                     bool isUnlimitedMode) {
    Send("levels", {LevelNode("died", levelCounter, sceneName, isUnlimitedMode)});
}

void LibraryEventManager::ScreenView(const std::string& screen) {
    Send("screenView", {AnalyticsArg("screenOpened", screen)});
}

void LibraryEventManager::LevelStarted(std::int32_t levelCounter, const std::string& sceneName,
                                       bool isUnlimitedMode) {
    // The mode shows twice, in the key and in "isEndless", so ordinary and unlimited starts can be
    // told apart by key alone.
    Send("levels", {LevelNode(isUnlimitedMode ? "start_random" : "start", levelCounter, sceneName, isUnlimitedMode)});
}

void LibraryEventManager::LevelFinished(std::int32_t levelCounter, const std::string& sceneName,
                                        bool isUnlimitedMode) {
    Send("levels", {LevelNode(isUnlimitedMode ? "end-random" : "end", levelCounter, sceneName, isUnlimitedMode)});
}

void LibraryEventManager::LevelFailed(std::int32_t levelCounter, const std::string& sceneName,
                                      bool isUnlimitedMode) {
    Send("levels",
         {LevelNode(isUnlimitedMode ? "failed_random" : "failed", levelCounter, sceneName, isUnlimitedMode)});
}

void LibraryEventManager::RewardedShown(const std::string& placement) {
    AnalyticsArg node("rewarded", std::string());
    // The placement is a child here, while InterstitialShown makes it the node's own value.
    node.Add(AnalyticsArg("placement", placement));
    Send("ads", {node});
}

void LibraryEventManager::InterstitialShown(const std::string& placement) {
    Send("ads", {AnalyticsArg("interstitial", placement)});
}

void LibraryEventManager::CarElementUpgrade(std::int32_t carId, const std::string& element, std::int32_t step,
                                            std::int32_t level) {
    // The text puts level before step, the reverse of the parameter order: car 2, element
    // "engine", step 1, level 3 gives "carID: 2" = "level engine: 3 : 1".
    Send("upgrade", {AnalyticsArg(fmt::format("carID: {0}", carId), fmt::format("level {0}: {1} : {2}", element,
                                                                                 level, step))});
}

void LibraryEventManager::IdleLevelUp(std::int32_t level) {
    Send("idle_level_up", {AnalyticsArg("level", level)});
}

void LibraryEventManager::TryBuyCar(std::int32_t newCarId, bool success) {
    // The outcome is the value and the car is the key, for example "carID:7" = ":success".
    Send("buy", {AnalyticsArg("carID:" + std::to_string(newCarId), std::string(success ? ":success" : ":failed"))});
}

void LibraryEventManager::UpgradeButtonClick(const std::string& upgradeSource) {
    Send("menu_upgrade_button", {AnalyticsArg("upgrade_type:", upgradeSource)});
}

void LibraryEventManager::SendMarketEvent(const std::string& marketItemId) {
    Send("purchase", {AnalyticsArg("marketItemId", marketItemId)});
}

// Called by the AppsFlyer and Firebase managers for a store product that has been bought; the
// scripted route below does not use it.
void LibraryEventManager::SendCompletedPurchase(const game::StoreProduct& product) {
    // The transaction id becomes the node's key, so a product without one cannot be reported. The
    // exception leaves through the caller's Purchase, and nothing is sent.
    if (!product.TransactionId) throw std::invalid_argument("key: the product has no transaction id");
    AnalyticsArg node(*product.TransactionId, std::string());
    node.Add(AnalyticsArg("amount", 1));
    node.Add(AnalyticsArg("type", std::string(platform::ToString(product.Type))));
    node.Add(AnalyticsArg("currency", product.IsoCurrencyCode));
    node.Add(AnalyticsArg("cartType", std::string()));
    Send("purchase", {node});
}

void LibraryEventManager::ReportScriptedPurchase(const std::string& purchaseId, std::int32_t amount,
                                                 const std::string& itemType, const std::string& cartType,
                                                 const std::string& currency) {
    // The listener needs its own id to remove itself, but the id exists only once registration
    // returns. The lambda therefore holds a shared box that is filled afterwards; capturing a
    // plain id by value would keep the 0.
    auto id = std::make_shared<platform::IPurchasingModule::ListenerId>(0);
    *id = purchasing->AddPurchaseCompletedListener(
        [this, id, purchaseId, currency](const platform::PurchasedItem& item) {
            OnScriptedPurchaseCompleted(item, purchaseId, currency, *id);
        });
    // Recorded before the event is sent, so if Send throws, the destructor still knows which
    // listener to remove.
    completionListeners.push_back(*id);
    // This event goes out at once, before the outcome of the purchase is known; the listener
    // handles the completion.
    AnalyticsArg node(purchaseId, std::string());
    node.Add(AnalyticsArg("amount", amount));
    node.Add(AnalyticsArg("type", itemType));
    node.Add(AnalyticsArg("currency", currency));
    node.Add(AnalyticsArg("cartType", cartType));
    Send("purchase", {node});
}

void LibraryEventManager::OnScriptedPurchaseCompleted(const platform::PurchasedItem& item,
                                                      const std::string& purchaseId, const std::string& currency,
                                                      platform::IPurchasingModule::ListenerId self) {
    // Only this call's own item answers it, once; other purchases are not attributed to it.
    if (item.Name != purchaseId) return;
    purchasing->RemovePurchaseCompletedListener(self);
    // Forgetting the id keeps the destructor from removing the same listener again. Both steps
    // come before the product lookup, so the early returns below leave no listener behind.
    std::erase(completionListeners, self);
    const auto product = purchasing->ProductByName(item.Name);
    if (!product) {
        framework::GameLog::LogError("Analytics: a completed purchase names an unknown item: " + item.Name);
        return;
    }
    // Other product types end here: their listener is gone and the "purchase" event sent earlier
    // is their only report from this route.
    if (product->Type != platform::ProductType::Subscription) return;
    AnalyticsArg node(purchaseId, std::string());
    node.Add(AnalyticsArg("original_transaction_id", product->TransactionId));
    node.Add(AnalyticsArg("current_product_id", item.Name));
    node.Add(AnalyticsArg("currency", currency));
    // The price is the text carried by the completed item, while the currency is the one given
    // when the purchase was first reported.
    node.Add(AnalyticsArg("price", item.PriceText));
    try {
        Send("purchase_completed", {node});
    } catch (const std::exception& e) {
        // Outside the fan-out: nothing else would catch it.
        framework::GameLog::LogError(std::string("Analytics: purchase_completed not sent: ") + e.what());
    }
}

} // namespace rr::services
