/*
 * Tracks one wait as two flags, a callback and a subscription. A held subscription is what marks
 * the wait as running; `Cancel` drops it together with the callback.
 */
#include "ui/level/RewardedAdGrant.h"

namespace rr::ui {

using game::AdsStatus;

void RewardedAdGrant::Arm(const game::IAdsController& ads, std::function<void()> onGranted) {
    Cancel();
    rewarded_ = false;
    closed_ = false;
    granted_ = std::move(onGranted);
    subscription_ =
        ads.AdsStatusNotification().Subscribe([this](const game::AdsStatusData& status) { OnStatus(status); });
}

void RewardedAdGrant::Cancel() {
    // The member is emptied before Dispose runs, so a nested `Cancel` finds nothing left to
    // dispose.
    if (auto subscription = std::exchange(subscription_, nullptr)) subscription->Dispose();
    granted_ = nullptr;
}

void RewardedAdGrant::OnStatus(const game::AdsStatusData& status) {
    if (!subscription_ || status.Type != game::AdsType::Rewarded || status.Placement != placement_) return;
    switch (status.Status) {
    case AdsStatus::Rewarded:
        rewarded_ = true;
        break;
    case AdsStatus::Closed:
        closed_ = true;
        break;
    case AdsStatus::Failed:
        Cancel();
        return;
    default:
        return;
    }
    // Closed first sets its flag and stops here; Rewarded then gets past.
    if (!rewarded_ || !closed_) return;
    // Taken out first: the grant may end the screen that owns this wait.
    auto grant = std::move(granted_);
    // Comes before the grant, so a callback that calls `Arm` keeps its new wait.
    Cancel();
    if (grant) grant();
}

} // namespace rr::ui
