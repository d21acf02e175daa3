/*
 * Drives a set of fire markers as one from the turret target messages. A hit on one marker's
 * transform lights them all, and the turret that aimed last is remembered as the one whose leaving
 * puts them out.
 */
#include "gameplay/boss/MarkerGroup.h"

#include "gameplay/boss/BossMessages.h"
#include "platform/rx/MessageBroker.h"

#include <algorithm>

namespace rr::gameplay {

void MarkerGroup::Awake() {
    EnableAll(false);
    subscription_ = platform::rx::MessageBroker::Default().Receive<BossTargetChangedMessage>().Subscribe(
        [this](const BossTargetChangedMessage& message) { OnTargetChanged(message); });
}

void MarkerGroup::EnableAll(bool value) {
    for (const auto& marker : markers)
        if (auto* m = marker.get()) m->EnableMarker(value);
}

void MarkerGroup::OnTargetChanged(const BossTargetChangedMessage& message) {
    // An empty target is ruled out first, so a turret that lost its target counts as aiming
    // elsewhere.
    const bool aimsHere = message.target && std::any_of(markers.begin(), markers.end(), [&](const auto& marker) {
                              const auto* m = marker.get();
                              return m && message.target == &m->transform();
                          });
    if (aimsHere) {
        turret = message.controller;
        EnableAll(true);
        return;
    }
    // If turret A aims here, a message that B aims elsewhere changes nothing; the same message
    // from A hides the markers.
    if (!turret || turret == message.controller) {
        EnableAll(false);
        turret = nullptr;
    }
}

void MarkerGroup::OnDestroy() {
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

} // namespace rr::gameplay
