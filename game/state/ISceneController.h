#pragma once

#include "platform/core/SceneManager.h"

#include <string_view>

namespace rr::game {

// Scene loading as the game's services reach it.
class ISceneController {
public:
    virtual ~ISceneController() = default;
    // Null for a scene that is not registered.
    virtual platform::AsyncOperationPtr LoadSceneAsync(std::string_view id, platform::LoadSceneMode mode) = 0;
    // Null for a scene that is not loaded (or is the last one loaded).
    virtual platform::AsyncOperationPtr UnloadSceneAsync(std::string_view id,
                                                         platform::UnloadSceneOptions options) = 0;
};

} // namespace rr::game
