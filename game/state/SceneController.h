#pragma once

#include "framework/gamesystem/GameComponentController.h"
#include "game/state/ISceneController.h"
#include "game/state/SceneModel.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace rr::game {

// The scene registry: one model per loaded scene, by name. A component on the composition root's
// template; it follows the engine's notices from Initialize until its lifetime ends.
class SceneController final : public framework::GameComponentController, public ISceneController {
    RR_COMPONENT(SceneController)

public:
    void Initialize();

    platform::AsyncOperationPtr LoadSceneAsync(std::string_view id, platform::LoadSceneMode mode) override;
    platform::AsyncOperationPtr UnloadSceneAsync(std::string_view id,
                                                 platform::UnloadSceneOptions options) override;

    const std::unordered_map<std::string, std::shared_ptr<SceneModel>>& ActiveSceneModels() const {
        return activeSceneModels;
    }

private:
    void OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode mode);
    void OnSceneUnloaded(platform::Scene scene);

    std::unordered_map<std::string, std::shared_ptr<SceneModel>> activeSceneModels;
};

} // namespace rr::game
