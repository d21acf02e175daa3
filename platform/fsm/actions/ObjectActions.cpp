/*
 * Switches game objects on or off and asks the scene manager to load or unload scenes. Each action
 * finishes before it makes its request, so the machine does not wait for a scene to be ready.
 */
#include "platform/fsm/actions/ObjectActions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/Fsm.h"

#include <fmt/format.h>

namespace rr::platform::fsm {

void ActivateGameObjectAction::DeclareParams(FsmParamReader& p) {
    p.Param("gameObject", gameObject);
    p.Param("activate", activate);
}

void ActivateGameObjectAction::OnEnter() {
    Finish();
    // A target that does not resolve is skipped without a log entry.
    if (auto* object = gameObject.Resolve(Owner()).get()) object->SetActive(activate.Value());
}

void LoadSceneAction::DeclareParams(FsmParamReader& p) {
    p.Param("sceneName", sceneName);
    p.Param("additive", additive);
    p.Param("setActive", setActive);
}

void LoadSceneAction::OnEnter() {
    Finish();
    // At the end of the frame: a single load unloads the scene this machine may be running in.
    auto op = SceneManager::LoadSceneAsync(sceneName.Value(),
                                           additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
    // Has to be checked before the callback is attached, since there is no operation to attach it
    // to when the scene is unknown.
    if (!op) {
        Log::Error(
            fmt::format("machine \"{}\": LoadScene: unknown scene \"{}\"", Fsm().Name(), sceneName.Value()));
        return;
    }
    // The callback captures nothing and takes the scene from the finished operation. It can
    // therefore run after this action is gone, as can happen when a single load unloads the
    // machine's own scene.
    if (setActive) op->OnCompleted([](AsyncOperation& done) { SceneManager::SetActiveScene(done.scene()); });
}

void UnloadSceneAction::DeclareParams(FsmParamReader& p) {
    p.Param("sceneName", sceneName);
}

void UnloadSceneAction::OnEnter() {
    Finish();
    // A refused unload is only a warning, and the action counts as finished either way.
    if (!SceneManager::UnloadSceneAsync(sceneName.Value()))
        Log::Warning(fmt::format("machine \"{}\": UnloadScene: scene \"{}\" is not loaded", Fsm().Name(),
                                 sceneName.Value()));
}

} // namespace rr::platform::fsm
