/*
 * Provides the actions that wait, send events and write to the log. A wait notes the clock on
 * entry and compares against it on each update, while the other two act on entry, and event
 * sending can repeat on updates.
 */
#include "platform/fsm/actions/EventActions.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace rr::platform::fsm {

void WaitAction::DeclareParams(FsmParamReader& p) {
    p.Param("time", time);
    p.Param("finishEvent", finishEvent);
    p.Param("realTime", realTime);
}

// Both the start and the later checks read the clock here, so their difference is always taken on
// one time base.
double WaitAction::Now() const {
    return realTime ? Time::unscaledTime() : Time::time();
}

void WaitAction::Check() {
    // Compared in float, the precision the duration was authored in (0.3f is a little above 0.3).
    if (static_cast<float>(Now() - start_) < time.Value()) return;
    // The action is already marked finished by the time the event goes out.
    Finish();
    SendEvent(finishEvent);
}

void WaitAction::OnEnter() {
    start_ = Now();
    // A zero or negative duration ends on entry instead of waiting for the first update.
    if (time.Value() <= 0.0f) Check();
}

void WaitAction::OnUpdate() {
    Check();
}

void SendEventAction::DeclareParams(FsmParamReader& p) {
    p.Param("eventTarget", eventTarget);
    p.Param("sendEvent", sendEvent);
    p.Param("everyFrame", everyFrame);
}

void SendEventAction::OnEnter() {
    // With `everyFrame` the action stays unfinished, so OnUpdate can send again.
    if (!everyFrame) Finish();
    FsmAction::SendEvent(eventTarget, sendEvent);
}

void SendEventAction::OnUpdate() {
    FsmAction::SendEvent(eventTarget, sendEvent);
}

void LogAction::DeclareParams(FsmParamReader& p) {
    // Built once and shared by all log actions. The numbers must match those of Level.
    static const FsmEnumType levels("LogLevel", {{"Info", 0}, {"Warning", 1}, {"Error", 2}});
    p.Param("text", text);
    p.Param("level", level, levels);
}

void LogAction::OnEnter() {
    switch (level) {
    case Level::Info:
        Log::Info(text.Value());
        break;
    case Level::Warning:
        Log::Warning(text.Value());
        break;
    case Level::Error:
        Log::Error(text.Value());
        break;
    }
    Finish();
}

} // namespace rr::platform::fsm
