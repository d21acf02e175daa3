/*
 * Reads, replaces and removes the profile's quest records, fetching the record table anew from the
 * profile on every call.
 */
#include "game/quests/QuestDataStorage.h"

namespace rr::game {

QuestDataStorage::QuestDataStorage(std::shared_ptr<IUserProfileData> userProfile,
                                   std::shared_ptr<IGameDataController> gameDataController)
    : _userProfile(std::move(userProfile)), _gameDataController(std::move(gameDataController)) {}

std::vector<std::string> QuestDataStorage::GetAllQuestIds() {
    std::vector<std::string> ids;
    for (const auto& [id, record] : _userProfile->QuestData()->Quests())
        ids.push_back(id);
    return ids;
}

// Null means no record, which QuestModel tests for; otherwise the caller shares the stored object,
// so edits show at once but request no save.
std::shared_ptr<QuestData> QuestDataStorage::GetQuestData(const std::string& questId) {
    std::shared_ptr<QuestData> record;
    _userProfile->QuestData()->Quests().TryGetValue(questId, record);
    return record;
}

void QuestDataStorage::UpdateQuestData(const std::string& questId, std::shared_ptr<QuestData> newData) {
    auto& quests = _userProfile->QuestData()->Quests();
    // A null record means removal; both branches go on to the save request.
    if (newData) {
        quests.Set(questId, std::move(newData));
    } else {
        quests.Remove(questId);
    }
    if (_gameDataController) _gameDataController->SaveCommand().Execute();
}

} // namespace rr::game
