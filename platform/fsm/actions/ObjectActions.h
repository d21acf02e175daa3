#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParamReader.h"

namespace rr::platform::fsm {

// "ActivateGameObject": sets the target object's own active flag to `activate`.
class ActivateGameObjectAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;

    TargetObject gameObject;
    BoolParam activate{true};
};

// "LoadScene": loads the scene of that name at the end of the frame, alone or on top of the loaded
// ones ("additive"). "UnloadScene": unloads it at the end of the frame. An unknown or unloaded scene
// is logged; both finish at once.
class LoadSceneAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;

    StringParam sceneName;
    bool additive = false;
    // Makes the scene the active one once it has loaded, so what its code creates lands in it.
    bool setActive = false;
};

class UnloadSceneAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;

    StringParam sceneName;
};

} // namespace rr::platform::fsm
