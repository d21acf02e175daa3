/*
 * Keeps a node's id and named ports consistent through enabling, run-time changes and
 * serialization. Enabling reconciles the static ports with the templates cached for the node type
 * and then calls Init, so an override of Init finds the declared ports in place. Dynamic ports
 * enter through AddInstancePort and leave through RemoveInstancePort, which unlinks a port before
 * erasing it. DeclareFields passes the port dictionary to the visitor as parallel key and value
 * lists.
 */
#include "framework/nodes/GameBaseNode.h"

#include "framework/logging/GameLog.h"
#include "framework/nodes/NodeGraph.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace rr::framework {

// Zero stands for "no id yet". Without a graph the result stays 0 and the next call tries again.
std::uint64_t GameBaseNode::Id() {
    if (_id == 0) UpdateId();
    return _id;
}

void GameBaseNode::UpdateId() {
    auto* g = _graph.get();
    if (!g) return;
    _id = g->GetId();
    for (const auto& [name, port] : ports.Entries())
        port->UpdateId();
}

// Setting the same graph again keeps the id, and so does clearing the graph: only a new, live
// graph draws a fresh one.
void GameBaseNode::SetGraph(const platform::Ref<NodeGraph>& graph) {
    if (_graph == graph) return;
    _graph = graph;
    if (auto* g = _graph.get()) _id = g->GetId();
}

std::string GameBaseNode::GetName() const {
    return name();
}

// Derived from the key of a reference to this component, not from the node's id, so drawing a new
// id leaves the hash alone.
std::uint64_t GameBaseNode::GetHashCode() const {
    return platform::Ref<GameBaseNode>(const_cast<GameBaseNode*>(this)).key();
}

namespace {
// Copies the matching shared pointers in dictionary order, so callers may add or remove ports
// while walking the result.
template <class Pred>
std::vector<std::shared_ptr<NodePort>> Select(const NodePortDictionary& ports, Pred pred) {
    std::vector<std::shared_ptr<NodePort>> out;
    for (const auto& [name, port] : ports.Entries()) {
        if (pred(*port)) out.push_back(port);
    }
    return out;
}
} // namespace

std::vector<std::shared_ptr<NodePort>> GameBaseNode::Ports() const {
    return Select(ports, [](NodePort&) { return true; });
}
std::vector<std::shared_ptr<NodePort>> GameBaseNode::Inputs() const {
    return Select(ports, [](NodePort& p) { return p.IsInput(); });
}
std::vector<std::shared_ptr<NodePort>> GameBaseNode::Outputs() const {
    return Select(ports, [](NodePort& p) { return p.IsOutput(); });
}
std::vector<std::shared_ptr<NodePort>> GameBaseNode::InstancePorts() const {
    return Select(ports, [](NodePort& p) { return p.IsDynamic(); });
}
std::vector<std::shared_ptr<NodePort>> GameBaseNode::InstanceInputs() const {
    return Select(ports, [](NodePort& p) { return p.IsDynamic() && p.IsInput(); });
}
std::vector<std::shared_ptr<NodePort>> GameBaseNode::InstanceOutputs() const {
    return Select(ports, [](NodePort& p) { return p.IsDynamic() && p.IsOutput(); });
}

std::map<std::uint64_t, std::shared_ptr<NodePort>> GameBaseNode::PortsMap() const {
    std::map<std::uint64_t, std::shared_ptr<NodePort>> map;
    // Plain assignment: if two ports report the same id, the later one in dictionary order wins.
    for (const auto& [name, port] : ports.Entries())
        map[port->Id()] = port;
    return map;
}

std::shared_ptr<NodePort> GameBaseNode::GetPort(std::string_view fieldName) const {
    return ports.Find(fieldName);
}

// A port that exists under this name but faces the other way counts as missing.
std::shared_ptr<NodePort> GameBaseNode::GetInputPort(std::string_view fieldName) const {
    auto port = GetPort(fieldName);
    return port && port->IsInput() ? port : nullptr;
}

std::shared_ptr<NodePort> GameBaseNode::GetOutputPort(std::string_view fieldName) const {
    auto port = GetPort(fieldName);
    return port && port->IsOutput() ? port : nullptr;
}

std::shared_ptr<NodePort> GameBaseNode::AddInstanceInput(const NodeValueType* type,
                                                         ConnectionType connectionType,
                                                         std::string_view fieldName) {
    return AddInstancePort(type, PortIO::Input, connectionType, fieldName);
}

std::shared_ptr<NodePort> GameBaseNode::AddInstanceOutput(const NodeValueType* type,
                                                          ConnectionType connectionType,
                                                          std::string_view fieldName) {
    return AddInstancePort(type, PortIO::Output, connectionType, fieldName);
}

