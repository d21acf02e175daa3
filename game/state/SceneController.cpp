/*
 * Keeps a registry of loaded scenes in step with the scene manager. Load and unload calls are
 * passed straight on; the registry changes only when the matching notice arrives.
 */
#include "game/state/SceneController.h"

#include "framework/pools/ClassPool.h"

namespace rr::game {

using platform::SceneManager;

// Call this once: each call would add another pair of listeners.
void SceneController::Initialize() {
    const auto loaded = SceneManager::AddSceneLoaded(
        [this](platform::Scene scene, platform::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    const auto unloaded =
        SceneManager::AddSceneUnloaded([this](platform::Scene scene) { OnSceneUnloaded(scene); });
    // The listeners hold a raw this, so they must be removed before the controller is destroyed.
    // The cleanup actions capture only the listener ids, by value.
    auto& lifeTime = *LifeTime();
    lifeTime.AddCleanUpAction([loaded] { SceneManager::RemoveListener(loaded); });
    lifeTime.AddCleanUpAction([unloaded] { SceneManager::RemoveListener(unloaded); });
}

platform::AsyncOperationPtr SceneController::LoadSceneAsync(std::string_view id,
                                                            platform::LoadSceneMode mode) {
    return SceneManager::LoadSceneAsync(id, mode);
}

platform::AsyncOperationPtr SceneController::UnloadSceneAsync(std::string_view id,
                                                              platform::UnloadSceneOptions options) {
    return SceneManager::UnloadSceneAsync(id, options);
}

// The scene name is the key, so two loaded scenes with the same name share a single entry.
void SceneController::OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode mode) {
    auto model = framework::ClassPool::Spawn<SceneModel>();
    model->Scene = scene;
    model->Id = scene.name();
    model->Mode = mode;
    // A model already kept under the name is replaced, not returned.
    activeSceneModels[model->Id] = std::move(model);
}

// Unknown names are ignored, for example a scene that was loaded before Initialize added the
// listeners.
void SceneController::OnSceneUnloaded(platform::Scene scene) {
    const auto found = activeSceneModels.find(scene.name());
    if (found == activeSceneModels.end()) return;
    // The model is moved out first because erasing the entry would drop the map's pointer to it
    // before it could go back to the pool.
    auto model = std::move(found->second);
    activeSceneModels.erase(found);
    framework::ClassPool::Despawn(std::move(model));
}

} // namespace rr::game
