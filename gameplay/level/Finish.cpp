/*
 * Turns a player-tagged collider entering the trigger into a FinishPoint request on the message
 * bus.
 */
#include "gameplay/level/Finish.h"

#include "gameplay/level/LevelMessages.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/rx/MessageBroker.h"

namespace rr::gameplay {

void Finish::OnTriggerEnter(platform::Collider& other) {
    // Every tagged collider that enters publishes its own request; nothing here remembers an
    // earlier one.
    if (!other.gameObject().CompareTag("Player")) return;
    platform::Log::Info("Finish PLAYER TRIGGER");
    platform::rx::MessageBroker::Default().Publish(ActivateGameplayStateMessage{GameplayState::FinishPoint});
}

} // namespace rr::gameplay
