/*
 * Publishes the flag as a read-only property, so outside callers can change it only through
 * CompleteFirstSession, which updates the record, the property and the save together.
 */
#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/persistence/IGameDataController.h"
#include "game/persistence/IGameInfoController.h"
#include "game/profile/PlayerProfileModel.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace rr::game {

// Owns the first-run flag of the player record; clearing it is saved at once.
class GameInfoController final : public framework::GameController, public IGameInfoController {
public:
    GameInfoController(std::shared_ptr<GameInfoModel> gameInfo,
                       std::shared_ptr<IGameDataController> dataController);

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsFirstSession() const override {
        return isFirstSession;
    }
    void CompleteFirstSession() override;

private:
    // Must stay declared before gameInfo: members initialise in this order, and the constructor
    // reads the flag from the pointer that it then moves away.
    platform::rx::ReactiveProperty<bool> isFirstSession;
    std::shared_ptr<GameInfoModel> gameInfo;
    std::shared_ptr<IGameDataController> dataController;
};

} // namespace rr::game
