#pragma once

#include "platform/purchasing/StoreProduct.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rr::platform {

// A bought item as the module names it.
struct PurchasedItem {
    std::string Name;
    // The catalogue's configured price text.
    std::string PriceText;
};

enum class SubscriptionResult { True = 0, False = 1, Unsupported = 2 };

// What the game uses of the in-app purchase module: completion notifications, product records by
// item name, and subscription information. Its purchase flow is its own. Main thread only.
class IPurchasingModule {
public:
    using Listener = std::function<void(const PurchasedItem&)>;
    using ListenerId = std::uint64_t;

    virtual ~IPurchasingModule() = default;
    virtual ListenerId AddPurchaseCompletedListener(Listener listener) = 0;
    virtual void RemovePurchaseCompletedListener(ListenerId id) = 0;
    virtual std::optional<StoreProduct> ProductByName(const std::string& name) const = 0;
    // The Apple store extensions' introductory prices by store-specific id; none off the Apple store.
    virtual std::optional<std::map<std::string, std::string>> IntroductoryPriceDictionary() const = 0;
    virtual SubscriptionResult IsFreeTrial(const StoreProduct& product,
                                           const std::optional<std::string>& introJson) const = 0;
};

// The headless module: an authored catalogue of items with their product records, completions fired
// by the caller, and a count of its listeners.
class PurchasingModule final : public IPurchasingModule {
public:
    struct CatalogueItem {
        PurchasedItem item;
        StoreProduct product;
        // The subscription information's answer for this product.
        SubscriptionResult freeTrial = SubscriptionResult::False;
    };

    ListenerId AddPurchaseCompletedListener(Listener listener) override;
    void RemovePurchaseCompletedListener(ListenerId id) override;
    std::optional<StoreProduct> ProductByName(const std::string& name) const override;
    std::optional<std::map<std::string, std::string>> IntroductoryPriceDictionary() const override {
        return introductoryPrices;
    }
    SubscriptionResult IsFreeTrial(const StoreProduct& product,
                                   const std::optional<std::string>& introJson) const override;

    void AddToCatalogue(CatalogueItem item);
    // Reads {"items":[{"name","price","product":{...},"freeTrial"}]}; returns false (and logs) on a
    // malformed text, keeping what it had.
    bool LoadCatalogue(std::string_view json);
    // Notifies every listener that `name` was bought; an item outside the catalogue is passed on
    // with no price text.
    void CompletePurchase(const std::string& name);
    std::size_t ListenerCount() const { return listeners_.size(); }

    std::optional<std::map<std::string, std::string>> introductoryPrices;

private:
    std::vector<CatalogueItem> catalogue_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

// Where the game finds the module; Engine::Reset gives a fresh, empty one.
class Purchasing {
public:
    static std::shared_ptr<PurchasingModule> Module();
    static void Reset();
};

} // namespace rr::platform
