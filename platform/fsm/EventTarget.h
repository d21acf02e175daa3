#pragma once

#include "platform/fsm/FsmParam.h"

#include <string>
#include <string_view>

namespace rr::platform::fsm {

class Fsm;
class FsmParamReader;

// Where an action sends its event. Authored as "self" (the default), "broadcast" (every machine),
// or {"machine": "name", "object": <scene-object parameter or "owner">} for the machine of that name
// on an object (the action's own object when "object" is absent or "owner").
class EventTarget {
public:
    enum class Kind { Self, Machine, Broadcast };

    Kind GetKind() const { return kind_; }
    void SetSelf() { kind_ = Kind::Self; }
    void SetBroadcast() { kind_ = Kind::Broadcast; }
    void SetMachine(std::string machineName);

    const std::string& MachineName() const { return machineName_; }
    TargetObject& Object() { return object_; }

    // Reads the authored form (see above); faults are logged through the reader.
    void Read(FsmParamReader& reader, std::string_view name);
    // Delivers `event` from `sender`; a target that cannot be found receives nothing.
    void Send(Fsm& sender, FsmEvents::Id event) const;

private:
    Kind kind_ = Kind::Self;
    std::string machineName_;
    TargetObject object_;
};

} // namespace rr::platform::fsm
