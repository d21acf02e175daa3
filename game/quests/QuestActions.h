#pragma once

#include "platform/fsm/FsmAction.h"

namespace rr::game {

// Publishes QuestStateChangedAction for the quest named by `questId`.
class QuestStateChanged final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam questId;
};

// Publishes every variable of its own machine as text, to be stored with the quest's record.
class UpdateQuestLocals final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam QuestId;
};

// Publishes QuestProcessingFinishedMessage: the quest's model lets its machine go.
class QuestFsmFinishedAction final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam QuestId;
};

// Registers the quest actions and the "QuestState" machine enumeration; safe to call again.
void RegisterQuestModule();

} // namespace rr::game
