/*
 * Holds the advertisement settings behind an interface, so that users depend on the getters and
 * not on the asset. Settings that may change while the game runs are reactive properties, handed
 * out by reference so that a write reaches the same object its subscribers watch. The rest are
 * plain values that can only be read through the interface.
 */
#pragma once

#include "platform/core/Asset.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <string>

namespace rr::game {

class IAdsConfiguration {
public:
    virtual ~IAdsConfiguration() = default;
    virtual float ReloadInterstitialDelay() const = 0;
    // The text getters return references into the configuration object, so a caller that may
    // outlive it has to keep a copy.
    virtual const std::string& AndroidKey() const = 0;
    virtual const std::string& IosKey() const = 0;
    // Handed out writable: remote settings overwrite the delay and the interstitial switch.
    virtual platform::rx::ReactiveProperty<float>& InterstitialDelay() = 0;
    virtual platform::rx::ReactiveProperty<bool>& IsInterstitialEnabled() = 0;
    // Writable like the two above, since the interface has no read-only view of these switches.
    virtual platform::rx::ReactiveProperty<bool>& IsRewardedEnabled() = 0;
    virtual platform::rx::ReactiveProperty<bool>& IsBannerEnabled() = 0;
    virtual const std::string& BannerSize() const = 0;
    virtual std::int32_t BannerPosition() const = 0;
};

// The advertisement settings; the game works on a copy made at each configuration load.
class AdsConfiguration final : public platform::Asset, public IAdsConfiguration {
    RR_ASSET(AdsConfiguration)

public:
    std::string androidKey = "85460dcd";
    std::string iosKey = "8545d445";
    // The mediation SDK's names for them: a screen-adaptive banner at the top.
    std::string bannerSize = "SMART";
    std::int32_t bannerPosition = 1;
    float reloadInterstitialDelay = 60.0f;
    // The braces give the starting values, which hold until a field visitor or a later write
    // changes them.
    platform::rx::ReactiveProperty<float> interstitialDelay{60.0f};
    platform::rx::ReactiveProperty<bool> isInterstitialEnabled{true};
    platform::rx::ReactiveProperty<bool> isRewardedEnabled{true};
    // The one switch that starts off; interstitial and rewarded advertisements start on.
    platform::rx::ReactiveProperty<bool> isBannerEnabled{false};

    float ReloadInterstitialDelay() const override { return reloadInterstitialDelay; }
    const std::string& AndroidKey() const override { return androidKey; }
    const std::string& IosKey() const override { return iosKey; }
    // Returns the member itself, not its current value, so the caller can both subscribe and
    // write.
    platform::rx::ReactiveProperty<float>& InterstitialDelay() override { return interstitialDelay; }
    platform::rx::ReactiveProperty<bool>& IsInterstitialEnabled() override { return isInterstitialEnabled; }
    platform::rx::ReactiveProperty<bool>& IsRewardedEnabled() override { return isRewardedEnabled; }
    platform::rx::ReactiveProperty<bool>& IsBannerEnabled() override { return isBannerEnabled; }
    const std::string& BannerSize() const override { return bannerSize; }
    std::int32_t BannerPosition() const override { return bannerPosition; }

    // Names the fields for the visitor; a new setting has to be added there too, or the visitor
    // will not see it.
    void DeclareFields(platform::FieldVisitor& f) override;
};

} // namespace rr::game
