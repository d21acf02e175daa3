/*
 * Turns game events into save requests. One handler, which ignores the message or value it is
 * given, serves four subscriptions, each added to the lifetime passed to Bind. Finishing a level
 * may fire more than one of them; the data controller coalesces such bursts.
 */
#include "game/persistence/GameSaveBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/messages/GameMessages.h"
#include "platform/rx/MessageBroker.h"

namespace rr::game {

using framework::RxLifetimeExtension;

GameSaveBinder::GameSaveBinder(std::shared_ptr<IGameDataController> dataController,
                               std::shared_ptr<IVehiclesController> vehicles,
                               std::shared_ptr<IProgressController> gameProgress)
    : dataController(std::move(dataController)), vehicles(std::move(vehicles)),
      gameProgress(std::move(gameProgress)) {}

// The three controllers must not be null; they are used unchecked.
void GameSaveBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    auto data = dataController;
    // Captures its own shared pointer, not this binder, so the subscriptions keep working after
    // the binder is gone.
    auto save = [data](const auto&) { data->SaveCommand().Execute(); };
    RxLifetimeExtension::AddTo(
        platform::rx::MessageBroker::Default().Receive<LevelCompleteMessage>().Subscribe(save), lifeTime);
    // Each property replays its value on subscription; only later changes ask for a save.
    RxLifetimeExtension::AddTo(gameProgress->LevelsCounter().Skip(1).Subscribe(save), lifeTime);
    RxLifetimeExtension::AddTo(vehicles->LastVehicleUpgrade().Skip(1).Subscribe(save), lifeTime);
    RxLifetimeExtension::AddTo(vehicles->ActiveVehicle().Skip(1).Subscribe(save), lifeTime);
}

} // namespace rr::game
