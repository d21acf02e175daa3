/*
 * Looks up the quests switch and start level through the game manager, with fallbacks when a
 * service is missing.
 */
#include "ui/toppanel/TopPanelUiModel.h"

#include "game/profile/UserProfileModel.h"
#include "game/IGameManager.h"
#include "game/quests/IQuestController.h"

namespace rr::ui {

// The result is a reference callers may subscribe to, so the fallback is a static object that
// outlives the call.
const platform::rx::IReadOnlyReactiveProperty<bool>& TopPanelUiModel::QuestsActive() const {
    if (auto manager = game::IGameManager::Instance())
        if (auto quests = manager->QuestController()) return quests->QuestsActive();
    // Never set: quests stay off while the game has no quests service.
    static const platform::rx::ReactiveProperty<bool> off{false};
    return off;
}

std::int32_t TopPanelUiModel::QuestsAvailableLevel() const {
    if (auto manager = game::IGameManager::Instance())
        if (auto profile = manager->UserProfile())
            if (auto remote = profile->RemoteData()) return remote->QuestsStartLevel().Value();
    return 0;
}

} // namespace rr::ui
