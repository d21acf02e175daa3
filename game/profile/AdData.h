#pragma once

#include <cstdint>

namespace rr::game {

// Advertisements shown in this run; kept in memory only, so every run starts from 0.
class AdData final {
public:
    std::int32_t InterstitialWatched = 0;
    std::int32_t RewardedWatched = 0;
};

} // namespace rr::game
