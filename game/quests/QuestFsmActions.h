#pragma once

#include "platform/fsm/FsmAction.h"

namespace rr::game {

// State-machine actions over the quests component (QuestController::Find(), looked up on every
// entry). Without a controller the actions that need one log it and finish; an action whose
// controller call fails (an unknown definition, nothing to draw) stays unfinished.

// storeTo = the quests component, or none.
class FindQuestController final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::ObjectParam storeTo;
};

// storeAt = the live quest whose data id is questDataId (left as it was when none is); without an
// output it does nothing and stays unfinished.
class FindQuestModel final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam questDataId;
    platform::fsm::ObjectParam storeAt;
};

// OnTrue when a live quest is not Done, OnFalse otherwise (also without quests or a controller).
class CheckUnFinishedQuestsExists final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::EventParam OnTrue;
    platform::fsm::EventParam OnFalse;
};

// storeTo = the data ids of the live quests, in collection order (empty without a controller).
class GetActiveQuestIds final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::ArrayParam storeTo;
};

// defArray = the ids of every quest definition of the pools.
class GetAllQuestDefIds final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::ArrayParam defArray;
};

class GenerateNewQuest final : public platform::fsm::FsmAction {
public:
    void OnEnter() override;
};

class RegenerateQuests final : public platform::fsm::FsmAction {
public:
    void OnEnter() override;
};

// Publishes SetQuestWeightMessage; the controller applies it.
class UpdateQuestWeightAction final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam QuestId;
    platform::fsm::IntParam Weight;
};

// The definition id and pool id of the live quest with data id QuestId; with no such quest it logs
// "Pool not found for :: <id>" and stays unfinished.
class GetPoolId final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam QuestId;
    platform::fsm::StringParam StoreQuestDefIdTo;
    platform::fsm::StringParam StorePoolIdTo;
};

// The authored template machine of the definition QuestId: its object, its name and the path of
// the machine template it is built from (empty when none).
class GetQuestDefFsm final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam QuestId;
    platform::fsm::GameObjectParam storeFsmSceneObject;
    platform::fsm::StringParam storeFsmName;
    platform::fsm::StringParam storeFsmTemplateName;
};

// Destroys the target's children from the last to the first; with onlyActive only those whose own
// active flag is on.
class DestroyAllChildren final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::TargetObject gameObject;
    platform::fsm::BoolParam onlyActive;
};

// Registers the actions above and the quest time and progress actions; safe to call again.
void RegisterQuestFsmActions();

} // namespace rr::game
