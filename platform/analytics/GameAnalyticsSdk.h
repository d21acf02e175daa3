#pragma once

#include "platform/analytics/SdkCallSink.h"

#include <optional>
#include <string>
#include <string_view>

namespace rr::platform {

// The numbers index the name table in NewProgressionEvent, so they must stay in step with it.
enum class GAProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class GAResourceFlowType { Source = 1, Sink = 2 };

// What the game calls of the GameAnalytics SDK.
class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;
    virtual void Initialize() = 0;
    // An absent value is traced as null, which keeps it distinct from 0.
    virtual void NewDesignEvent(const std::string& eventName, std::optional<float> eventValue) = 0;
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, const std::string& progression03) = 0;
    virtual void NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    // The amount is a whole number here, unlike the float in NewResourceEvent.
    virtual void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType) = 0;
};

// SdkStandIn is a private base, so outside code can use this class as an IGameAnalyticsSdk but not
// as an SdkStandIn; the inherited constructor takes the sink.
class GameAnalyticsSdk final : public IGameAnalyticsSdk, SdkStandIn {
public:
    using SdkStandIn::SdkStandIn;
    void Initialize() override;
    void NewDesignEvent(const std::string& eventName, std::optional<float> eventValue) override;
    void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03) override;
    void NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;
};

} // namespace rr::platform
