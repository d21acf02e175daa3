#pragma once

#include "game/ads/IAdsController.h"
#include "platform/rx/IDisposable.h"

#include <functional>
#include <memory>
#include <string>

namespace rr::ui {

// One rewarded advertisement asked for by a screen: the grant runs once, when both the Rewarded and
// the Closed status of a rewarded video with the screen's placement have come after `Arm`, in either
// order. Statuses of other placements, and any status after the grant, are ignored; a Failed status
// drops the wait.
class RewardedAdGrant {
public:
    explicit RewardedAdGrant(std::string placement) : placement_(std::move(placement)) {}
    ~RewardedAdGrant() { Cancel(); }
    RewardedAdGrant(const RewardedAdGrant&) = delete;
    RewardedAdGrant& operator=(const RewardedAdGrant&) = delete;

    // Starts a new wait in place of any earlier one. Call before showing the advertisement: the
    // simulated one answers inside the show request.
    void Arm(const game::IAdsController& ads, std::function<void()> onGranted);
    void Cancel();
    bool Waiting() const { return static_cast<bool>(subscription_); }
    const std::string& Placement() const { return placement_; }

private:
    void OnStatus(const game::AdsStatusData& status);

    std::string placement_;
    bool rewarded_ = false;
    bool closed_ = false;
    std::function<void()> granted_;
    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::ui
