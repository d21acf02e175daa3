#pragma once

#include "framework/nodes/NodeDataCache.h"
#include "framework/nodes/NodeInterfaces.h"
#include "framework/nodes/NodePort.h"
#include "framework/nodes/NodePortDictionary.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::framework {

class NodeGraph;

// The base of every node: a scene component with named ports. Static ports come from the node
// type's DeclarePorts and are refreshed each time the component is enabled; dynamic ports are added
// at run time. Ids come from the graph's counter when first asked for.
class GameBaseNode : public platform::Behaviour, public virtual IMutableNode {
public:
    std::uint64_t Id();
    // A new id for the node, then for each of its ports in order. Without a graph nothing changes.
    void UpdateId();

    platform::Ref<NodeGraph> graph() const { return _graph; }
    // A different graph gives the node a new id from it (its ports keep theirs).
    void SetGraph(const platform::Ref<NodeGraph>& graph);

    virtual std::string GetName() const;
    virtual std::uint64_t GetHashCode() const;

    std::vector<std::shared_ptr<NodePort>> Ports() const;
    std::vector<std::shared_ptr<NodePort>> Inputs() const;
    std::vector<std::shared_ptr<NodePort>> Outputs() const;
    std::vector<std::shared_ptr<NodePort>> InstancePorts() const;
    std::vector<std::shared_ptr<NodePort>> InstanceInputs() const;
    std::vector<std::shared_ptr<NodePort>> InstanceOutputs() const;
    // Port id to port, built on each call (assigning ids on demand).
    std::map<std::uint64_t, std::shared_ptr<NodePort>> PortsMap() const;

    std::shared_ptr<NodePort> GetPort(std::string_view fieldName) const override;
    std::shared_ptr<NodePort> GetInputPort(std::string_view fieldName) const;
    std::shared_ptr<NodePort> GetOutputPort(std::string_view fieldName) const;
    bool HasPort(std::string_view fieldName) const { return ports.Contains(fieldName); }

    std::shared_ptr<NodePort> AddInstanceInput(const NodeValueType* type, ConnectionType connectionType,
                                               std::string_view fieldName = {}) override;
    std::shared_ptr<NodePort> AddInstanceOutput(const NodeValueType* type, ConnectionType connectionType,
                                                std::string_view fieldName = {}) override;
    void RemoveInstancePort(std::string_view fieldName) override;
    // None: std::invalid_argument "port"; a static port: std::invalid_argument "cannot remove static
    // port". Otherwise its links are cleared on both sides and it leaves the node.
    virtual void RemoveInstancePort(const std::shared_ptr<NodePort>& port);
    void ClearInstancePorts();

    // Brings the ports in line with the type's declarations. A port that leaves also loses its links
    // on the other side, so no node keeps a link to a port that is gone.
    void UpdateStaticPorts();
    void VerifyConnections();
    void ClearConnections();

    // The value offered through an output port; the base warns and gives none.
    virtual std::any GetValue(const NodePort& port);

    template <class T>
    T GetInputValue(std::string_view fieldName, T fallback = T{}) const {
        auto port = GetPort(fieldName);
        if (!port || !port->IsConnected()) return fallback;
        return port->GetInputValue<T>();
    }
    template <class T>
    std::vector<T> GetInputValues(std::string_view fieldName, std::vector<T> fallback = {}) const {
        auto port = GetPort(fieldName);
        if (!port || !port->IsConnected()) return fallback;
        return port->GetInputValues<T>();
    }

    virtual void OnCreateConnection(NodePort& from, NodePort& to);
    virtual void OnRemoveConnection(NodePort& port);
    // The node type's static ports; the registry asks once per type.
    virtual void DeclarePorts(PortDeclarations& declarations) const;

    void DeclareFields(platform::FieldVisitor& f) override;

    std::int32_t width = 220;
    platform::Vector2 position{0.0f, 0.0f};

protected:
    GameBaseNode() = default;

    // Runs after the static ports were refreshed on enabling.
    virtual void Init();
    void OnEnable() override;

    std::shared_ptr<NodePort> AddInstancePort(const NodeValueType* type, PortIO direction,
                                              ConnectionType connectionType, std::string_view fieldName);

    std::uint64_t _id = 0;
    NodePortDictionary ports;
    platform::Ref<NodeGraph> _graph;
};

} // namespace rr::framework
