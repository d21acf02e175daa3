#pragma once

#include "platform/fsm/FsmAction.h"

namespace rr::platform::fsm {

// An action that does its work on entering and, with `everyFrame`, again on every update until the
// state is left. `Self` provides `void Apply()` (befriending this base when it is private); the call
// is bound at compile time, so the per-frame update costs no extra dispatch.
template <class Self>
class EveryFrameAction : public FsmAction {
public:
    void OnEnter() override {
        static_cast<Self&>(*this).Apply();
        if (!everyFrame) Finish();
    }
    void OnUpdate() override { static_cast<Self&>(*this).Apply(); }

    bool everyFrame = false;
};

} // namespace rr::platform::fsm
