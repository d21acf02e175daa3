#pragma once

#include "platform/fsm/EventTarget.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParamReader.h"

namespace rr::platform::fsm {

// "Wait": finishes (and sends `finishEvent` to its machine, when set) once `time` seconds have
// passed on the scaled clock, or the unscaled one with `realTime`.
class WaitAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FloatParam time{1.0f};
    EventParam finishEvent;
    bool realTime = false;

private:
    double Now() const;
    void Check();
    double start_ = 0.0;
};

// "SendEvent": sends `sendEvent` to `eventTarget` on entering (and every frame with `everyFrame`).
class SendEventAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    EventTarget eventTarget;
    EventParam sendEvent;
    bool everyFrame = false;
};

// "Log": writes `text` to the engine's log at `level` (Info, Warning or Error).
class LogAction : public FsmAction {
public:
    enum class Level { Info = 0, Warning = 1, Error = 2 };
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;

    StringParam text;
    Level level = Level::Info;
};

} // namespace rr::platform::fsm
