/*
 * Keeps ports in a vector of name and port pairs and converts them to and from the plain records a
 * field visitor can walk. Before a visit, each live port is flattened into `keys` and `values`;
 * afterwards the entries are rebuilt from those lists, reusing a live port where its record still
 * matches. The two lists hold data only between these two calls, so the entries are the lasting
 * state.
 */
#include "framework/nodes/NodePortDictionary.h"

#include "framework/nodes/GameBaseNode.h"
#include "framework/nodes/NodePort.h"

#include <stdexcept>

namespace rr::framework {

void StoredPortConnection::DeclareFields(platform::FieldVisitor& f) {
    f("fieldName", fieldName);
    f("node", node);
    f("reroutePoints", reroutePoints);
}

void StoredNodePort::DeclareFields(platform::FieldVisitor& f) {
    f("_id", _id);
    f("_fieldName", _fieldName);
    f("_typeQualifiedName", _typeQualifiedName);
    f("connections", connections);
    f("_direction", _direction);
    f("_connectionType", _connectionType);
    f("_dynamic", _dynamic);
}

namespace {

StoredNodePort Store(NodePort& port) {
    StoredNodePort stored;
    // The id is unsigned in the port and signed in the record. Matches and the rebuild cast it
    // back, so an id above the signed range survives: 2^64 - 1 is stored as -1 and returns as 2^64
    // - 1.
    stored._id = static_cast<std::int64_t>(port.StoredId());
    stored._fieldName = port.fieldName();
    stored._typeQualifiedName = port.TypeQualifiedName();
    for (auto& link : port.Connections())
        stored.connections.push_back({link.fieldName, link.node, link.reroutePoints});
    stored._direction = port.direction();
    stored._connectionType = port.connectionType();
    stored._dynamic = port.IsDynamic();
    return stored;
}

// Compares links position by position, so the same links in another order count as a difference.
bool SameLinks(NodePort& port, const StoredNodePort& stored) {
    auto& links = port.Connections();
    if (links.size() != stored.connections.size()) return false;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].fieldName != stored.connections[i].fieldName ||
            links[i].node != stored.connections[i].node)
            return false;
    }
    return true;
}

// The owner is compared too, so a port belonging to another node is rebuilt even when its record
// is equal.
bool Matches(NodePort& port, const StoredNodePort& stored, const platform::Ref<GameBaseNode>& owner) {
    return port.node() == owner && port.StoredId() == static_cast<std::uint64_t>(stored._id) &&
           port.fieldName() == stored._fieldName && port.TypeQualifiedName() == stored._typeQualifiedName &&
           port.direction() == stored._direction && port.connectionType() == stored._connectionType &&
           port.IsDynamic() == stored._dynamic && SameLinks(port, stored);
}

} // namespace

// Linear scan, which keeps insertion order without a second index; cost grows with the number of
// ports.
std::shared_ptr<NodePort> NodePortDictionary::Find(std::string_view name) const {
    for (const auto& [key, port] : entries_) {
        if (key == name) return port;
    }
    return nullptr;
}

void NodePortDictionary::Set(std::string name, std::shared_ptr<NodePort> port) {
    for (auto& entry : entries_) {
        if (entry.first == name) {
            // Replacing in place keeps the entry's position in the order.
            entry.second = std::move(port);
            return;
        }
    }
    entries_.emplace_back(std::move(name), std::move(port));
}

bool NodePortDictionary::Remove(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == name) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

void NodePortDictionary::OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, port] : entries_) {
        keys.push_back(key);
        values.push_back(Store(*port));
    }
}

void NodePortDictionary::OnAfterDeserialize(platform::Ref<GameBaseNode> owner) {
    // Checked before anything changes, so a throw leaves the entries as they were.
    if (keys.size() != values.size()) {
        throw std::runtime_error("there are " + std::to_string(keys.size()) + " keys and " +
                                 std::to_string(values.size()) +
                                 " values after deserialization. Make sure that both key and value types are "
                                 "serializable.");
    }
    // Built apart from `entries_`, because Find below still has to search the old entries for live
    // ports. An old port whose name is missing from `keys` is dropped by the assignment at the
    // end.
    std::vector<Entry> rebuilt;
    rebuilt.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& stored = values[i];
        auto live = Find(keys[i]);
        if (!live || !Matches(*live, stored, owner)) {
            live = std::make_shared<NodePort>(stored._fieldName, stored._typeQualifiedName, stored._direction,
                                              stored._connectionType, stored._dynamic,
                                              static_cast<std::uint64_t>(stored._id), owner);
            for (const auto& link : stored.connections)
                live->Connections().push_back(PortConnection{link.fieldName, link.node, link.reroutePoints});
        }
        rebuilt.emplace_back(keys[i], std::move(live));
    }
    entries_ = std::move(rebuilt);
    keys.clear();
    values.clear();
}

} // namespace rr::framework
