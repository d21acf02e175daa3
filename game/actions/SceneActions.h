#pragma once

#include "platform/fsm/FsmAction.h"

namespace rr::game {

// Makes the loaded scene `sceneName` the active scene, sends `finishEvent` and finishes; while no
// such scene is loaded it does nothing and stays unfinished.
class SetSceneActive final : public platform::fsm::FsmAction {
public:
    SetSceneActive();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::StringParam sceneName;
    platform::fsm::EventParam finishEvent;
};

// Sets the engine's garbage-collector mode, outside the editor only.
class SetGarbageCollectorModeAction final : public platform::fsm::FsmAction {
public:
    SetGarbageCollectorModeAction();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::EnumParam mode;
};

// Stores the nearest object, from the target up through its ancestors, that carries a rigid body,
// and sends `OnFound`; leaves `saveToValue` as it was when there is none.
class GetRigidBodyFromParent final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::TargetObject gameObject;
    platform::fsm::GameObjectParam saveToValue;
    platform::fsm::EventParam OnFound;
};

} // namespace rr::game
