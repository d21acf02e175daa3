#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rr::game {

enum class AdsType : std::int32_t { Rewarded = 0, Banner = 1, Interstitial = 2 };
enum class AdsStatus : std::int32_t {
    Unavaiable = 0,
    Avaiable = 1,
    Rewarded = 2,
    Open = 3,
    Failed = 4,
    Closed = 5
};

// One status change of an advertisement, with the placement of the latest request of its kind:
// none before the first request of that kind, empty for the banner.
struct AdsStatusData {
    std::optional<std::string> Placement;
    AdsType Type = AdsType::Rewarded;
    AdsStatus Status = AdsStatus::Unavaiable;
};

} // namespace rr::game
