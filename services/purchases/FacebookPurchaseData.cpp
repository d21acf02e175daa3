/*
 * Builds the purchase-report record from a store product and turns it into JSON. FromProduct
 * checks the product first, then fills the record, deriving both the whole-second log time and the
 * formatted date from one millisecond value. ToJson nests the purchase fields beside the parsed
 * receipt and wraps both with the platform name.
 */
#include "services/purchases/FacebookPurchaseData.h"

#include "platform/core/Application.h"

#include <fmt/format.h>
#include <stdexcept>

namespace rr::services {

// The editor is tested together with iPhone before Android, so it reports "ios" whatever platform
// it is set to.
std::string FacebookPurchaseData::PlatformName() {
    using platform::Application;
    if (Application::isEditor() || Application::platform() == platform::RuntimePlatform::IPhone) return "ios";
    if (Application::platform() == platform::RuntimePlatform::Android) return "android";
    return "unsupported";
}

std::string FacebookPurchaseData::TransactionDateText(std::int64_t ticks) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    std::int64_t seconds = ticks / kTicksPerSecond;
    std::int64_t rest = ticks % kTicksPerSecond;
    // Division truncates toward zero, so times before the epoch are shifted to a non-negative
    // remainder: -2,500,000 ticks give second 0 and rest -2,500,000, which become second -1 and
    // rest 7,500,000, printed as "+7500".
    if (rest < 0) {
        rest += kTicksPerSecond;
        --seconds;
    }
    const auto civil = platform::Application::ToCivil(seconds * 1000, 0);
    // Hours 0 and 12 both print as 12, and 13 prints as 01; the text carries no morning or
    // afternoon mark.
    const int hour12 = civil.hour % 12 == 0 ? 12 : civil.hour % 12;
    // The rest is below 10,000,000 here, so dividing by 1000 gives at most 9999 and fits the four
    // digits.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}+{:04}", civil.year, civil.month, civil.day, hour12,
                       civil.minute, civil.second, rest / 1000);
}

FacebookPurchaseData FacebookPurchaseData::FromProduct(const platform::StoreProduct& product,
                                                       const std::string& advertiserId, bool trackingEnabled,
                                                       std::int64_t unixMilliseconds) {
    // Tested before the dereference further down; an absent quantity is an error and not a zero.
    if (!product.PayoutQuantity) throw std::invalid_argument("the product has no payout: " + product.Id);
    auto receipt = platform::JsonUtil::Parse(product.Receipt.value_or(""));
    if (!receipt || !receipt->is_object())
        throw std::invalid_argument("the product's receipt is not a JSON object: " + product.Id);

    FacebookPurchaseData data;
    data.Platform = PlatformName();
    data.ReceiptData = std::move(*receipt);
    auto& fb = data.Facebook;
    fb.AdvertiserId = advertiserId;
    fb.AdvertiserTrackingEnabled = trackingEnabled;
    fb.ProductId = product.Id;
    fb.ProductQuantity = *product.PayoutQuantity;
    fb.ProductTitle = product.LocalizedTitle;
    fb.ProductDescription = product.LocalizedDescription;
    fb.ValueToSum = product.LocalizedPrice;
    std::int64_t seconds = unixMilliseconds / 1000;
    // Rounds down for negative times, matching the date text: -1500 ms divides to -1 and becomes
    // -2.
    if (unixMilliseconds < 0 && unixMilliseconds % 1000 != 0) --seconds;
    fb.LogTime = static_cast<std::int32_t>(seconds);
    fb.Currency = product.IsoCurrencyCode;
    // One millisecond is 10,000 ticks of 100 ns.
    fb.TransactionDate = TransactionDateText(unixMilliseconds * 10'000);
    return data;
}

// The order of the assignments is the order in the output, so moving a line changes the JSON text
// sent.
platform::OrderedJson FacebookPurchaseData::ToJson() const {
    using platform::OrderedJson;
    const auto& f = Facebook;
    OrderedJson fb = OrderedJson::object();
    // Both branches are wrapped in the JSON type because the conditional operator needs a common
    // type for text and null.
    fb["bundleShortVersion"] = f.BundleShortVersion ? OrderedJson(*f.BundleShortVersion) : OrderedJson(nullptr);
    fb["user_id"] = f.UserId;
    fb["advertiser_id"] = f.AdvertiserId;
    fb["advertiser_tracking_enabled"] = f.AdvertiserTrackingEnabled;
    fb["application_tracking_enabled"] = f.ApplicationTrackingEnabled;
    fb["productId"] = f.ProductId;
    fb["productQuantity"] = f.ProductQuantity;
    fb["productTitle"] = f.ProductTitle;
    fb["productDescription"] = f.ProductDescription;
    fb["valueToSum"] = f.ValueToSum;
    fb["logTime"] = f.LogTime;
    fb["numItems"] = f.NumItems;
    fb["currency"] = f.Currency;
    fb["transactionDate"] = f.TransactionDate;
    fb["extinfo"] = f.ExtInfo ? OrderedJson(*f.ExtInfo) : OrderedJson(nullptr);
    OrderedJson data = OrderedJson::object();
    data["receiptData"] = ReceiptData;
    data["fb"] = std::move(fb);
    OrderedJson record = OrderedJson::object();
    record["platform"] = Platform;
    record["isSandbox"] = IsSandbox;
    record["data"] = std::move(data);
    return record;
}

} // namespace rr::services
