/*
 * Links the ports of two nodes and fetches values across those links on demand. Each link is held
 * twice, once per port, as a node handle and a port name; Connect() and Disconnect() change both
 * halves before they tell the owning nodes. PortConnection::Port() turns such a name into a port
 * and caches it weakly. A read starts at an input, follows its link to the output and ends in
 * GetValue() of the output's node.
 */
#include "framework/nodes/NodePort.h"

#include "framework/nodes/GameBaseNode.h"
#include "framework/nodes/NodeGraph.h"

#include <algorithm>

namespace rr::framework {

std::shared_ptr<NodePort> PortConnection::Port() {
    // An expired cache falls through to a new lookup, so a port made anew under the same name is
    // found again.
    if (auto cached = port.lock()) return cached;
    auto* other = node.get();
    if (!other || fieldName.empty()) return nullptr;
    auto resolved = other->GetPort(fieldName);
    port = resolved;
    return resolved;
}

NodePort::NodePort(const PortTemplate& source, platform::Ref<GameBaseNode> node)
    : _fieldName(source.fieldName), _node(node), _direction(source.direction),
      _connectionType(source.connectionType), _dynamic(false) {
    SetValueType(source.valueType);
}

NodePort::NodePort(std::string fieldName, const NodeValueType* type, PortIO direction,
                   ConnectionType connectionType, platform::Ref<GameBaseNode> node)
    : _fieldName(std::move(fieldName)), _node(node), _direction(direction), _connectionType(connectionType),
      _dynamic(true) {
    SetValueType(type);
}

// Leaves `valueType` null; ValueType() looks the name up on the first read, and again on later
// reads as long as the lookup fails.
NodePort::NodePort(std::string fieldName, std::string typeQualifiedName, PortIO direction,
                   ConnectionType connectionType, bool dynamic, std::uint64_t id,
                   platform::Ref<GameBaseNode> node)
    : _id(id), _fieldName(std::move(fieldName)), _node(node),
      _typeQualifiedName(std::move(typeQualifiedName)), _direction(direction),
      _connectionType(connectionType), _dynamic(dynamic) {}

std::uint64_t NodePort::Id() {
    // Zero means no id yet. Without a graph it stays zero and the next call tries again.
    if (_id == 0) UpdateId();
    return _id;
}

void NodePort::UpdateId() {
    auto* owner = _node.get();
    if (!owner) return;
    auto graph = owner->graph();
    if (auto* g = graph.get()) _id = g->GetId();
}

const NodeValueType* NodePort::ValueType() {
    if (!valueType && !_typeQualifiedName.empty()) valueType = NodeValueType::Find(_typeQualifiedName);
    return valueType;
}

void NodePort::SetValueType(const NodeValueType* type) {
    valueType = type;
    if (type) _typeQualifiedName = type->QualifiedName();
}

std::shared_ptr<NodePort> NodePort::Connection() {
    for (auto& link : connections) {
        if (auto port = link.Port()) return port;
    }
    return nullptr;
}

bool NodePort::IsConnectedTo(const NodePort& other) {
    for (auto& link : connections) {
        if (link.Port().get() == &other) return true;
    }
    return false;
}

void NodePort::Connect(const std::shared_ptr<NodePort>& other) {
    if (!other || other.get() == this || other->_direction == _direction) return;
    if (!_node || !other->_node || IsConnectedTo(*other)) return;
    // Old links go before the new one is added, since ClearConnections() would remove that one
    // too.
    if (_connectionType == ConnectionType::Override) ClearConnections();
    if (other->_connectionType == ConnectionType::Override) other->ClearConnections();
    connections.push_back(PortConnection{other->_fieldName, other->_node, {}});
    other->connections.push_back(PortConnection{_fieldName, _node, {}});
    auto self = shared_from_this();
    // Both nodes get the output as `from`, whichever port Connect() was called on. A node that
    // owns both ports is told once.
    const bool fromThis = IsOutput();
    NodePort& from = fromThis ? *this : *other;
    NodePort& to = fromThis ? *other : *this;
    if (auto* n = _node.get()) n->OnCreateConnection(from, to);
    if (auto* n = other->_node.get(); n && n != _node.get()) n->OnCreateConnection(from, to);
}

std::any NodePort::GetOutputValue() {
    if (!IsOutput()) return {};
    auto* owner = _node.get();
    if (!owner) return {};
    return owner->GetValue(*this);
}

std::any NodePort::GetInputValue() {
    auto port = Connection();
    if (!port) return {};
    return port->GetOutputValue();
}

std::vector<std::any> NodePort::GetInputValues() {
    // Sized before any link is dropped: three links with the second one gone give the first value,
    // the third value and an empty slot.
    std::vector<std::any> values(connections.size());
    std::size_t slot = 0;
    for (std::size_t i = 0; i < connections.size();) {
        auto port = connections[i].Port();
        if (!port) {
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        values[slot++] = port->GetOutputValue();
        ++i;
    }
    return values;
}

void NodePort::Disconnect(NodePort* port) {
    // Held: telling the nodes may drop the last other owner of either port.
    auto self = shared_from_this();
    auto other = port ? port->shared_from_this() : nullptr;
    // Backwards, so that an erase does not shift entries still to be visited. With `port` null the
    // comparison picks out the links that resolve to nothing.
    for (std::size_t i = connections.size(); i-- > 0;) {
        if (connections[i].Port().get() == port)
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (port) {
        auto& theirs = port->connections;
        for (std::size_t i = theirs.size(); i-- > 0;) {
            if (theirs[i].Port().get() == this) theirs.erase(theirs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Both sides are already unlinked here, so the nodes see the final state.
    if (auto* n = _node.get()) n->OnRemoveConnection(*this);
    if (port) {
        if (auto* n = port->_node.get()) n->OnRemoveConnection(*port);
    }
}

void NodePort::ClearConnections() {
    while (!connections.empty()) {
        // Each pass removes at least the front link, resolved or not, which lets the loop end.
        // `port` keeps the other end alive during the call.
        auto port = connections.front().Port();
        Disconnect(port.get());
    }
}

void NodePort::VerifyConnections() {
    // Only this side is trimmed, and no node is told.
    for (std::size_t i = connections.size(); i-- > 0;) {
        auto& link = connections[i];
        auto* other = link.node.get();
        if (!other || link.fieldName.empty() || !other->HasPort(link.fieldName)) {
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void NodePort::Redirect(const std::vector<platform::Ref<GameBaseNode>>& oldNodes,
                        const std::vector<platform::Ref<GameBaseNode>>& newNodes) {
    for (auto& link : connections) {
        for (std::size_t i = 0; i < oldNodes.size() && i < newNodes.size(); ++i) {
            if (link.node == oldNodes[i]) {
                // A new PortConnection starts with an empty cache; the old one could still return
                // the port of the old node.
                link = PortConnection{link.fieldName, newNodes[i], link.reroutePoints};
                // Stops at the first match: with old {A, B} and new {B, C}, a link to A must end
                // at B and not move on to C.
                break;
            }
        }
    }
}

} // namespace rr::framework
