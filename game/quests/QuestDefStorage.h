#pragma once

#include "game/quests/IQuestStorages.h"
#include "game/quests/SOQuestDef.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::game {

// The quest definitions of the controller's pools, looked up in pool order, then list order.
class QuestDefStorage final : public IQuestDefsStorage {
public:
    QuestDefStorage(std::vector<std::shared_ptr<SOQuestDef>> pools,
                    platform::Ref<platform::Transform> questFsmParent);

    // std::out_of_range "Quest with id = "<id>" not found!" for an id no pool holds.
    const QuestDef& GetQuestDef(const std::string& questId) override;
    // std::out_of_range "Quest pool not found :: <id>".
    std::string GetPoolId(const std::string& defId) const;
    std::vector<std::string> GetAllQuestIds() override;
    platform::Ref<platform::fsm::StateMachine> InstantiateFSM(const std::string& defId,
                                                              const std::string& questId) override;
    float QuestWeightFunction(const std::string& questId) override;
    void UpdateQuestWeight(const std::string& questId, std::int32_t newWeight);

private:
    QuestDef& Find(const std::string& questId);

    platform::Ref<platform::Transform> _questFsmParent;
    std::vector<std::shared_ptr<SOQuestDef>> _pools;
};

} // namespace rr::game