std::shared_ptr<NodePort> GameBaseNode::AddInstancePort(const NodeValueType* type, PortIO direction,
                                                        ConnectionType connectionType,
                                                        std::string_view fieldName) {
    std::string name(fieldName);
    if (name.empty()) {
        // Takes the first free number from 0 up: with instanceInput_0 and instanceInput_2 present,
        // the new port becomes instanceInput_1. Outputs get the same prefix, so both directions
        // share one numbering.
        for (int i = 0;; ++i) {
            name = "instanceInput_" + std::to_string(i);
            if (!HasPort(name)) break;
        }
    } else if (auto existing = GetPort(name)) {
        // A taken name hands back the port already there, whatever its type or direction; the
        // other arguments are ignored.
        platform::Log::Warning("Port '" + name + "' already exists in " + GetName());
        return existing;
    }
    auto port =
        std::make_shared<NodePort>(name, type, direction, connectionType, platform::Ref<GameBaseNode>(this));
    ports.Set(name, port);
    return port;
}

void GameBaseNode::RemoveInstancePort(std::string_view fieldName) {
    RemoveInstancePort(GetPort(fieldName));
}

// The string overload ends up here too, so an unknown name throws just as a null port does.
void GameBaseNode::RemoveInstancePort(const std::shared_ptr<NodePort>& port) {
    if (!port) throw std::invalid_argument("port");
    if (port->IsStatic()) throw std::invalid_argument("cannot remove static port");
    port->ClearConnections();
    ports.Remove(port->fieldName());
}

void GameBaseNode::ClearInstancePorts() {
    // Walks the copy made by InstancePorts, because each removal changes the dictionary. The call
    // is virtual, so a subclass that overrides the removal sees each port go.
    for (const auto& port : InstancePorts())
        RemoveInstancePort(port);
}

// Works in passes: find the ports that no longer match, unlink them, erase them, then create what
// is missing. Dynamic ports whose names no template claims are left alone.
void GameBaseNode::UpdateStaticPorts() {
    const auto& templates = NodeDataCache::Templates(*this);
    auto templateOf = [&](const std::string& name) -> const PortTemplate* {
        for (const auto& t : templates) {
            if (t.fieldName == name) return &t;
        }
        return nullptr;
    };
    // Collected rather than erased on the spot, since the loop below walks the dictionary itself.
    std::vector<std::shared_ptr<NodePort>> dropped;
    for (const auto& [name, port] : ports.Entries()) {
        if (const auto* t = templateOf(name)) {
            // A changed direction or connection type cannot be patched in place, and a template
            // also displaces a dynamic port of its name. If only the value type differs, the port
            // object stays and is updated.
            if (port->connectionType() != t->connectionType || port->IsDynamic() ||
                port->direction() != t->direction)
                dropped.push_back(port);
            else
                port->SetValueType(t->valueType);
        } else if (port->IsStatic()) {
            dropped.push_back(port);
        }
    }
    // Unlinked while still in the dictionary, so the far side's links resolve to them: no node keeps
    // a link to a port that is gone.
    for (const auto& port : dropped)
        port->ClearConnections();
    for (const auto& port : dropped) {
        // Erased only if the name still leads to this very port; a different port stored under it
        // is kept.
        if (ports.Find(port->fieldName()) == port) ports.Remove(port->fieldName());
    }
    // Runs last, so a name dropped above but still declared is free again: an input redeclared as
    // an output comes back here as a new port without its old links.
    for (const auto& t : templates) {
        if (!HasPort(t.fieldName))
            ports.Set(t.fieldName, std::make_shared<NodePort>(t, platform::Ref<GameBaseNode>(this)));
    }
}

void GameBaseNode::VerifyConnections() {
    // Iterates over a copy, so a change to the dictionary during the walk cannot invalidate the
    // loop.
    for (const auto& port : Ports())
        port->VerifyConnections();
}

void GameBaseNode::ClearConnections() {
    for (const auto& port : Ports())
        port->ClearConnections();
}

std::any GameBaseNode::GetValue(const NodePort&) {
    platform::Log::Warning("No GetValue(NodePort port) override defined for " + std::string(TypeName()));
    return {};
}

void GameBaseNode::OnCreateConnection(NodePort&, NodePort&) {}
void GameBaseNode::OnRemoveConnection(NodePort&) {}
void GameBaseNode::DeclarePorts(PortDeclarations&) const {}
void GameBaseNode::Init() {}

void GameBaseNode::OnEnable() {
    UpdateStaticPorts();
    Init();
}

void GameBaseNode::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    // The visitor works on a signed copy, which is written back afterwards in case it was loading.
    // The casts keep all 64 bits, so large ids survive the round trip.
    auto id = static_cast<std::int64_t>(_id);
    f("_id", id);
    _id = static_cast<std::uint64_t>(id);
    f("width", width);
    f("position", position);
    // The order matters: the lists are prepared before the visitor sees them, and the dictionary
    // takes them back only after both have been visited.
    ports.OnBeforeSerialize();
    f("keys", ports.keys);
    f("values", ports.values);
    try {
        ports.OnAfterDeserialize(platform::Ref<GameBaseNode>(this));
    } catch (const std::runtime_error& error) {
        // A broken record keeps the ports the node had.
        GameLog::LogError(error.what());
        ports.keys.clear();
        ports.values.clear();
    }
    f("_graph", _graph);
}

} // namespace rr::framework
