#pragma once

#include "platform/fsm/FsmParam.h"
#include "platform/fsm/FsmParamReader.h"

#include <string>
#include <string_view>

namespace rr::platform::fsm {

class Fsm;
class EventTarget;

// Base of every state action. A state enters its actions in order; each unfinished action then
// gets OnUpdate every frame (and OnLateUpdate when it asked for it) until it calls Finish() or the
// state is left. When every action of a state has finished the machine sends itself "FINISHED".
//
// Writing one:
//   class AddTen : public FsmAction {
//   public:
//       void DeclareParams(FsmParamReader& p) override { p.Param("value", value); }
//       void OnEnter() override { value.SetValue(value.Value() + 10); Finish(); }
//       IntParam value;
//   };
//   FsmActionRegistry::Register<AddTen>("AddTen");
class FsmAction {
public:
    FsmAction() = default;
    FsmAction(const FsmAction&) = delete;
    FsmAction& operator=(const FsmAction&) = delete;
    virtual ~FsmAction() = default;

    // Names every parameter once; the machine uses it to load the action from JSON.
    virtual void DeclareParams(FsmParamReader& params);
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnExit() {}

    bool IsFinished() const { return finished_; }
    bool WantsLateUpdate() const { return lateUpdate_; }
    const std::string& TypeName() const { return typeName_; }

protected:
    // Ends this action for the current state visit: it gets no further updates.
    void Finish() { finished_ = true; }
    // Asks for OnLateUpdate; call it from the constructor or DeclareParams.
    void RequireLateUpdate(bool on = true) { lateUpdate_ = on; }

    fsm::Fsm& Fsm() const { return *fsm_; }
    // The machine's object (empty for a machine driven without an engine object).
    const Ref<GameObject>& Owner() const;
    VariableSet& Variables() const;
    // Sends an event to the target (its own machine, a named machine on an object, or all).
    void SendEvent(const EventTarget& target, const EventParam& event) const;
    void SendEvent(const EventParam& event) const;

private:
    friend class Fsm;
    fsm::Fsm* fsm_ = nullptr; // the owning machine; actions never outlive it
    std::string typeName_;
    bool finished_ = false;
    bool lateUpdate_ = false;
};

} // namespace rr::platform::fsm
