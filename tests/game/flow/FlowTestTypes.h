#pragma once

#include "framework/nodes/GameNode.h"
#include "framework/nodes/GameNodeExtension.h"

namespace rr::game::testing {

// A node whose port values the tests make by hand.
class FlowHostNode : public framework::GameNode {
    RR_COMPONENT(FlowHostNode)

public:
    std::shared_ptr<framework::IPortValue> Port(const char* name) {
        return framework::GameNodeExtension::UpdatePortValue(*this, name, framework::PortIO::Input).first;
    }
    void AddCommand(std::shared_ptr<framework::ILifeTimeCommand> command) {
        commands.push_back(std::move(command));
    }
    void ClearCommands() { commands.clear(); }
};

} // namespace rr::game::testing
