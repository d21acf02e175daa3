#pragma once

#include "game/ads/AdsStatus.h"

#include <string>

namespace rr::game {

// Requests to the ads binder and notices of the ads controller on the global message bus.
struct ShowRewardedMessage {
    std::string Placement;
};
struct ShowInterstitialMessage {
    std::string Placement;
};
struct ShowBannerMessage {};
struct HideBannerMessage {};
// Published for every status of every advertisement.
struct AdsStatusMessage {
    AdsType Type = AdsType::Rewarded;
    AdsStatus Status = AdsStatus::Unavaiable;
};
struct InterstitialAdInfoMessage {};
struct RewardedAdInfoMessage {};

} // namespace rr::game
