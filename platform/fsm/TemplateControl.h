#pragma once

#include "platform/fsm/FsmParam.h"
#include "platform/fsm/MachineTemplate.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform::fsm {

class Fsm;
class FsmParamReader;

// A machine template with input overrides, for actions that run a sub-machine of their own.
// Authored as {"template": "<Resources path>", "inputs": [{"name": "<template variable>",
// "value": <parameter of that variable's kind>}]}; input values are read from the parent machine
// (constants or its variables) each time they are applied.
class TemplateControl {
public:
    struct Input {
        std::string name;
        AnyParam value;
    };

    bool IsSet() const { return template_ && template_->Definition(); }
    const std::shared_ptr<MachineTemplate>& Template() const { return template_; }
    void SetTemplate(std::shared_ptr<MachineTemplate> machineTemplate) {
        template_ = std::move(machineTemplate);
    }
    std::vector<Input>& Inputs() { return inputs_; }

    void Read(FsmParamReader& reader, std::string_view name);
    // A new sub-machine of `parent` built from the template (not started); empty without one.
    std::shared_ptr<Fsm> CreateSubFsm(Fsm& parent) const;
    // Writes every input's current value into the sub-machine's variable of that name.
    void ApplyOverrides(Fsm& sub) const;

private:
    std::shared_ptr<MachineTemplate> template_;
    std::vector<Input> inputs_;
};

} // namespace rr::platform::fsm
