/*
 * Parses an authored event target and later delivers events to it. Read fills the kind, machine
 * name and object once, and Send resolves the machine anew at each call, so a target that appears
 * later is still found.
 */
#include "platform/fsm/EventTarget.h"

#include "platform/core/GameObject.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmParamReader.h"

#include <nlohmann/json.hpp>

namespace rr::platform::fsm {

void EventTarget::SetMachine(std::string machineName) {
    kind_ = Kind::Machine;
    machineName_ = std::move(machineName);
}

void EventTarget::Read(FsmParamReader& reader, std::string_view name) {
    const auto& json = reader.Raw(name);
    // An absent target keeps the current kind, which is Self on a new object.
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
    // Set before parsing, so a target without an "object" key means the sender's own object.
    object_.SetOwner();
    nlohmann::ordered_json rest = json;
    rest.erase("machine");
    FsmParamReader objectReader(rest, reader.Variables(), std::string(reader.Context()) + " event target");
    objectReader.Param("object", object_);
    objectReader.Finish();
}

void EventTarget::Send(Fsm& sender, FsmEvents::Id event) const {
    switch (kind_) {
    case Kind::Self:
        sender.SendEvent(event);
        return;
    case Kind::Broadcast:
        Fsm::Broadcast(event);
        return;
    case Kind::Machine:
        // Going through the sender lets a machine without an owner object still find itself by its
        // own name.
        if (object_.IsOwner()) {
            if (auto target = sender.FindMachine(machineName_)) target->SendEvent(event);
        } else if (auto object = object_.Resolve({})) {
            if (auto target = Fsm::FindMachine(object, machineName_)) target->SendEvent(event);
        }
        return;
    }
}

} // namespace rr::platform::fsm
