#pragma once

#include "platform/core/Asset.h"
#include "platform/fsm/FsmDefinition.h"

#include <memory>
#include <string>
#include <string_view>

namespace rr::platform::fsm {

// An authored machine as a shared asset: what a StateMachine component names by Resources path, and
// what sub-machines are run from. The JSON text is its one field, so a cloned asset reads the same.
class MachineTemplate : public Asset {
    RR_ASSET(MachineTemplate)

public:
    MachineTemplate() = default;
    explicit MachineTemplate(std::string json) : json_(std::move(json)) {}

    void DeclareFields(FieldVisitor& f) override;

    // The parsed machine (parsed once; empty when the text is not a machine, which is logged).
    const FsmDefinitionPtr& Definition() const;
    const std::string& Json() const { return json_; }

    // Registers machine JSON under a Resources path (for instance "Fsm/Quests/DailyKills"); `source`
    // (the file it was read from) is what the loader's messages name, the path when empty.
    static void Register(std::string path, std::string json, std::string source = {});
    static std::shared_ptr<MachineTemplate> Load(std::string_view path);

private:
    std::string json_;
    std::string source_;
    mutable FsmDefinitionPtr definition_;
    mutable bool parsed_ = false;
};

} // namespace rr::platform::fsm
