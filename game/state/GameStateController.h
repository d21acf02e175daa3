/*
 * Declares the state machine that decides which state a request ends in. Callers request through
 * SetState and observe the result through State, while the handler table stays private. The
 * handlers work on the services passed to the constructor.
 */
#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/persistence/IGameDataController.h"
#include "game/persistence/IGameInfoController.h"
#include "game/progress/IProgressController.h"
#include "game/remote/IRemoteSettingsData.h"
#include "game/state/IGameStateController.h"
#include "game/state/ISceneController.h"
#include "platform/rx/ReactiveProperty.h"

#include <array>
#include <functional>
#include <memory>

namespace rr::game {

// The game state machine: one handler per state answers what a request really leads to.
class GameStateController final : public framework::GameController, public IGameStateController {
public:
    // Takes (previous = current state, requested) and answers the state to enter.
    using Handler = std::function<GameState(GameState previous, GameState requested)>;

    GameStateController(std::shared_ptr<IRemoteSettingsData> remoteSettings,
                        std::shared_ptr<IGameInfoController> gameInfo,
                        std::shared_ptr<IGameDataController> dataController,
                        std::shared_ptr<IProgressController> progressController,
                        platform::Ref<ISceneController> sceneController);

    // Forwards to the GameController implementation. The qualified name matters: a plain Dispose()
    // would call this override again.
    void Dispose() override { framework::GameController::Dispose(); }
    const std::shared_ptr<framework::ILifeTime>& LifeTime() const override {
        return framework::GameController::LifeTime();
    }

    // Returns a reference to the member, so it must not be used after the controller is gone.
    const platform::rx::IReadOnlyReactiveProperty<GameState>& State() const override { return state; }
    void SetState(GameState stateType) override;

private:
    // Must match the GameState enumerators, whose values 0 to 3 serve directly as table indexes.
    static constexpr std::size_t kStateCount = 4;

    const Handler* FindHandler(GameState requested) const;

    std::shared_ptr<IRemoteSettingsData> remoteSettings;
    std::shared_ptr<IGameInfoController> gameInfo;
    std::shared_ptr<IProgressController> progressController;
    std::shared_ptr<IGameDataController> dataController;
    platform::Ref<ISceneController> sceneController;
    // The handlers that need services capture this, so the controller has to stay at one address
    // while they can run.
    std::array<Handler, kStateCount> gameStates;
    // Starts as Initialize without running that state's handler; the handler runs only when
    // SetState requests it.
    platform::rx::ReactiveProperty<GameState> state{GameState::Initialize};
};

} // namespace rr::game
