/*
 * Finds or makes a node's ports and the runtime values behind them, working only through
 * IGameNode. UpdatePortValue settles the port through UpdatePort first, then looks up the value
 * for it and adds one if there is none. Repeated calls for the same name and direction reuse what
 * the node already holds.
 */
#include "framework/nodes/GameNodeExtension.h"

#include "framework/nodes/GamePortValue.h"

namespace rr::framework {

std::shared_ptr<NodePort> GameNodeExtension::UpdatePort(IGameNode& node, std::string_view portName,
                                                        PortIO direction) {
    if (auto existing = node.GetPort(portName)) {
        if (existing->IsStatic() || existing->direction() == direction) return existing;
        node.RemoveInstancePort(portName);
    }
    const auto* type = NodeValueType::Of<GamePortValue>();
    return direction == PortIO::Output ? node.AddInstanceOutput(type, ConnectionType::Multiple, portName)
                                       : node.AddInstanceInput(type, ConnectionType::Multiple, portName);
}

std::pair<std::shared_ptr<IPortValue>, std::shared_ptr<NodePort>>
GameNodeExtension::UpdatePortValue(IGameNode& node, std::string_view portName, PortIO direction) {
    auto port = UpdatePort(node, portName, direction);
    auto value = node.GetPortValue(*port);
    if (!value) {
        value = std::make_shared<GamePortValue>();
        // Named before it is added, because the node files values by name and refuses a name
        // already taken.
        value->ConnectToPort(portName);
        node.AddPortValue(value);
    }
    value->ConnectToPort(port->fieldName());
    return {value, port};
}

bool GameNodeExtension::IsPortRemoved(const IGameNode& node, const NodePort& port) {
    // A static port never counts as removed, with or without a value.
    return port.IsDynamic() && !node.GetPortValue(port);
}

} // namespace rr::framework
