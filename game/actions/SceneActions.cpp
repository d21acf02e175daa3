/*
 * Three state machine actions that do their work once, in OnEnter. DeclareParams ties each
 * authored name to a field, and OnEnter reads those fields when it runs. Results leave through an
 * engine setting, a stored parameter or an event.
 */
#include "game/actions/SceneActions.h"

#include "game/actions/GameFsmEnums.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/FsmParamReader.h"
#include "platform/physics/Rigidbody.h"

namespace rr::game {

using platform::GarbageCollectorMode;

SetSceneActive::SetSceneActive() : finishEvent("FINISHED") {}

void SetSceneActive::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("sceneName", sceneName);
    p.Param("finishEvent", finishEvent);
}

void SetSceneActive::OnEnter() {
    const auto scene = platform::SceneManager::GetSceneByName(sceneName.Value());
    // Leaving here skips the event and Finish alike, so neither signal goes out on this path.
    if (!scene.isLoaded()) return;
    platform::SceneManager::SetActiveScene(scene);
    SendEvent(finishEvent);
    Finish();
}

SetGarbageCollectorModeAction::SetGarbageCollectorModeAction()
    : mode(GarbageCollectorModeFsmEnum(), static_cast<std::int32_t>(GarbageCollectorMode::Enabled)) {}

void SetGarbageCollectorModeAction::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("mode", mode);
}

void SetGarbageCollectorModeAction::OnEnter() {
    // Finishing first means the action also ends in the editor, where the mode is left alone.
    Finish();
    if (!platform::Application::isEditor())
        platform::Application::SetGarbageCollectorMode(mode.As<GarbageCollectorMode>());
}

void GetRigidBodyFromParent::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("gameObject", gameObject);
    p.Param("saveToValue", saveToValue);
    p.Param("OnFound", OnFound);
}

void GetRigidBodyFromParent::OnEnter() {
    Finish();
    const auto target = gameObject.Resolve(Owner());
    if (!target) return;
    const auto body = target->GetComponentInParent<platform::Rigidbody>(true);
    if (!body) return;
    // Stored before the event goes out, so whatever OnFound triggers can already read it. This is
    // the body's own object, which may be an ancestor of the target.
    saveToValue.SetValue(platform::Ref<platform::GameObject>(&body->gameObject()));
    SendEvent(OnFound);
}

} // namespace rr::game
