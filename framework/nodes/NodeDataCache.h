#pragma once

#include "framework/nodes/NodeEnums.h"
#include "framework/nodes/NodePort.h"
#include "framework/nodes/NodeValueType.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rr::framework {

class GameBaseNode;

struct NodeInputAttribute {
    ConnectionType connectionType = ConnectionType::Multiple;
};
struct NodeOutputAttribute {
    ConnectionType connectionType = ConnectionType::Multiple;
};

// One declared static port of a node type: a name, a value type and an input or an output
// declaration (a declaration with both gets no port).
struct PortDeclaration {
    std::string name;
    const NodeValueType* valueType = nullptr;
    std::optional<NodeInputAttribute> input;
    std::optional<NodeOutputAttribute> output;
};

// What a node type fills in GameBaseNode::DeclarePorts.
class PortDeclarations {
public:
    template <class T>
    PortDeclarations& Input(std::string name, ConnectionType type = ConnectionType::Multiple) {
        list.push_back({std::move(name), NodeValueType::Of<T>(), NodeInputAttribute{type}, std::nullopt});
        return *this;
    }
    template <class T>
    PortDeclarations& Output(std::string name, ConnectionType type = ConnectionType::Multiple) {
        list.push_back({std::move(name), NodeValueType::Of<T>(), std::nullopt, NodeOutputAttribute{type}});
        return *this;
    }
    PortDeclarations& Add(PortDeclaration declaration) {
        list.push_back(std::move(declaration));
        return *this;
    }

    std::vector<PortDeclaration> list;
};

// The stored form of the registry: node type names and their template lists, as two parallel lists.
struct PortDataCache {
    std::vector<std::string> keys;
    std::vector<std::vector<PortTemplate>> values;

    // Lists of different lengths throw std::runtime_error.
    std::map<std::string, std::vector<PortTemplate>, std::less<>> OnAfterDeserialize() const;
};

// The static ports of every node type, built from the type's declarations the first time a node of
// that type asks, in declaration order.
class NodeDataCache {
public:
    static const std::vector<PortTemplate>& Templates(const GameBaseNode& node);
    // The registry in its stored form.
    static PortDataCache Store();
};

} // namespace rr::framework
