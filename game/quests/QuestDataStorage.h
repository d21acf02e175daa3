/*
 * Gives quest models their records by data id behind an interface, so they need neither the
 * profile nor the save command.
 */
#pragma once

#include "game/persistence/IGameDataController.h"
#include "game/profile/UserProfileModel.h"
#include "game/quests/IQuestStorages.h"

#include <memory>

namespace rr::game {

// The quest records of the profile; every update requests a save.
class QuestDataStorage final : public IQuestDataStorage {
public:
    QuestDataStorage(std::shared_ptr<IUserProfileData> userProfile,
                     std::shared_ptr<IGameDataController> gameDataController);

    std::vector<std::string> GetAllQuestIds() override;
    std::shared_ptr<QuestData> GetQuestData(const std::string& questId) override;
    // A null newData removes the record.
    void UpdateQuestData(const std::string& questId, std::shared_ptr<QuestData> newData) override;

private:
    std::shared_ptr<IUserProfileData> _userProfile;
    // May be null; updates then change the profile without requesting a save.
    std::shared_ptr<IGameDataController> _gameDataController;
};

} // namespace rr::game
