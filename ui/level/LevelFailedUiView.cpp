/*
 * Runs the level-failed screen, which offers a revive or a way back to the menu. Each enable works
 * out afresh whether the revive is offered and subscribes the buttons under a lifetime that
 * OnDisable releases. A revive press arms the grant, and its callback sends the messages that
 * bring the vehicle back. A menu press sends its requests directly and shuts out any later revive.
 */
#include "ui/level/LevelFailedUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "game/IGameManager.h"
#include "game/ads/AdsMessages.h"
#include "game/ads/IAdsController.h"
#include "game/messages/GameMessages.h"
#include "game/profile/UserProfileModel.h"
#include "game/progress/IProgressController.h"
#include "game/remote/IRemoteSettingsData.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "gameplay/health/HealthMessages.h"
#include "gameplay/level/LevelMessages.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/rx/MessageBroker.h"

namespace rr::ui {

using framework::RxLifetimeExtension;
using platform::rx::MessageBroker;

void LevelFailedUiView::OnEnable() {
    // The same screen can be enabled again after a revive, so the press flag and any old grant are
    // reset before the buttons are connected.
    menuPressed_ = false;
    grant_.Cancel();
    const auto& lifeTime = lifeTimeDefinition.LifeTime();
    auto manager = game::IGameManager::Instance();
    auto* m = manager.get();
    if (!m) {
        framework::GameLog::LogError("LevelFailedUiView: no game manager; the screen does nothing");
        return;
    }
    auto profile = m->UserProfile();
    auto remote = profile ? profile->RemoteData() : nullptr;
    auto vehicles = m->VehiclesController();
    auto vehicle = vehicles ? vehicles->GetActiveVehicle() : nullptr;
    auto parameters = vehicle ? vehicle->Parameters() : nullptr;
    // Read at enable time from the active vehicle; 3 seconds apply when there is no vehicle or it
    // has no parameters.
    immortalityTime_ = parameters ? parameters->immortalityTime : 3.0f;
    auto ads = m->AdsController();
    auto progress = m->ProgressController();
    auto level = progress ? progress->ActiveLevel().Value() : nullptr;

    if (reviveButton) {
        const auto* car = gameplay::PlayerCar::instance().Value().get();
        // The offer stays hidden unless every check passes, so missing remote data also hides it.
        bool offered = false;
        if (!car) {
            // The revive limit is strict: with a limit of 1, a counter of 0 passes and a counter
            // of 1 does not. The level check comes second: for a start level of 3, 2 completed
            // levels are enough (2 + 1 >= 3).
            framework::GameLog::LogError("LevelFailedUiView: no vehicle to revive; the revive offer is hidden");
        } else if (remote && static_cast<std::int64_t>(car->ReviveCounter) < remote->LevelReviveLimit().Value()) {
            const std::int64_t completed = progress ? progress->LevelsCounter().Value() : 0;
            // counter >= start − 1, written so that no remote value can overflow it.
            offered = completed + 1 >= remote->ActivateReviveAtLevel().Value();
        }
        reviveButton->gameObject().SetActive(offered);
    }
    if (moveToMenuButton) {
        // The level is captured at enable time, so the failure report names the level that was
        // active when the screen opened. Both messages go out before MoveToMenu changes the game
        // state.
        RxLifetimeExtension::AddTo(moveToMenuButton->OnClickAsObservable().Subscribe([this, level] {
            if (menuPressed_) return;
            menuPressed_ = true;
            MessageBroker::Default().Publish(game::ShowInterstitialMessage{kPlacement});
            MessageBroker::Default().Publish(gameplay::LevelFailedInfoMessage{level});
            MoveToMenu();
        }),
                                   lifeTime);
    }
    // Without an ads service the revive button gets no click handler.
    if (ads && reviveButton) {
        RxLifetimeExtension::AddTo(ads->IsRewardedAvailable().Subscribe([this](bool available) {
            if (reviveButton) reviveButton->SetInteractable(available);
        }),
                                   lifeTime);
        RxLifetimeExtension::AddTo(reviveButton->OnClickAsObservable().Subscribe([this] { OnRevive(); }), lifeTime);
    }
}

void LevelFailedUiView::OnRevive() {
    auto manager = game::IGameManager::Instance();
    auto ads = manager ? manager->AdsController() : nullptr;
    // A waiting grant blocks a second request, and a menu press already made takes precedence over
    // a revive.
    if (!ads || grant_.Waiting() || menuPressed_) return;
    if (reviveButton) reviveButton->gameObject().SetActive(false);
    // Captures the time by value and not the screen, because hiding it runs OnDisable, which
    // cancels this grant while the revival may still be under way.
    grant_.Arm(*ads, [time = immortalityTime_] { Revive(time); });
    ads->ShowRewardedCommand().Execute(kPlacement);
}

void LevelFailedUiView::Revive(float immortalityTime) {
    // Static: the revival hides this screen while its messages go out.
    if (!gameplay::PlayerCar::instance().Value()) {
        framework::GameLog::LogError("LevelFailedUiView: no vehicle to revive; the reward brings nothing back");
        return;
    }
    auto& bus = MessageBroker::Default();
    bus.Publish(game::RewardedAdInfoMessage{});
    // Health and immortality are addressed to the same component id, and both go out before the
    // state change to Info.
    bus.Publish(gameplay::HealthInfluenceMessage{kVehicleHealthId, true, true, 1.0f});
    bus.Publish(gameplay::ImmortalityMessage{kVehicleHealthId, immortalityTime});
    bus.Publish(gameplay::ActivateGameplayStateMessage{gameplay::GameplayState::Info});
}

void LevelFailedUiView::MoveToMenu() {
    MessageBroker::Default().Publish(game::ActivateGameStateMessage{game::GameState::Menu});
}

void LevelFailedUiView::Continue() {
    MessageBroker::Default().Publish(game::ActivateGameStateMessage{game::GameState::Gameplay});
    // Deactivating comes last, since it runs OnDisable and ends the button subscriptions.
    gameObject().SetActive(false);
}

void LevelFailedUiView::OnDisable() {
    grant_.Cancel();
    // Ends this enable's subscriptions; OnEnable takes a lifetime from the same definition next
    // time, whereas OnDestroy terminates it for good.
    lifeTimeDefinition.Release();
}

void LevelFailedUiView::OnDestroy() {
    grant_.Cancel();
    lifeTimeDefinition.Terminate();
}

} // namespace rr::ui
