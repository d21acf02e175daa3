/*
 * Keeps a shared reference to the latest awakened button and restarts the level on request. The
 * object hides itself on waking, so other code has to activate it through `instance()` or a
 * reference of its own.
 */
#include "ui/level/MenuGameRestart.h"

#include "game/state/SceneTools.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/rx/MessageBroker.h"

namespace rr::ui {

platform::Ref<MenuGameRestart>& MenuGameRestart::instance() {
    static platform::Ref<MenuGameRestart> current = [] {
        // Added once, when the static is first built; the hook empties the reference on an engine
        // reset.
        platform::Engine::AddResetHook([] { instance() = {}; });
        return platform::Ref<MenuGameRestart>();
    }();
    return current;
}

void MenuGameRestart::Awake() {
    instance() = platform::Ref<MenuGameRestart>(this);
    gameObject().SetActive(false);
}

void MenuGameRestart::Restart() {
    gameObject().SetActive(false);
    auto& bus = platform::rx::MessageBroker::Default();
    // Both counters are reset before the scene restart is requested.
    bus.Publish(gameplay::ResetZombieKilled{});
    bus.Publish(gameplay::SetPeopleSaved{0});
    game::SceneTools::RestartScene([](std::string_view name) { return !game::SceneTools::IsMainScene(name); });
}

} // namespace rr::ui
