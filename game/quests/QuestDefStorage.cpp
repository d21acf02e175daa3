/*
 * Looks up quest definitions across the pools and builds each live quest's machine from its
 * definition's template. Lookups, weight reads and weight changes all go through one linear
 * search, so they agree on which definition an id means. The pools are shared with whoever
 * supplied them, so a changed weight is visible there too.
 */
#include "game/quests/QuestDefStorage.h"

#include "game/quests/StorageConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"

#include <stdexcept>

namespace rr::game {

using platform::Ref;

QuestDefStorage::QuestDefStorage(std::vector<std::shared_ptr<SOQuestDef>> pools,
                                 Ref<platform::Transform> questFsmParent)
    : _questFsmParent(std::move(questFsmParent)), _pools(std::move(pools)) {}

// Null pools are skipped and the first match wins. With pools [A, B] and [B, C], B always means
// the one in the first pool.
QuestDef& QuestDefStorage::Find(const std::string& questId) {
    for (const auto& pool : _pools) {
        if (!pool) continue;
        for (auto& def : pool->Quests) {
            if (def.Id == questId) return def;
        }
    }
    throw std::out_of_range("Quest with id = \"" + questId + "\" not found!");
}

const QuestDef& QuestDefStorage::GetQuestDef(const std::string& questId) {
    return Find(questId);
}

std::string QuestDefStorage::GetPoolId(const std::string& defId) const {
    for (const auto& pool : _pools) {
        if (!pool) continue;
        for (const auto& def : pool->Quests) {
            if (def.Id == defId) return pool->name;
        }
    }
    throw std::out_of_range("Quest pool not found :: " + defId);
}

// Duplicates are kept: pools [A, B] and [B, C] give A, B, B, C.
std::vector<std::string> QuestDefStorage::GetAllQuestIds() {
    std::vector<std::string> ids;
    for (const auto& pool : _pools) {
        if (!pool) continue;
        for (const auto& def : pool->Quests)
            ids.push_back(def.Id);
    }
    return ids;
}

Ref<platform::fsm::StateMachine> QuestDefStorage::InstantiateFSM(const std::string& defId,
                                                                 const std::string& questId) {
    const QuestDef& def = Find(defId);
    if (!def.QuestFsm) throw std::invalid_argument("Quest with id = \"" + defId + "\" has no state machine");
    auto copy = platform::Instantiate(Ref<platform::GameObject>(&def.QuestFsm->gameObject()),
                                      _questFsmParent.get(), false);
    copy->SetName("Quest :: " + defId + " :: " + questId);
    // The copy is searched by the template's machine name first, since an object can carry several
    // machines; any machine on it is the fallback.
    auto machine = platform::fsm::StateMachine::Find(copy, def.QuestFsm->FsmName());
    if (!machine) machine = copy->GetComponent<platform::fsm::StateMachine>();
    // Ties the copy to one quest; the template is shared by all quests of the definition and
    // cannot hold this id.
    machine->Variables().SetString(StorageConstants::FSM_QUEST_ID_NAME, questId);
    return machine;
}

// Takes a definition id, not a data id. Float holds whole numbers exactly only up to 16777216, so
// a weight of 16777217 is returned as 16777216.
float QuestDefStorage::QuestWeightFunction(const std::string& questId) {
    return static_cast<float>(Find(questId).Weight);
}

void QuestDefStorage::UpdateQuestWeight(const std::string& questId, std::int32_t newWeight) {
    Find(questId).Weight = newWeight;
}

} // namespace rr::game
