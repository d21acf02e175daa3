#pragma once

#include "framework/pools/IPoolable.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <string>

namespace rr::game {

// One loaded scene in the scene registry; pooled.
class SceneModel final : public framework::IPoolable {
public:
    std::string Id;
    platform::Scene Scene;
    platform::LoadSceneMode Mode = platform::LoadSceneMode::Single;

    void Release() override {
        Id.clear();
        Mode = platform::LoadSceneMode::Single;
        Scene = platform::Scene{};
    }
};

} // namespace rr::game
