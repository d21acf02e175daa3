#pragma once

#include "framework/nodes/NodeEnums.h"
#include "framework/nodes/NodeValueType.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::framework {

class GameBaseNode;
class NodePort;

// One link as seen from the port that holds it.
struct PortConnection {
    PortConnection() = default;
    PortConnection(std::string fieldName, platform::Ref<GameBaseNode> node,
                   std::vector<platform::Vector2> reroutePoints)
        : fieldName(std::move(fieldName)), node(node), reroutePoints(std::move(reroutePoints)) {}

    std::string fieldName;
    platform::Ref<GameBaseNode> node;
    std::vector<platform::Vector2> reroutePoints;

    // The port at the other end, resolved by name on first use and kept; none for a node that is
    // gone, an empty name or a name the node does not have.
    std::shared_ptr<NodePort> Port();

private:
    std::weak_ptr<NodePort> port;
};

// A port template of a node type: what a static port is made from.
struct PortTemplate {
    std::string fieldName;
    const NodeValueType* valueType = nullptr;
    PortIO direction = PortIO::Input;
    ConnectionType connectionType = ConnectionType::Multiple;
};

// One named port of one node. Ports are held by their node in a std::shared_ptr; links name the port
// at the other end by node and name.
class NodePort : public std::enable_shared_from_this<NodePort> {
public:
    // A static port from a template of its node's type.
    NodePort(const PortTemplate& source, platform::Ref<GameBaseNode> node);
    // A dynamic (instance) port.
    NodePort(std::string fieldName, const NodeValueType* type, PortIO direction,
             ConnectionType connectionType, platform::Ref<GameBaseNode> node);
    // A stored port, as loaded.
    NodePort(std::string fieldName, std::string typeQualifiedName, PortIO direction,
             ConnectionType connectionType, bool dynamic, std::uint64_t id, platform::Ref<GameBaseNode> node);

    std::uint64_t Id();
    // The next id of the owner node's graph; nothing without a graph.
    void UpdateId();
    std::uint64_t StoredId() const { return _id; }

    // Resolves a stored name to its type on first read.
    const NodeValueType* ValueType();
    void SetValueType(const NodeValueType* type);
    const std::string& TypeQualifiedName() const { return _typeQualifiedName; }

    const std::string& fieldName() const { return _fieldName; }
    platform::Ref<GameBaseNode> node() const { return _node; }
    PortIO direction() const { return _direction; }
    ConnectionType connectionType() const { return _connectionType; }
    bool IsDynamic() const { return _dynamic; }
    bool IsStatic() const { return !_dynamic; }
    bool IsInput() const { return _direction == PortIO::Input; }
    bool IsOutput() const { return _direction == PortIO::Output; }

    std::vector<PortConnection>& Connections() { return connections; }
    std::size_t ConnectionCount() const { return connections.size(); }
    bool IsConnected() const { return !connections.empty(); }
    // The port of the first link that resolves, or none.
    std::shared_ptr<NodePort> Connection();

    // Links this port and `other` both ways. A port whose connection type is Override drops its old
    // links first. Linking a port to itself, to a port of the same direction, or twice, does nothing.
    void Connect(const std::shared_ptr<NodePort>& other);
    // True when a link of this port resolves to `other`.
    bool IsConnectedTo(const NodePort& other);

    // For an output, its node's value for this port; none for an input.
    std::any GetOutputValue();
    // The output value of Connection(), or none without a link.
    std::any GetInputValue();
    // One slot per link counted at the start; links that no longer resolve are dropped and leave their
    // slots empty at the end.
    std::vector<std::any> GetInputValues();

    template <class T>
    T GetInputValue(T fallback = T{}) {
        auto value = GetInputValue();
        if (auto* typed = std::any_cast<T>(&value)) return *typed;
        return fallback;
    }
    template <class T>
    std::vector<T> GetInputValues() {
        std::vector<T> result;
        for (auto& value : GetInputValues()) {
            auto* typed = std::any_cast<T>(&value);
            result.push_back(typed ? *typed : T{});
        }
        return result;
    }

    // Removes every link between this port and `port` on both sides (none: the links that do not
    // resolve), then tells this port's node and then `port`'s node.
    void Disconnect(NodePort* port);
    void ClearConnections();
    // Drops links whose node is gone, whose name is empty or whose node has no port of that name.
    void VerifyConnections();
    // Every link to the node at index i of `oldNodes` now goes to `newNodes[i]`.
    void Redirect(const std::vector<platform::Ref<GameBaseNode>>& oldNodes,
                  const std::vector<platform::Ref<GameBaseNode>>& newNodes);

    NodePort(const NodePort&) = delete;
    NodePort& operator=(const NodePort&) = delete;

private:
    std::uint64_t _id = 0;
    const NodeValueType* valueType = nullptr;
    std::string _fieldName;
    platform::Ref<GameBaseNode> _node;
    std::string _typeQualifiedName;
    std::vector<PortConnection> connections;
    PortIO _direction = PortIO::Input;
    ConnectionType _connectionType = ConnectionType::Multiple;
    bool _dynamic = false;
};

} // namespace rr::framework
