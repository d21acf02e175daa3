/*
 * Reads an event target from authored JSON and delivers events to it. Read settles the kind and,
 * for a named machine, the object to look on; Send then picks the route from that.
 */
#include "platform/fsm/FsmEventTarget.h"

#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmParamReader.h"

namespace rr::platform::fsm {

void FsmEventTarget::SetMachine(std::string machineName) {
    kind_ = Kind::Machine;
    machineName_ = std::move(machineName);
}

void FsmEventTarget::Read(FsmParamReader& reader, std::string_view name) {
    const auto& json = reader.Raw(name);
    // An absent target leaves the current one in force.
    if (json.is_null()) return;
    if (json.is_string()) {
        auto text = json.get<std::string>();
        if (text == "self")
            SetSelf();
        else if (text == "broadcast")
            SetBroadcast();
        else
            reader.Error(name, "an event target is \"self\", \"broadcast\" or {\"machine\": ..}");
        return;
    }
    if (!json.is_object() || !json.contains("machine") || !json["machine"].is_string()) {
        reader.Error(name, "an event target is \"self\", \"broadcast\" or {\"machine\": ..}");
        return;
    }
    SetMachine(json["machine"].get<std::string>());
    // The owner is the default; clearing object_ as well keeps an object from an earlier read from
    // lingering.
    ownerObject_ = true;
    object_.SetNone();
    if (json.contains("object") && !(json["object"].is_string() && json["object"] == "owner")) {
        // Wrapped under a key of its own so that a nested reader can parse it like any other
        // scene-object parameter, with the same variables and context.
        nlohmann::ordered_json wrapped{{"object", json["object"]}};
        FsmParamReader objectReader(wrapped, reader.Variables(), reader.Context());
        objectReader.Param("object", object_);
        objectReader.Finish();
        ownerObject_ = false;
    }
}

void FsmEventTarget::Send(Fsm& sender, FsmEvents::Id event) const {
    switch (kind_) {
    case Kind::Self:
        sender.SendEvent(event);
        return;
    case Kind::Broadcast:
        Fsm::Broadcast(event);
        return;
    case Kind::Machine:
        // Null is passed when the object is the owner. If no machine is found, the event is
        // dropped silently.
        if (auto target = sender.FindMachine(ownerObject_ ? nullptr : &object_.Get(), machineName_))
            target->SendEvent(event);
        return;
    }
}

} // namespace rr::platform::fsm
