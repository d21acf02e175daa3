#pragma once

#include "platform/analytics/SdkCallSink.h"

#include <optional>
#include <string>

namespace rr::platform {

// What the game calls of the Tenjin SDK, on the instance for an API key.
class ITenjinSdk {
public:
    virtual ~ITenjinSdk() = default;
    virtual void Connect(const std::string& apiKey) = 0;
    virtual void SendEvent(const std::string& apiKey, const std::string& name) = 0;
    virtual void Transaction(const std::string& apiKey, const std::string& productId,
                             const std::string& currencyCode, int quantity, double unitPrice,
                             const std::optional<std::string>& transactionId, const std::string& receipt,
                             const std::optional<std::string>& signature) = 0;
};

// The key is never written (only whether one was given), nor the receipt (only its length).
class TenjinSdk final : public ITenjinSdk, SdkStandIn {
public:
    using SdkStandIn::SdkStandIn;
    void Connect(const std::string& apiKey) override;
    void SendEvent(const std::string& apiKey, const std::string& name) override;
    void Transaction(const std::string& apiKey, const std::string& productId, const std::string& currencyCode,
                     int quantity, double unitPrice, const std::optional<std::string>& transactionId,
                     const std::string& receipt, const std::optional<std::string>& signature) override;
};

} // namespace rr::platform
