/*
 * Subscribes an empty handler to upgrade records on waking and keeps the subscription in the
 * component's own disposables.
 */
#include "gameplay/parts/CarModifer.h"

#include "gameplay/level/LevelMessages.h"
#include "platform/rx/MessageBroker.h"

namespace rr::gameplay {

void CarModifer::Awake() {
    disposables.Add(platform::rx::MessageBroker::Default().Receive<VehicleUpgradeMessage>().Subscribe(
        [](const VehicleUpgradeMessage&) {}));
}

} // namespace rr::gameplay
