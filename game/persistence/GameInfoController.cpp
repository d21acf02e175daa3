/*
 * Mirrors the record's first-run flag in a reactive property. Completion clears the record before
 * it notifies subscribers and requests the save, so both see false.
 */
#include "game/persistence/GameInfoController.h"

namespace rr::game {

// Without a model the session counts as the first.
GameInfoController::GameInfoController(std::shared_ptr<GameInfoModel> gameInfoModel,
                                       std::shared_ptr<IGameDataController> data)
    : isFirstSession(gameInfoModel ? gameInfoModel->isFirstSession : true),
      gameInfo(std::move(gameInfoModel)), dataController(std::move(data)) {}

void GameInfoController::CompleteFirstSession() {
    if (gameInfo) gameInfo->isFirstSession = false;
    isFirstSession.SetValue(false);
    if (dataController) dataController->SaveCommand().Execute();
}

} // namespace rr::game
