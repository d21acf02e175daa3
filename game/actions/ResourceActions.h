#pragma once

#include "platform/fsm/FsmAction.h"

namespace rr::game {

// Applies one resource amount through the resource controller; whether it was applied is not used.
class AddResources final : public platform::fsm::FsmAction {
public:
    AddResources();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::EnumParam resourceType;
    platform::fsm::IntParam resourceAmount;
    platform::fsm::BoolParam increase;
};

// Saves the profile.
class StoreResources final : public platform::fsm::FsmAction {
public:
    void OnEnter() override;
};

// Reads the amount held of one resource into `Amount` (only when `Amount` is set).
class GetGameResource final : public platform::fsm::FsmAction {
public:
    GetGameResource();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::EnumParam ResourceType;
    platform::fsm::IntParam Amount;
};

// Authored in old machines; entering it does nothing and it never finishes.
class ResourceValueAction final : public platform::fsm::FsmAction {
public:
    ResourceValueAction();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;

    platform::fsm::EnumParam Resource;
    platform::fsm::IntParam Value;
};

} // namespace rr::game
