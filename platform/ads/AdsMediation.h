#pragma once

#include "platform/ads/AdsAgent.h"

#include <memory>

namespace rr::platform {

// Where the game gets the ad-mediation agent of the platform it runs on. The machine the game runs
// on has none until a test or the app installs one; Engine::Reset removes it.
class AdsMediation {
public:
    // The installed agent, or none.
    static std::shared_ptr<AdsAgent> Agent();
    // Installs a fresh agent in place of any earlier one and returns it.
    static std::shared_ptr<AdsAgent> InstallAgent();
    static void RemoveAgent();
};

} // namespace rr::platform
