#pragma once

#include "platform/analytics/SdkCallSink.h"

#include <functional>
#include <optional>
#include <string>

namespace rr::platform {

// What the game calls of the Facebook SDK.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() const = 0;
    // The callback runs on the main thread once the SDK is up.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    // `parameters`, when given, is an object of texts and nested objects.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<OrderedJson>& parameters) = 0;
};

// Initialises at once unless told to wait; a held initialisation completes on CompleteInit.
class FacebookSdk final : public IFacebookSdk, SdkStandIn {
public:
    using SdkStandIn::SdkStandIn;
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserIDCollectionEnabled(bool enabled) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<OrderedJson>& parameters) override;

    // Scripting.
    void HoldInit(bool hold) { holdInit_ = hold; }
    void CompleteInit();
    void SetInitialized(bool initialized) { initialized_ = initialized; }

private:
    bool initialized_ = false;
    bool holdInit_ = false;
    std::function<void()> pending_;
};

} // namespace rr::platform
