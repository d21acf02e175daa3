/*
 * Passes an action's lookups and events on to the machine that owns it; fsm_ starts out null and
 * is dereferenced unchecked, so none of these calls may be made from an action's constructor.
 */
#include "platform/fsm/FsmAction.h"

#include "platform/fsm/EventTarget.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmParamReader.h"

namespace rr::platform::fsm {

void FsmAction::DeclareParams(FsmParamReader&) {}

VariableSet& FsmAction::Variables() const {
    return fsm_->Variables();
}

const Ref<GameObject>& FsmAction::Owner() const {
    return fsm_->Owner();
}

void FsmAction::SendEvent(const EventTarget& target, const EventParam& event) const {
    if (!event.IsNone()) target.Send(*fsm_, event.Id());
}

void FsmAction::SendEvent(const EventParam& event) const {
    if (!event.IsNone()) fsm_->SendEvent(event.Id());
}

} // namespace rr::platform::fsm
