#pragma once

#include "framework/nodes/NodeEnums.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rr::framework {

class GameBaseNode;
class NodePort;

// The stored form of one link.
struct StoredPortConnection {
    std::string fieldName;
    platform::Ref<GameBaseNode> node;
    std::vector<platform::Vector2> reroutePoints;

    void DeclareFields(platform::FieldVisitor& f);
};

// The stored form of one port.
struct StoredNodePort {
    std::int64_t _id = 0;
    std::string _fieldName;
    std::string _typeQualifiedName;
    std::vector<StoredPortConnection> connections;
    PortIO _direction = PortIO::Input;
    ConnectionType _connectionType = ConnectionType::Multiple;
    bool _dynamic = false;

    void DeclareFields(platform::FieldVisitor& f);
};

// Port name to port, in the order the ports were added. Stored as two parallel lists, `keys` and
// `values`, filled from the dictionary before each visit of the node's fields and read back after it.
class NodePortDictionary {
public:
    using Entry = std::pair<std::string, std::shared_ptr<NodePort>>;

    std::shared_ptr<NodePort> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // Adds or replaces.
    void Set(std::string name, std::shared_ptr<NodePort> port);
    bool Remove(std::string_view name);
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    // The stored lists from the dictionary.
    void OnBeforeSerialize();
    // The dictionary from the stored lists, ports owned by `owner`. A port whose stored record matches
    // the live one keeps its identity (a visit that only reads the fields changes nothing). Lists of
    // different lengths throw std::runtime_error.
    void OnAfterDeserialize(platform::Ref<GameBaseNode> owner);

    std::vector<std::string> keys;
    std::vector<StoredNodePort> values;

private:
    std::vector<Entry> entries_;
};

} // namespace rr::framework
