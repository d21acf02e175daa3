#pragma once

#include "platform/fsm/EventTarget.h"
#include "platform/fsm/FsmAction.h"

namespace rr::game {

// Spawns a pooled copy of `SourceObject` (under `Parent` when it is live) into `Result` and sends
// `Complete`. As with every pooled spawn, a reused copy comes back inactive: the machine activates it.
class SpawnSceneObjectFromPool final : public platform::fsm::FsmAction {
public:
    SpawnSceneObjectFromPool();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::GameObjectParam SourceObject;
    platform::fsm::Vector3Param Position;
    platform::fsm::RotationParam Rotation;
    platform::fsm::GameObjectParam Parent;
    platform::fsm::BoolParam StayWorld;
    platform::fsm::EventTarget EventTarget;
    platform::fsm::GameObjectParam Result;
    platform::fsm::EventParam Complete;
};

// Returns `TargetObject` to its pool, at once or through the batched despawn, and sends `Complete`.
class DespawnSceneObjectToPool final : public platform::fsm::FsmAction {
public:
    DespawnSceneObjectToPool();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::GameObjectParam TargetObject;
    platform::fsm::BoolParam IsBatched;
    platform::fsm::EventTarget EventTarget;
    platform::fsm::EventParam Complete;
};

// Sends `trueEvent` when `targetObject` holds a live object, `falseEvent` otherwise.
class IsValidSceneObjectAction final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::GameObjectParam targetObject;
    platform::fsm::EventTarget eventTarget;
    platform::fsm::EventParam trueEvent;
    platform::fsm::EventParam falseEvent;
};

} // namespace rr::game
