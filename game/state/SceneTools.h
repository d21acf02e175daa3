#pragma once

#include "platform/core/Scene.h"

#include <functional>
#include <optional>
#include <string_view>

namespace rr::game {

// Operations over the engine's loaded scenes; a scene is chosen by a predicate over its name.
class SceneTools {
public:
    using Predicate = std::function<bool(std::string_view sceneName)>;

    // The build index of the first loaded scene (in load order) whose name matches.
    static std::optional<int> GetLoadedSceneID(const Predicate& predicate);
    static bool IsSceneLoaded(const Predicate& predicate);
    // Reloads the matching scene: alone it is loaded again in Single mode; beside others it is
    // unloaded and, once the unload is done, loaded again additively. A restart asked for while the
    // previous one still waits for its unload (or its single load) is ignored.
    static void RestartScene(const Predicate& predicate);
    // Loads `scene`'s build index additively; the restart runs it on the unload notice.
    static void ReloadScene(platform::Scene scene);
    // True when the name contains "main" in any case.
    static bool IsMainScene(std::string_view sceneName);
    // Whether a restart waits for its unload or its single load.
    static bool IsRestartPending();
};

} // namespace rr::game
