#pragma once

#include "platform/fsm/FsmAction.h"

namespace rr::game {

// Initialises the device's haptics.
class HapticsInitialize final : public platform::fsm::FsmAction {
public:
    void OnEnter() override;
};

// The device's default vibration, when `vibrationOn`.
class HapticsDefaultVibrate final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::BoolParam vibrationOn;
};

// A haptic of `hapticType`, when `vibrationOn`; no plain vibration stands in where haptics are missing.
class HapticsVibrate final : public platform::fsm::FsmAction {
public:
    HapticsVibrate();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::EnumParam hapticType;
    platform::fsm::BoolParam vibrationOn;
};

} // namespace rr::game
