/*
 * Reports purchases, taps and rewarded advertisements to AppMetrica. A completed store product can
 * lead to two SDK reports: an event for subscriptions, then revenue if there is a receipt. The
 * receipt is read in two stages, because its Payload member is itself a JSON text that holds the
 * Json and Signature members. Scripted purchases go to the base class, which also watches for
 * their completion.
 */
#include "services/analytics/AppMetricaEventManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/io/JsonUtil.h"
#include "services/analytics/AnalyticsBridges.h"
#include "services/analytics/AppMetricaAnalyticsAdapter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace rr::services {
namespace {

platform::OrderedJson ParseObject(const std::string& text) {
    // Empty text counts as an object without members, so a product without a receipt yields empty
    // fields; only non-empty text that fails to parse throws.
    if (text.empty()) return platform::OrderedJson::object();
    auto json = platform::JsonUtil::Parse(text);
    if (!json) throw std::invalid_argument("the receipt is not JSON");
    // Valid JSON of another kind, such as an array or a number, is also treated as having no
    // members.
    return json->is_object() ? std::move(*json) : platform::OrderedJson::object();
}

std::string Member(const platform::OrderedJson& object, std::string_view name) {
    for (const auto& [key, value] : object.items()) {
        const bool same = key.size() == name.size() &&
                          std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
        // The first string match in document order wins. A matching name with a non-string value
        // is passed over and the search goes on.
        if (same && value.is_string()) return value.get<std::string>();
    }
    return {};
}

} // namespace

AppMetricaEventManager::Receipt AppMetricaEventManager::Receipt::Read(const std::string& json) {
    const auto object = ParseObject(json);
    return {Member(object, "Store"), Member(object, "TransactionID"), Member(object, "Payload")};
}

AppMetricaEventManager::PayloadAndroid AppMetricaEventManager::PayloadAndroid::Read(const std::string& json) {
    const auto object = ParseObject(json);
    return {Member(object, "Json"), Member(object, "Signature")};
}

AppMetricaEventManager::AppMetricaEventManager()
    : LibraryEventManager(std::make_shared<AppMetricaAnalyticsAdapter>(std::make_shared<AppMetricaImpl>())),
      sdk(platform::AnalyticsSdks::AppMetrica()) {}

void AppMetricaEventManager::PurchaseTap(const std::string& placement) {
    // Goes round the base class's Send, so the debug log adapter writes no entry for this event.
    sdk->ReportEvent("purchase_tap", {{"placement", placement}});
}

void AppMetricaEventManager::RewardedShown(const std::string& placement) {
    sdk->ReportEvent("ads", {{"rewarded", placement}});
}

void AppMetricaEventManager::Purchase(const std::string& purchaseId, std::int32_t amount,
                                      const std::string& itemType, const std::string& cartType,
                                      const std::string& currency) {
    ReportScriptedPurchase(purchaseId, amount, itemType, cartType, currency);
}

void AppMetricaEventManager::Purchase(const game::StoreProduct& product) {
    if (product.Type == platform::ProductType::Subscription) {
        auto parameters = platform::OrderedJson::object();
        // On other platforms the key is left out altogether, not sent empty.
        if (platform::Application::platform() == platform::RuntimePlatform::IPhone)
            parameters["original_transaction_id"] = Receipt::Read(product.Receipt.value_or("")).TransactionID;
        parameters["currency"] = product.IsoCurrencyCode;
        parameters["current_product_id"] = product.Id;
        parameters["source"] = "subscriptionWindow";
        sdk->ReportEvent(PURCHASE_COMPLETED_EVENT, parameters);
    }
    platform::AppMetricaRevenue revenue;
    revenue.Price = product.LocalizedPrice;
    revenue.Currency = product.IsoCurrencyCode;
    revenue.ProductID = product.Id;
    // The subscription event above has already gone out by now; without a receipt only the revenue
    // report is dropped.
    if (!product.HasReceipt()) return;
    // Either parse can throw, and then no revenue is reported.
    const auto payload = PayloadAndroid::Read(Receipt::Read(*product.Receipt).Payload);
    revenue.ReceiptData = platform::AppMetricaRevenue::Receipt{payload.Json, payload.Signature};
    platform::Log::Info("AppMetrica :: TrackRevenue :: ProductId = " + product.Id);
    sdk->ReportRevenue(revenue);
}

} // namespace rr::services
