/*
 * Turns one fire marker on or off from the turret target messages on the broker. Awake hides the
 * marker before subscribing, so it stays dark until a message names this object's transform.
 */
#include "gameplay/boss/MarkerActivator.h"

#include "gameplay/boss/BossMessages.h"
#include "platform/rx/MessageBroker.h"

namespace rr::gameplay {

void MarkerActivator::Awake() {
    if (!fireMarker) fireMarker = GetComponent<BossFireMarker>();
    if (auto* marker = fireMarker.get()) marker->EnableMarker(false);
    subscription_ = platform::rx::MessageBroker::Default().Receive<BossTargetChangedMessage>().Subscribe(
        [this](const BossTargetChangedMessage& message) { OnTargetChanged(message); });
}

void MarkerActivator::OnTargetChanged(const BossTargetChangedMessage& message) {
    auto* marker = fireMarker.get();
    // Targets are compared by identity, so a child or parent of this object does not count.
    if (message.target == &transform()) {
        if (marker) marker->EnableMarker(true);
        controller = message.controller;
        return;
    }
    // Another turret's message also makes it forget which turret aimed here, as authored.
    if (!controller || controller == message.controller) {
        if (marker) marker->EnableMarker(false);
    }
    controller = nullptr;
}

void MarkerActivator::OnDestroy() {
    // The handler captures this object, so it must not outlive it.
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

} // namespace rr::gameplay
