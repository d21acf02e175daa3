#pragma once

#include "services/analytics/LibraryEventManager.h"

namespace rr::services {

// AppsFlyer: the shared events and the "purchase" report of completed purchases.
class AppsFlyerEventManager final : public LibraryEventManager {
public:
    AppsFlyerEventManager();
    void Purchase(const std::string&, std::int32_t, const std::string&, const std::string&,
                  const std::string&) override {}
    void Purchase(const game::StoreProduct& productData) override { SendCompletedPurchase(productData); }
};

} // namespace rr::services
