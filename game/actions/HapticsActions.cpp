/*
 * Forwards three entry-time actions to the platform's haptics; each finishes first, and the two
 * that vibrate call the device only when vibrationOn is true.
 */
#include "game/actions/HapticsActions.h"

#include "game/actions/GameFsmEnums.h"
#include "platform/fsm/FsmParamReader.h"
#include "platform/haptics/Haptics.h"

namespace rr::game {

using platform::Haptics;

void HapticsInitialize::OnEnter() {
    Finish();
    Haptics::Initialize();
}

void HapticsDefaultVibrate::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("vibrationOn", vibrationOn);
}

void HapticsDefaultVibrate::OnEnter() {
    Finish();
    if (vibrationOn.Value()) Haptics::Vibrate();
}

// Binds the parameter to the registered HapticType table, whose numbers are the enum's own, which
// lets OnEnter read it back with As.
HapticsVibrate::HapticsVibrate() : hapticType(HapticTypeFsmEnum()) {}

void HapticsVibrate::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("hapticType", hapticType);
    p.Param("vibrationOn", vibrationOn);
}

void HapticsVibrate::OnEnter() {
    Finish();
    if (vibrationOn.Value()) Haptics::Haptic(hapticType.As<platform::HapticType>());
}

} // namespace rr::game
