/*
 * Wires two remote flags to the developer console and carries out its cheat actions. Initialize
 * stores the services, declares the variables, builds the action list and then subscribes to the
 * flags, whose changes show or hide the window and register or withdraw the actions. The actions
 * read the console variables when they run, so an edited value counts from the next use. The
 * subscriptions are tied to the component's lifetime, and its clean-up withdraws the actions.
 */
#include "devtools/console/GameConsoleController.h"

#include "devtools/console/ConsoleVariables.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "game/ads/IAdsController.h"
#include "game/levels/ILevelsMapData.h"
#include "game/progress/IProgressController.h"
#include "game/resources/IGameResourceController.h"
#include "game/state/IGameStateController.h"
#include "gameplay/level/LevelMessages.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/console/DevConsole.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/fsm/Fsm.h"
#include "platform/io/PreferencesStore.h"
#include "platform/rx/MessageBroker.h"

#include <limits>

namespace rr::devtools {

using framework::GameLog;
using framework::RxLifetimeExtension;
using platform::DevConsole;

namespace {

constexpr const char* kOutOfRange = "LEVEL out of range";

// The levels of the episode the map answers for `episodeId` (its fallback is the first episode).
const std::vector<game::LevelInfoModel>* EpisodeLevels(const game::ILevelsMapData* map, std::int32_t episodeId) {
    // A missing map and a missing episode both give null, which InRange treats as out of range.
    // The returned list still belongs to the map.
    const auto* episode = map ? map->GetEpisode(episodeId) : nullptr;
    return episode ? &episode->EpisodeInfo().Levels() : nullptr;
}

bool InRange(const std::vector<game::LevelInfoModel>* levels, std::int32_t index) {
    // The index counts from zero: with five levels, 0 to 4 pass. The sign is tested before the
    // cast to an unsigned type.
    return levels && index >= 0 && static_cast<std::size_t>(index) < levels->size();
}

} // namespace

void GameConsoleController::Initialize(std::shared_ptr<game::IAdsController> gameAdsController,
                                       std::shared_ptr<game::IGameResourceController> resources,
                                       std::shared_ptr<game::IGameStateController> gameState,
                                       std::shared_ptr<game::IProgressController> progress,
                                       std::shared_ptr<game::ILevelsMapData> levelsMapData,
                                       const Flag& isEnabled, const Flag& isActionsActive) {
    adsController = std::move(gameAdsController);
    resourceController = std::move(resources);
    gameStateController = std::move(gameState);
    progressController = std::move(progress);
    levelsMap = std::move(levelsMapData);
    ConsoleVariables::Declare();
    // OfferActions walks this list, so it has to be filled before the subscriptions below can call
    // it.
    BuildActions();

    auto& lifeTime = *LifeTime();
    RxLifetimeExtension::AddTo(isEnabled.Subscribe([this](bool value) {
        // In the editor the result is true whatever the remote flag says.
        isConsoleEnabled.SetValue(value || platform::Application::isEditor());
    }),
                               lifeTime);
    RxLifetimeExtension::AddTo(isConsoleEnabled.Subscribe([this](bool shown) { ShowConsole(shown); }), lifeTime);
    // Combined with the derived console flag rather than the raw one, so hiding the console also
    // withdraws the actions. Outside the editor, actions on with the console off gives false.
    RxLifetimeExtension::AddTo(
        isActionsActive.CombineLatest(isConsoleEnabled)
            .Subscribe([this](const std::pair<bool, bool>& flags) {
                OfferActions((flags.first && flags.second) || platform::Application::isEditor());
            }),
        lifeTime);
    // The console's entries go with the controller.
    lifeTime.AddCleanUpAction([this] { OfferActions(false); });
}

void GameConsoleController::BuildActions() {
    // The names serve as keys for registering and unregistering. The lambdas capture this, so the
    // entries must not outlive the controller.
    actionsMap = {
        {"Kill the player", [this] { KillPlayerVehicle(); }},
        {"Win level", [this] { WinLevel(); }},
        {"Clear all Prefs", [this] { ClearAllPrefs(); }},
        {"Show Rewarded",
         [this] {
             if (adsController) adsController->ShowRewardedCommand().Execute("CheatRewarded");
         }},
        {"Show Interstitial",
         [this] {
             if (adsController) adsController->ShowInterstitialCommand().Execute("CheatInterstitial");
         }},
        {"Add Resources", [this] { AddResources(); }},
        {"Apply Immortal Mode", [this] { ApplyImmortalMode(); }},
        {"Load Level", [this] { StartLevel(); }},
        {"Complete Levels", [this] { CompleteLevelsUntil(0, ConsoleVariables::Level()); }},
    };
}

void GameConsoleController::ShowConsole(bool shown) {
    GameLog::LogRuntime(std::string("GAME CONSOLE STATUS ") + (shown ? "True" : "False"));
    if (console) console->gameObject().SetActive(shown);
}

void GameConsoleController::OfferActions(bool offered) {
    // Runs on every flag change, and both branches cover the whole list, so the actions are
    // offered or withdrawn together.
    for (const auto& [name, action] : actionsMap) {
        if (offered) {
            DevConsole::RegisterAction(name, action);
        } else {
            DevConsole::UnregisterAction(name);
        }
    }
}

void GameConsoleController::KillPlayerVehicle() {
    const auto car = gameplay::PlayerCar::instance().Value();
    const auto health = car ? car->healthSystem : platform::Ref<gameplay::IHealthSystem>();
    // Covers both no car at all and a car without a health system.
    if (!health) {
        GameLog::LogRuntime("You are not in Game mode");
        return;
    }
    // The damage is the largest finite float, so the amount does not have to be worked out from
    // the car's health.
    health->ReceiveDamage(gameplay::DamagePack(std::numeric_limits<float>::max(), gameplay::DamageType::Normal));
}

void GameConsoleController::WinLevel() {
    // The win goes out on two channels: a typed message for broker subscribers and a named event
    // for state machines.
    platform::rx::MessageBroker::Default().Publish(
        gameplay::ActivateGameplayStateMessage{gameplay::GameplayState::Complete});
    platform::fsm::Broadcast(LevelWinEvent);
}

void GameConsoleController::ClearAllPrefs() {
    auto& store = platform::PreferencesStore::Default();
    store.DeleteAll();
    // Written empty at once; any later save of this run would write the live records back.
    const bool written = store.Save();
    // Must come after Save, which still has to write the emptied store. It is called whether or
    // not that write succeeded.
    store.StopSaving();
    if (written) {
        GameLog::LogRuntime("All saved data deleted; this run saves nothing more, the next start is a new install");
    } else {
        GameLog::LogError("Saved data not deleted from the disk; this run saves nothing more");
    }
}

void GameConsoleController::AddResources() {
    if (!resourceController) return;
    // Read once, so each type in the list is offered the same amount, 100 by default.
    const std::int32_t count = ConsoleVariables::Resources();
    for (const auto type : {game::ResourceType::Engine, game::ResourceType::Body, game::ResourceType::Weapon,
                            game::ResourceType::Wheels, game::ResourceType::Nitro, game::ResourceType::Gold,
                            game::ResourceType::None, game::ResourceType::Car}) {
        // Each type on its own: one the wallet refuses does not stop the rest.
        resourceController->TryApplyResource(game::ResourceData{true, type, count});
    }
}

void GameConsoleController::ApplyImmortalMode() {
    // Editing the console variable changes nothing by itself; this copies its current value into
    // the car's flag.
    gameplay::PlayerCar::IsImmortal().SetValue(ConsoleVariables::Immortal());
}

void GameConsoleController::StartLevel() {
    // The level variable is an index into episode 0, so its default of 0 picks the first level.
    const auto* levels = EpisodeLevels(levelsMap.get(), 0);
    const std::int32_t index = ConsoleVariables::Level();
    if (!InRange(levels, index)) {
        GameLog::LogError(kOutOfRange);
        return;
    }
    if (!progressController || !gameStateController) return;
    // The model is copied into its own shared object, so it does not depend on the map's list. The
    // level is activated before the state changes, so the new state starts with it in place.
    progressController->ActivateLevel(
        std::make_shared<const game::LevelInfoModel>((*levels)[static_cast<std::size_t>(index)]));
    gameStateController->SetState(game::GameState::TestGamplay);
}

void GameConsoleController::CompleteLevelsUntil(std::int32_t episodeId, std::int32_t levelNumber) {
    const auto* levels = EpisodeLevels(levelsMap.get(), episodeId);
    // Out of range is logged but does not end the call. In an episode of ten levels, target 3
    // completes indices 0 to 2, target 0 completes none, and target 99 logs the error and
    // completes all ten.
    if (!InRange(levels, levelNumber)) GameLog::LogError(kOutOfRange);
    if (!levels || !progressController) return;
    // Levels before the target are marked; without a target the whole episode is.
    const std::size_t end =
        InRange(levels, levelNumber) ? static_cast<std::size_t>(levelNumber) : levels->size();
    for (std::size_t i = 0; i < end; ++i)
        progressController->CompleteLevel((*levels)[i].EpisodeId(), (*levels)[i].Id());
}

} // namespace rr::devtools
