/*
 * Lets quest state machines report to the rest of the game through the message bus. Each action
 * reads a quest id parameter, publishes one message on entry and finishes at once, so none of them
 * holds its state open. RegisterQuestModule makes the actions and the quest state enumeration
 * known by name.
 */
#include "game/quests/QuestActions.h"

#include "game/profile/QuestsDataModel.h"
#include "game/quests/QuestMessages.h"
#include "game/quests/StorageConstants.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmEnumType.h"
#include "platform/rx/MessageBroker.h"

namespace rr::game {

using platform::rx::MessageBroker;

void QuestStateChanged::DeclareParams(platform::fsm::FsmParamReader& p) {
    // This key starts with a lower-case letter, unlike the other two actions' "QuestId"; authored
    // machines must match it.
    p.Param("questId", questId);
}

void QuestStateChanged::OnEnter() {
    MessageBroker::Default().Publish(QuestStateChangedAction{questId.Value()});
    Finish();
}

void UpdateQuestLocals::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("QuestId", QuestId);
}

void UpdateQuestLocals::OnEnter() {
    // The variables are turned into text at this moment, so changes made later in the machine need
    // another run of this action.
    MessageBroker::Default().Publish(QuestLocalsUpdated{QuestId.Value(), Variables().ListAsText()});
    Finish();
}

void QuestFsmFinishedAction::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("QuestId", QuestId);
}

void QuestFsmFinishedAction::OnEnter() {
    MessageBroker::Default().Publish(QuestProcessingFinishedMessage{QuestId.Value()});
    Finish();
}

void RegisterQuestModule() {
    using platform::fsm::FsmActionRegistry;
    // The numbers are taken from QuestState itself, so reordering that enum cannot leave the
    // machines with stale values. The names are still written by hand, and a new state must be
    // added here.
    platform::fsm::FsmEnumType::Register(
        StorageConstants::QUEST_STATE_ENUM_NAME,
        {{"InProgress", static_cast<std::int32_t>(QuestState::InProgress)},
         {"RewardAvailable", static_cast<std::int32_t>(QuestState::RewardAvailable)},
         {"Done", static_cast<std::int32_t>(QuestState::Done)},
         {"Failed", static_cast<std::int32_t>(QuestState::Failed)},
         {"ReadyToRemove", static_cast<std::int32_t>(QuestState::ReadyToRemove)}});
    FsmActionRegistry::Register<QuestStateChanged>("QuestStateChanged");
    FsmActionRegistry::Register<UpdateQuestLocals>("UpdateQuestLocals");
    FsmActionRegistry::Register<QuestFsmFinishedAction>("QuestFsmFinishedAction");
}

} // namespace rr::game
