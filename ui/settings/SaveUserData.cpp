/*
 * Requests a save by executing the data controller's save command; a missing manager or a missing
 * controller ends in the same logged error.
 */
#include "ui/settings/SaveUserData.h"

#include "framework/logging/GameLog.h"
#include "game/IGameManager.h"
#include "game/persistence/IGameDataController.h"

namespace rr::ui {

void SaveUserData::Save() {
    const auto manager = game::IGameManager::Instance();
    const auto data = manager ? manager->DataController() : nullptr;
    if (!data) {
        framework::GameLog::LogError("SaveUserData: no game to save");
        return;
    }
    data->SaveCommand().Execute();
}

} // namespace rr::ui
