#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/TemplateControl.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::game {

// Runs the template machine once per element of `array`, all on entering: each element gets a new
// run of the template with the template variable `storeItem` set to it and the control's inputs
// applied, started at once. It then sends `finishEvent` and finishes without waiting for the runs,
// which go on as sub-machines of this machine until the state is entered again.
//
// Authored as {"type": "ArrayForeachByTemplate", "array": {"var": "ids"}, "fsmTemplateControl":
// {"template": "Fsm/Item"}, "storeItem": "item", "finishEvent": "DONE"}.
class ArrayForeachByTemplate final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    // The runs of the last entry, in element order.
    const std::vector<std::shared_ptr<platform::fsm::Fsm>>& Runs() const { return runs_; }

    platform::fsm::ArrayParam array;
    platform::fsm::TemplateControl fsmTemplateControl;
    std::string storeItem;
    platform::fsm::EventParam finishEvent;

private:
    void ReleaseRuns();

    std::vector<std::shared_ptr<platform::fsm::Fsm>> runs_;
};

} // namespace rr::game
