/*
 * Gives read access to one live quest's progress, state and ids, and lets the owner delete the
 * quest or dispose of the model.
 */
#pragma once

#include "game/profile/QuestsDataModel.h"
#include "platform/rx/IDisposable.h"

#include <string>

namespace rr::game {

class IQuestModel : public platform::rx::IDisposable {
public:
    virtual float MaxProgress() const = 0;
    virtual float Progress() const = 0;
    virtual QuestState State() const = 0;
    virtual const std::string& QuestDefId() const = 0;
    virtual const std::string& QuestDataId() const = 0;
    virtual void DeleteQuest() = 0;
};

} // namespace rr::game
