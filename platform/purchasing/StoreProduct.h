#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rr::platform {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

std::string_view ToString(ProductType type);

// The in-app purchase module's record of one product: its definition, the store's metadata and,
// once bought, the receipt and transaction.
struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    // The quantity of the definition's payout; none when the product has no payout.
    std::optional<double> PayoutQuantity;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    // A decimal in the store's currency.
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    // JSON text from the store; none when the product has no receipt.
    std::optional<std::string> Receipt;
    std::optional<std::string> TransactionId;

    bool HasReceipt() const { return Receipt.has_value(); }
};

} // namespace rr::platform
