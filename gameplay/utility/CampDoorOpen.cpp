/*
 * Slides two doors from the local positions captured at start to their open positions. The trigger
 * only raises `opening` and fires the effects; Update does the moving and lowers the flag again
 * once `timer` is reached.
 */
#include "gameplay/utility/CampDoorOpen.h"

#include "platform/core/Time.h"
#include "platform/fsm/Fsm.h"
#include "platform/physics/Collider.h"

namespace rr::gameplay {

using platform::Vector3;

void CampDoorOpen::Start() {
    if (auto* left = door_L.get()) doorLClosed_ = left->transform().localPosition();
    if (auto* right = door_R.get()) doorRClosed_ = right->transform().localPosition();
}

void CampDoorOpen::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // A later entry fires the effects again, but Update then runs for one frame only, as
    // `runningTime` is already past `timer`.
    opening = true;
    platform::fsm::Broadcast(kFinishSoundEvent);
    if (auto* left = psLeft.get()) left->Emit(kBurst);
    if (auto* right = psRight.get()) right->Emit(kBurst);
}

void CampDoorOpen::Update() {
    if (!opening) return;
    runningTime += platform::Time::deltaTime();
    // The elapsed seconds are the lerp fraction: 0.25 s in, a door is a quarter of the way.
    if (auto* left = door_L.get())
        left->transform().SetLocalPosition(Vector3::Lerp(doorLClosed_, doorLnewPos, runningTime));
    if (auto* right = door_R.get())
        right->transform().SetLocalPosition(Vector3::Lerp(doorRClosed_, doorRnewPos, runningTime));
    if (timer <= runningTime) opening = false;
}

} // namespace rr::gameplay
