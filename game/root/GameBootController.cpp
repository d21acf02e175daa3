/*
 * Builds the game's root object from a template, unless a GameManager is already registered or the
 * template fails to load; both cases are logged and build nothing.
 */
#include "game/root/GameBootController.h"

#include "framework/logging/GameLog.h"
#include "game/root/GameManager.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"

namespace rr::game {

void GameBootController::GameBoot() {
    framework::GameLog::LogRuntime("GameBoot");
    if (GameManager::Instance()) {
        framework::GameLog::LogError("GameBoot GameManager EXISTS");
        return;
    }
    const auto manager = platform::Resources::Load<platform::GameObject>("GameManager");
    if (!manager) {
        framework::GameLog::LogError(
            "GameBoot: the \"GameManager\" template cannot be loaded; nothing is built");
        return;
    }
    // Awake of the new object registers the manager, so a second call stops at the check above.
    platform::DontDestroyOnLoad(platform::Instantiate(manager));
}

} // namespace rr::game
