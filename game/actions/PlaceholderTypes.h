#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Behaviour.h"
#include "platform/fsm/EventTarget.h"
#include "platform/fsm/FsmAction.h"

namespace rr::game {

// Types that authored machines and objects name but that carry no behaviour of their own.

// An event target kept as an asset, for machines that share one.
class EventDataSenderProxy final : public platform::Asset {
    RR_ASSET(EventDataSenderProxy)

public:
    platform::fsm::EventTarget EventTarget;
};

// Marks the object of the game's state-flow machine.
class GameStateMachine final : public platform::Behaviour {
    RR_COMPONENT(GameStateMachine)
};

class HashTableSortKeysfromValues final : public platform::Behaviour {
    RR_COMPONENT(HashTableSortKeysfromValues)
};

class ScriptGraphActionsUtils final {};

// Entering it does nothing and it never finishes: a state holding it leaves by another event.
class MakeExplosionDamage final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;

    platform::fsm::EventTarget EventTarget;
    platform::fsm::GameObjectParam SourceObject;
};

} // namespace rr::game
