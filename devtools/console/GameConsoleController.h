#pragma once

#include "framework/gamesystem/GameComponentController.h"
#include "platform/console/DevConsoleWindow.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rr::game {
class IAdsController;
class IGameResourceController;
class IGameStateController;
class IProgressController;
class ILevelsMapData;
} // namespace rr::game

namespace rr::devtools {

// The developer console's service: shows the console's window while the remote console flag is on
// and offers the cheat actions while the cheat flag is on too (both count as on in the editor).
class GameConsoleController final : public framework::GameComponentController {
    RR_COMPONENT(GameConsoleController)

public:
    static constexpr const char* LevelFailedEvent = "GAMEPLAY/LEVEL_FAILED";
    static constexpr const char* LevelProgressEvent = "GAMEPLAY/LEVEL_PROGRESS";
    static constexpr const char* LevelFinishedEvent = "GAMEPLAY/LEVEL_FINISHED";
    static constexpr const char* LevelWinEvent = "GAMEPLAY/LEVEL_WIN";

    using Flag = platform::rx::IReadOnlyReactiveProperty<bool>;
    using Action = std::function<void()>;

    // Authored: the console package's window.
    platform::Ref<platform::DevConsoleWindow> console;

    // Called once by the composition root, after it tied this component to its own lifetime.
    void Initialize(std::shared_ptr<game::IAdsController> gameAdsController,
                    std::shared_ptr<game::IGameResourceController> resourceController,
                    std::shared_ptr<game::IGameStateController> gameStateController,
                    std::shared_ptr<game::IProgressController> progressController,
                    std::shared_ptr<game::ILevelsMapData> levelsMapData, const Flag& isEnabled,
                    const Flag& isActionsActive);

    const Flag& IsConsoleEnabled() const { return isConsoleEnabled; }
    // The actions in the order the console lists them.
    const std::vector<std::pair<std::string, Action>>& Actions() const { return actionsMap; }

    void KillPlayerVehicle();
    void WinLevel();
    // Deletes every saved key and stops this run's saves, so the next start is a new install.
    void ClearAllPrefs();
    void AddResources();
    void ApplyImmortalMode();
    void StartLevel();
    void CompleteLevelsUntil(std::int32_t episodeId, std::int32_t levelNumber);

    void DeclareFields(platform::FieldVisitor& f) override {
        GameComponentController::DeclareFields(f);
        f("console", console);
    }

private:
    void BuildActions();
    void ShowConsole(bool shown);
    void OfferActions(bool offered);

    std::shared_ptr<game::IAdsController> adsController;
    std::shared_ptr<game::IGameResourceController> resourceController;
    std::shared_ptr<game::IGameStateController> gameStateController;
    std::shared_ptr<game::IProgressController> progressController;
    std::shared_ptr<game::ILevelsMapData> levelsMap;
    std::vector<std::pair<std::string, Action>> actionsMap;
    platform::rx::ReactiveProperty<bool> isConsoleEnabled{false};
};

} // namespace rr::devtools
