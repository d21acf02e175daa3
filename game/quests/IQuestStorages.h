#pragma once

#include "platform/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::platform::fsm {
class StateMachine;
}

namespace rr::game {

class QuestData;
struct QuestDef;

// Where quest definitions come from (the game implements it).
class IQuestDefsStorage {
public:
    virtual ~IQuestDefsStorage() = default;
    virtual const QuestDef& GetQuestDef(const std::string& questId) = 0;
    // A new copy of the definition's machine, already carrying `questId` in "QuestDataID".
    virtual platform::Ref<platform::fsm::StateMachine> InstantiateFSM(const std::string& defId,
                                                                      const std::string& questId) = 0;
    virtual std::vector<std::string> GetAllQuestIds() = 0;
    virtual float QuestWeightFunction(const std::string& questId) = 0;
};

// Where live quests' records are kept (the game implements it and saves after every update).
class IQuestDataStorage {
public:
    virtual ~IQuestDataStorage() = default;
    virtual std::vector<std::string> GetAllQuestIds() = 0;
    virtual std::shared_ptr<QuestData> GetQuestData(const std::string& questId) = 0;
    // A null record removes the entry.
    virtual void UpdateQuestData(const std::string& questId, std::shared_ptr<QuestData> newData) = 0;
};

} // namespace rr::game
