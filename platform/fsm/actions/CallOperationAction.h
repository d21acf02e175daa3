#pragma once

#include "platform/fsm/ComponentOperations.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParamReader.h"

#include <string>
#include <vector>

namespace rr::platform::fsm {

// "CallOperation": calls a registered operation (ComponentOperations) of a component on an object:
//   {"type": "CallOperation", "gameObject": "owner", "path": "Zombie Counter",
//    "component": "MenuGameZombieCounter", "operation": "AddCounter", "arguments": [{"var": "kills"}]}
// `path` names a child of the target object (empty: the object itself). An unknown component type,
// operation or a wrong argument list is reported when the machine is built; an object or component
// missing when the state is entered is reported then, and nothing is called. Finishes at once.
class CallOperationAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;

    TargetObject gameObject;
    std::string path;
    std::string component;
    std::string operation;
    std::vector<AnyParam> arguments;

private:
    const ComponentOperations::Operation* operation_ = nullptr;
    std::string context_;
};

} // namespace rr::platform::fsm
