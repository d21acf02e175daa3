/*
 * Takes objects from the pools, returns them and tests whether a reference is live, when a state
 * is entered. Each action finishes first, then works and sends its event to the chosen target in
 * the same call. Spawning and despawning send nothing when their object is missing or no copy is
 * made, so a machine needs another way out for that case.
 */
#include "game/actions/PoolActions.h"

#include "framework/pools/BatchedPoolExtensions.h"
#include "framework/pools/ObjectPoolExtension.h"
#include "platform/core/GameObject.h"
#include "platform/fsm/FsmParamReader.h"

namespace rr::game {

using platform::GameObject;
using platform::Ref;

SpawnSceneObjectFromPool::SpawnSceneObjectFromPool() : StayWorld(false) {}

void SpawnSceneObjectFromPool::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("SourceObject", SourceObject);
    p.Param("Position", Position);
    p.Param("Rotation", Rotation);
    p.Param("Parent", Parent);
    p.Param("StayWorld", StayWorld);
    p.Param("EventTarget", EventTarget);
    p.Param("Result", Result);
    p.Param("Complete", Complete);
}

void SpawnSceneObjectFromPool::OnEnter() {
    Finish();
    const Ref<GameObject> source = SourceObject.Value();
    if (!source) return;
    const Ref<GameObject> parent = Parent.Value();
    platform::Transform* under = parent ? &parent->transform() : nullptr;
    // An unset rotation becomes identity, so the copy is spawned with no turn.
    const auto rotation = Rotation.IsNone() ? platform::Quaternion::identity() : Rotation.Value();
    const Ref<GameObject> copy =
        framework::ObjectPoolExtension::Spawn(source, Position.Value(), rotation, under, StayWorld.Value());
    if (!copy) return;
    // Result is stored before the event goes out, so whatever reacts to Complete already finds the
    // new copy.
    Result.SetValue(copy);
    SendEvent(EventTarget, Complete);
}

DespawnSceneObjectToPool::DespawnSceneObjectToPool() : IsBatched(false) {}

void DespawnSceneObjectToPool::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("TargetObject", TargetObject);
    p.Param("IsBatched", IsBatched);
    p.Param("EventTarget", EventTarget);
    p.Param("Complete", Complete);
}

void DespawnSceneObjectToPool::OnEnter() {
    Finish();
    const Ref<GameObject> target = TargetObject.Value();
    if (!target) return;
    // Complete follows as soon as either call returns, whichever route is chosen.
    if (IsBatched.Value())
        framework::BatchedPoolExtensions::DespawnBatched(target, false);
    else
        framework::ObjectPoolExtension::Despawn(target, false);
    SendEvent(EventTarget, Complete);
}

void IsValidSceneObjectAction::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("targetObject", targetObject);
    p.Param("eventTarget", eventTarget);
    p.Param("trueEvent", trueEvent);
    p.Param("falseEvent", falseEvent);
}

void IsValidSceneObjectAction::OnEnter() {
    Finish();
    // An empty reference is an ordinary answer here, so one of the two events is chosen in both
    // cases.
    SendEvent(eventTarget, targetObject.Value() ? trueEvent : falseEvent);
}

} // namespace rr::game
