/*
 * Forwards shown advertisements and store purchases to the Tenjin SDK, passing the shared key with
 * each call. A store purchase is unpacked in two parsing steps: the receipt is JSON whose text
 * member Payload is itself JSON text, and that inner object supplies the purchase data and its
 * signature. Both strings then go on as they are to the Android transaction call.
 */
#include "services/analytics/TenjinEventManager.h"

#include "platform/io/JsonUtil.h"

#include <stdexcept>

namespace rr::services {
namespace {

// The string member `name` of a JSON object; anything else is a receipt of the wrong shape.
std::string TextMember(const platform::OrderedJson& object, const char* name) {
    if (!object.is_object()) throw std::invalid_argument("Tenjin: the receipt is not a JSON object");
    const auto it = object.find(name);
    // A member holding null or a number is refused like an absent one, so the conversion below
    // only meets text.
    if (it == object.end() || !it->is_string())
        throw std::invalid_argument(std::string("Tenjin: the receipt has no text member ") + name);
    return it->get<std::string>();
}

} // namespace

// There is one string for the whole process, so constructing another manager also changes the key
// that earlier managers send with.
std::string& TenjinEventManager::AppKey() {
    static std::string key;
    return key;
}

TenjinEventManager::TenjinEventManager(const std::string& appKey) : sdk(platform::AnalyticsSdks::Tenjin()) {
    AppKey() = appKey;
}

void TenjinEventManager::RewardedShown(const std::string&) {
    sdk->SendEvent(AppKey(), "RewardedShown");
}

void TenjinEventManager::InterstitialShown(const std::string&) {
    sdk->SendEvent(AppKey(), "InterstitialShown");
}

void TenjinEventManager::InterstitialClicked() {
    throw std::logic_error("The method or operation is not implemented.");
}

void TenjinEventManager::RewardedClicked() {
    throw std::logic_error("The method or operation is not implemented.");
}

void TenjinEventManager::Purchase(const game::StoreProduct& product) {
    const double unitPrice = product.LocalizedPrice;
    const auto receipt = platform::JsonUtil::Parse(product.Receipt.value_or(""));
    // Only the outer text has this quiet exit. Past this point a wrong shape throws, and it does
    // so before the SDK is called.
    if (!receipt) return;
    const auto payload = platform::JsonUtil::Parse(TextMember(*receipt, "Payload"));
    if (!payload) throw std::invalid_argument("Tenjin: the receipt's payload is not JSON");
    CompletedAndroidPurchase(product.Id, product.IsoCurrencyCode, 1, unitPrice, TextMember(*payload, "json"),
                             TextMember(*payload, "signature"));
}

void TenjinEventManager::CompletedAndroidPurchase(const std::string& productId, const std::string& currencyCode,
                                                  int quantity, double unitPrice, const std::string& receipt,
                                                  const std::string& signature) {
    // The empty slot is the transaction id, which only the iOS call fills; that call leaves the
    // signature empty instead.
    sdk->Transaction(AppKey(), productId, currencyCode, quantity, unitPrice, std::nullopt, receipt, signature);
}

void TenjinEventManager::CompletedIosPurchase(const std::string& productId, const std::string& currencyCode,
                                              int quantity, double unitPrice, const std::string& transactionId,
                                              const std::string& receipt) {
    sdk->Transaction(AppKey(), productId, currencyCode, quantity, unitPrice, transactionId, receipt, std::nullopt);
}

} // namespace rr::services
