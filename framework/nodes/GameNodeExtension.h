#pragma once

#include "framework/nodes/IPortValue.h"
#include "framework/nodes/NodeInterfaces.h"
#include "framework/nodes/NodePort.h"

#include <memory>
#include <string_view>
#include <utility>

namespace rr::framework {

// How node types make their ports and port values.
class GameNodeExtension {
public:
    // A static port, or a dynamic one of that direction, is returned as it is; a dynamic port of the
    // other direction is replaced by a new dynamic port (value type GamePortValue, Multiple).
    static std::shared_ptr<NodePort> UpdatePort(IGameNode& node, std::string_view portName, PortIO direction);
    // The port and the node's port value of that name, made when missing.
    static std::pair<std::shared_ptr<IPortValue>, std::shared_ptr<NodePort>>
    UpdatePortValue(IGameNode& node, std::string_view portName, PortIO direction);
    // The port is dynamic and the node has no port value of its name.
    static bool IsPortRemoved(const IGameNode& node, const NodePort& port);
};

} // namespace rr::framework
