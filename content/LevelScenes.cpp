#include "content/LevelScenes.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

#include <fmt/format.h>

namespace rr::content {

std::string LevelScenes::SceneName(std::int32_t levelId) {
    return fmt::format("Level_{:03d}", levelId);
}

void LevelScenes::Register() {
    static const bool registered = [] {
        // Shells until the levels are built: a named scene with one root object.
        for (std::int32_t id = 1; id <= kLevelCount; ++id) {
            const std::string name = SceneName(id);
            platform::SceneManager::RegisterScene(
                name, [name](platform::Scene) { platform::GameObject::Create(name); });
        }
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
