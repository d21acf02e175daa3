#pragma once

#include "platform/io/JsonUtil.h"
#include "platform/purchasing/StoreProduct.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rr::services {

// The purchase-report record, written as compact JSON in member order; absent values are null.
struct FacebookPurchaseData {
    struct FacebookData {
        std::optional<std::string> BundleShortVersion;
        // The report server expects the text "null" here, not a JSON null.
        std::string UserId = "null";
        std::string AdvertiserId;
        bool AdvertiserTrackingEnabled = false;
        bool ApplicationTrackingEnabled = true;
        std::string ProductId;
        double ProductQuantity = 0;
        std::string ProductTitle;
        std::string ProductDescription;
        double ValueToSum = 0;
        std::int32_t LogTime = 0;
        std::int32_t NumItems = 1;
        std::string Currency;
        std::string TransactionDate;
        std::optional<std::vector<std::string>> ExtInfo;
    };

    std::string Platform;
    bool IsSandbox = false;
    platform::OrderedJson ReceiptData;
    FacebookData Facebook;

    // Throws std::invalid_argument for a product without a payout or whose receipt is not a JSON
    // object: such a product cannot be reported.
    static FacebookPurchaseData FromProduct(const platform::StoreProduct& product, const std::string& advertiserId,
                                            bool trackingEnabled, std::int64_t unixMilliseconds);

    // "yyyy-MM-dd hh:mm:ss+ffff" in UTC: the hour on the 12-hour clock (01 to 12), then the
    // ten-thousandths of the second. The server reads the date in this form.
    static std::string TransactionDateText(std::int64_t unixTicks100ns);
    // "android", "ios" on iPhone and in the editor, "unsupported" elsewhere.
    static std::string PlatformName();

    platform::OrderedJson ToJson() const;
};

} // namespace rr::services
