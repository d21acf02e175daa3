/*
 * Implements the game state machine as a table of handlers indexed by state. SetState runs the
 * handler of the requested state, follows a differing answer with a new request, and stores a
 * state only when its handler confirms it.
 */
#include "game/state/GameStateController.h"

#include "framework/logging/GameLog.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace rr::game {

// The handlers write this->gameInfo and the like because the constructor parameters have the same
// names and have already been moved from.
GameStateController::GameStateController(std::shared_ptr<IRemoteSettingsData> remoteSettings,
                                         std::shared_ptr<IGameInfoController> gameInfo,
                                         std::shared_ptr<IGameDataController> dataController,
                                         std::shared_ptr<IProgressController> progressController,
                                         platform::Ref<ISceneController> sceneController)
    : remoteSettings(std::move(remoteSettings)), gameInfo(std::move(gameInfo)),
      progressController(std::move(progressController)), dataController(std::move(dataController)),
      sceneController(std::move(sceneController)) {
    // A first session is marked complete before the save command runs, then leads straight to
    // Gameplay; otherwise the answer is Menu. Initialize is never confirmed, so it is only ever
    // the starting value.
    gameStates[static_cast<std::size_t>(GameState::Initialize)] = [this](GameState, GameState) {
        if (this->gameInfo && this->gameInfo->IsFirstSession().Value()) {
            this->gameInfo->CompleteFirstSession();
            if (this->dataController) this->dataController->SaveCommand().Execute();
            return GameState::Gameplay;
        }
        return GameState::Menu;
    };
    gameStates[static_cast<std::size_t>(GameState::Menu)] = [](GameState, GameState requested) {
        return requested;
    };
    // The next level is activated before Gameplay is stored, and again on each further Gameplay
    // request, even when that is already the current state.
    gameStates[static_cast<std::size_t>(GameState::Gameplay)] = [this](GameState, GameState requested) {
        if (this->progressController) {
            this->progressController->ActivateLevel(this->progressController->GetNextLevel());
        }
        return requested;
    };
    // Always redirects, so this state is never stored and the Gameplay handler still runs.
    gameStates[static_cast<std::size_t>(GameState::TestGamplay)] = [](GameState, GameState) {
        return GameState::Gameplay;
    };
}

// Yields null for values outside the table, such as -1 or 4, and for an empty slot. The pointer
// refers into the table.
const GameStateController::Handler* GameStateController::FindHandler(GameState requested) const {
    const auto index = static_cast<std::int64_t>(requested);
    if (index < 0 || index >= static_cast<std::int64_t>(kStateCount)) return nullptr;
    const auto& handler = gameStates[static_cast<std::size_t>(index)];
    return handler ? &handler : nullptr;
}

void GameStateController::SetState(GameState stateType) {
    const Handler* handler = FindHandler(stateType);
    if (!handler) {
        platform::Log::Error("GAME STATE NOT FOUND");
        return;
    }
    framework::GameLog::LogRuntime(fmt::format("SET GAME STATE {}", ToString(stateType)));
    // In a first session, a request for Initialize answers Gameplay, the nested call confirms
    // Gameplay, and only that is stored. Handlers must not redirect to each other in a circle, or
    // this recursion would not end.
    const GameState answer = (*handler)(state.Value(), stateType);
    if (answer != stateType) {
        SetState(answer);
        return;
    }
    state.SetValue(stateType);
}

} // namespace rr::game
