#include "platform/ads/AdsMediation.h"

#include "platform/core/Engine.h"

namespace rr::platform {

namespace {

std::shared_ptr<AdsAgent>& Installed() {
    static std::shared_ptr<AdsAgent> agent;
    static const bool resetHook = [] {
        Engine::AddResetHook([] { AdsMediation::RemoveAgent(); });
        return true;
    }();
    (void)resetHook;
    return agent;
}

// Hooks are installed before main, never while the engine is walking a hook list.
[[maybe_unused]] const bool kHooksInstalled = (Installed(), true);

} // namespace

std::shared_ptr<AdsAgent> AdsMediation::Agent() {
    return Installed();
}

std::shared_ptr<AdsAgent> AdsMediation::InstallAgent() {
    Installed() = std::make_shared<AdsAgent>();
    return Installed();
}

void AdsMediation::RemoveAgent() {
    Installed().reset();
}

} // namespace rr::platform
