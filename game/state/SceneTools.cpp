/*
 * Finds loaded scenes by name and restarts one of them, with at most one restart pending at a
 * time. The pending record is shared by the static methods and spans the wait between the request
 * and the engine's notice. It is cleared through EndPending or by an engine reset.
 */
#include "game/state/SceneTools.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace rr::game {

using platform::SceneManager;

namespace {

// A listener of 0 means there is none to remove, as in the single-scene path; `active` alone tells
// whether a restart is waiting.
struct PendingRestart {
    std::uint64_t listener = 0;
    int buildIndex = -1;
    bool active = false;
};

PendingRestart& Pending() {
    static PendingRestart pending;
    static const bool resetHooked = [] {
        // A reset forgets the engine's listeners, so the waiting restart goes with them.
        platform::Engine::AddResetHook([] { Pending() = PendingRestart{}; });
        return true;
    }();
    (void)resetHooked;
    return pending;
}

// Clears the record before removing the listener, so the restart already counts as finished by
// then. Does nothing when no restart is pending.
void EndPending() {
    auto& pending = Pending();
    if (!pending.active) return;
    const auto listener = pending.listener;
    pending = PendingRestart{};
    if (listener != 0) SceneManager::RemoveListener(listener);
}

} // namespace

std::optional<int> SceneTools::GetLoadedSceneID(const Predicate& predicate) {
    const int count = SceneManager::sceneCount();
    for (int i = 0; i < count; ++i) {
        const auto scene = SceneManager::GetSceneAt(i);
        if (predicate(scene.name())) return scene.buildIndex();
    }
    return std::nullopt;
}

bool SceneTools::IsSceneLoaded(const Predicate& predicate) {
    return GetLoadedSceneID(predicate).has_value();
}

// Does nothing if no loaded scene matches.
void SceneTools::RestartScene(const Predicate& predicate) {
    if (Pending().active) return;
    const auto id = GetLoadedSceneID(predicate);
    if (!id) return;
    auto& pending = Pending();
    if (SceneManager::sceneCount() == 1) {
        // At the end of the frame: the caller usually lives in the scene being replaced.
        const auto load = SceneManager::LoadSceneAsync(*id, platform::LoadSceneMode::Single);
        // Nothing has been recorded yet, so a load that did not start leaves the way free for
        // another restart.
        if (!load) return;
        pending.active = true;
        pending.buildIndex = *id;
        load->OnCompleted([](platform::AsyncOperation&) { EndPending(); });
        return;
    }
    // Recorded before the unload is requested, so that the notice finds the index to compare. With
    // scenes 0 and 3 loaded and 3 restarting, an unload of 0 is skipped and that of 3 triggers the
    // reload.
    pending.active = true;
    pending.buildIndex = *id;
    pending.listener = SceneManager::AddSceneUnloaded([](platform::Scene scene) {
        // Another scene's unload is not ours to answer.
        if (scene.buildIndex() != Pending().buildIndex) return;
        EndPending();
        ReloadScene(scene);
    });
    // No unload started, so no notice will come; without this cleanup all later restarts would be
    // ignored.
    if (!SceneManager::UnloadSceneAsync(*id)) {
        platform::Log::Error("Restart: the scene could not be unloaded");
        EndPending();
    }
}

void SceneTools::ReloadScene(platform::Scene scene) {
    SceneManager::LoadSceneAsync(scene.buildIndex(), platform::LoadSceneMode::Additive);
}

// Only the scene name is lowered, so the search word itself must stay in lower case. "MyMainLevel"
// matches, and so does "Domain".
bool SceneTools::IsMainScene(std::string_view sceneName) {
    constexpr std::string_view main = "main";
    const auto it =
        std::search(sceneName.begin(), sceneName.end(), main.begin(), main.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return it != sceneName.end();
}

bool SceneTools::IsRestartPending() {
    return Pending().active;
}

} // namespace rr::game
