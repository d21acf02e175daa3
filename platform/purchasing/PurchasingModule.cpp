/*
 * Keeps an in-memory product catalogue and a list of purchase listeners, and lets the caller play
 * the store. LoadCatalogue and AddToCatalogue append items, the lookups scan them in order, and
 * CompletePurchase turns a name into an item and hands it to the listeners. One shared module is
 * created on first use and dropped by an engine reset hook, after which the next request builds a
 * new one.
 */
#include "platform/purchasing/PurchasingModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/JsonUtil.h"

#include <algorithm>

namespace rr::platform {

std::string_view ToString(ProductType type) {
    switch (type) {
    case ProductType::Consumable:
        return "Consumable";
    case ProductType::NonConsumable:
        return "NonConsumable";
    case ProductType::Subscription:
        return "Subscription";
    }
    return "Unknown";
}

// Ids start at 1 and only grow, so a removed id is not handed out again by the same module.
PurchasingModule::ListenerId PurchasingModule::AddPurchaseCompletedListener(Listener listener) {
    const auto id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void PurchasingModule::RemovePurchaseCompletedListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

std::optional<StoreProduct> PurchasingModule::ProductByName(const std::string& name) const {
    const auto it = std::find_if(catalogue_.begin(), catalogue_.end(),
                                 [&](const CatalogueItem& c) { return c.item.Name == name; });
    if (it == catalogue_.end()) return std::nullopt;
    return it->product;
}

// Matches on the product's Id, not on the item name; the first match answers, and an unknown
// product reads as Unsupported.
SubscriptionResult PurchasingModule::IsFreeTrial(const StoreProduct& product,
                                                 const std::optional<std::string>&) const {
    for (const auto& c : catalogue_)
        if (c.product.Id == product.Id) return c.freeTrial;
    return SubscriptionResult::Unsupported;
}

void PurchasingModule::AddToCatalogue(CatalogueItem item) {
    catalogue_.push_back(std::move(item));
}

bool PurchasingModule::LoadCatalogue(std::string_view json) {
    std::string error;
    const auto root = JsonUtil::Parse(json, &error);
    if (!root || !root->is_object() || !root->contains("items") || !(*root)["items"].is_array()) {
        Log::Error("Purchasing: the product catalogue is not readable: " + error);
        return false;
    }
    // Items are gathered here and appended after the loop. Loading adds to the catalogue without
    // replacing it, so loading the same text twice leaves two entries for each item.
    std::vector<CatalogueItem> items;
    for (const auto& entry : (*root)["items"]) {
        CatalogueItem c;
        JsonUtil::Read(entry, "name", c.item.Name);
        JsonUtil::Read(entry, "price", c.item.PriceText);
        std::int32_t trial = 1;
        // The range check keeps the cast within the enumerators: 0 becomes True and 2 becomes
        // Unsupported, while 3 is ignored and the default False stays.
        if (JsonUtil::Read(entry, "freeTrial", trial) && trial >= 0 && trial <= 2)
            c.freeTrial = static_cast<SubscriptionResult>(trial);
        OrderedJson product;
        if (JsonUtil::Read(entry, "product", product)) {
            auto& p = c.product;
            JsonUtil::Read(product, "id", p.Id);
            JsonUtil::Read(product, "storeSpecificId", p.StoreSpecificId);
            std::int32_t type = 0;
            if (JsonUtil::Read(product, "type", type) && type >= 0 && type <= 2)
                p.Type = static_cast<ProductType>(type);
            double quantity = 0;
            if (JsonUtil::Read(product, "payoutQuantity", quantity)) p.PayoutQuantity = quantity;
            JsonUtil::Read(product, "title", p.LocalizedTitle);
            JsonUtil::Read(product, "description", p.LocalizedDescription);
            JsonUtil::Read(product, "price", p.LocalizedPrice);
            JsonUtil::Read(product, "currency", p.IsoCurrencyCode);
            std::string text;
            if (JsonUtil::Read(product, "receipt", text)) p.Receipt = text;
            if (JsonUtil::Read(product, "transactionId", text)) p.TransactionId = text;
        }
        // A nameless item could not be asked for by a real name. Skipping it does not fail the
        // load, which still returns true.
        if (c.item.Name.empty()) {
            Log::Error("Purchasing: a catalogue item without a name is left out");
            continue;
        }
        items.push_back(std::move(c));
    }
    for (auto& c : items)
        catalogue_.push_back(std::move(c));
    return true;
}

void PurchasingModule::CompletePurchase(const std::string& name) {
    // Starts with an empty price text for names outside the catalogue. The loop below has no
    // break, so among entries of the same name the last one supplies the item.
    PurchasedItem item{name, {}};
    for (const auto& c : catalogue_)
        if (c.item.Name == name) item = c.item;
    // Listeners may remove themselves (or others) while being told.
    const auto snapshot = listeners_;
    // Each id is looked up again just before its call. If listener 1 removes listener 2, then 2 is
    // skipped and 3 is still told; a listener added meanwhile is not in the snapshot and waits for
    // the next purchase.
    for (const auto& [id, listener] : snapshot) {
        const bool live = std::any_of(listeners_.begin(), listeners_.end(),
                                      [id = id](const auto& entry) { return entry.first == id; });
        if (live) listener(item);
    }
}

namespace {

std::shared_ptr<PurchasingModule>& Installed() {
    static std::shared_ptr<PurchasingModule> module;
    // A static initialiser runs once, so the hook is registered a single time however often
    // Installed() is called.
    static const bool resetHook = [] {
        Engine::AddResetHook([] { Purchasing::Reset(); });
        return true;
    }();
    (void)resetHook;
    return module;
}

// Forces the registration during static initialisation, before the first Module() call.
[[maybe_unused]] const bool kHooksInstalled = (Installed(), true);

} // namespace

std::shared_ptr<PurchasingModule> Purchasing::Module() {
    if (!Installed()) Installed() = std::make_shared<PurchasingModule>();
    return Installed();
}

// Drops only this reference; a caller still holding the old module keeps it alive, apart from the
// one Module() creates next.
void Purchasing::Reset() {
    Installed().reset();
}

} // namespace rr::platform
