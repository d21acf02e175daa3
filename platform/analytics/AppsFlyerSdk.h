#pragma once

#include "platform/analytics/SdkCallSink.h"
#include "platform/analytics/TextParameters.h"

#include <string>

namespace rr::platform {

// What the game calls of the AppsFlyer SDK.
class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;
    virtual void SetDevKey(const std::string& key) = 0;
    virtual void SetAppID(const std::string& appId) = 0;
    virtual void StartSDK(const std::string& key, const std::string& callbackObject) = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
};

// The key is never written: the trace says only whether one was set.
class AppsFlyerSdk final : public IAppsFlyerSdk, SdkStandIn {
public:
    using SdkStandIn::SdkStandIn;
    void SetDevKey(const std::string& key) override;
    void SetAppID(const std::string& appId) override;
    void StartSDK(const std::string& key, const std::string& callbackObject) override;
    void SendEvent(const std::string& name, const TextParameters& parameters) override;
};

} // namespace rr::platform
