#pragma once

#include "platform/analytics/AnalyticsSdks.h"
#include "services/analytics/LibraryEventManager.h"

namespace rr::services {

// AppMetrica: the shared events, the tap and rewarded reports straight to the SDK, the scripted
// purchase with its completion watch, and revenue reports of completed purchases.
class AppMetricaEventManager final : public LibraryEventManager {
public:
    static constexpr const char* PURCHASE_COMPLETED_EVENT = "purchase_completed";

    AppMetricaEventManager();

    void PurchaseTap(const std::string& placement) override;
    void RewardedShown(const std::string& placement) override;
    void Purchase(const std::string& purchaseId, std::int32_t amount, const std::string& itemType,
                  const std::string& cartType, const std::string& currency) override;
    void Purchase(const game::StoreProduct& productData) override;

    // Receipt texts read by member name, letter case ignored; missing members stay empty. Text
    // that is not JSON throws std::invalid_argument.
    struct Receipt {
        std::string Store, TransactionID, Payload;
        static Receipt Read(const std::string& json);
    };
    struct PayloadAndroid {
        std::string Json, Signature;
        static PayloadAndroid Read(const std::string& json);
    };

private:
    std::shared_ptr<platform::IAppMetricaSdk> sdk;
};

} // namespace rr::services
