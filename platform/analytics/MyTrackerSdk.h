#pragma once

#include "platform/analytics/SdkCallSink.h"
#include "platform/analytics/TextParameters.h"
#include "platform/purchasing/StoreProduct.h"

#include <string>

namespace rr::platform {

enum class MyTrackerRegion { NotSet = 0, RU = 1 };

struct MyTrackerParams {
    bool IsTrackingLaunchEnabled = true;
    int LaunchTimeout = 30;
    int BufferingPeriod = 900;
    int ForcingPeriod = 900;
    bool IsTrackingLocationEnabled = true;
    MyTrackerRegion Region = MyTrackerRegion::RU;
};

// What the game calls of the MyTracker SDK.
class IMyTrackerSdk {
public:
    virtual ~IMyTrackerSdk() = default;
    virtual void Create(const std::string& key) = 0;
    virtual void SetTrackerParams(const MyTrackerParams& params) = 0;
    virtual void Init() = 0;
    virtual void TrackEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void TrackPurchase(const StoreProduct& product) = 0;
};

// The key is never written; a purchase is traced by product id only, never its receipt.
class MyTrackerSdk final : public IMyTrackerSdk, SdkStandIn {
public:
    using SdkStandIn::SdkStandIn;
    void Create(const std::string& key) override;
    void SetTrackerParams(const MyTrackerParams& params) override;
    void Init() override;
    void TrackEvent(const std::string& name, const TextParameters& parameters) override;
    void TrackPurchase(const StoreProduct& product) override;
};

} // namespace rr::platform
