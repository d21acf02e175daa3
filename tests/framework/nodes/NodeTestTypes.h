#pragma once

#include "framework/nodes/GameNode.h"
#include "framework/nodes/GameNodeExtension.h"
#include "framework/nodes/GamePortValue.h"
#include "framework/nodes/NodeGraph.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::framework::testing {

// Records each run it is given and whether its lifetime was open then.
class RecordingCommand final : public ILifeTimeCommand {
public:
    void Execute(const std::shared_ptr<ILifeTime>& lifeTime) override {
        ++runs;
        openAtRun.push_back(!lifeTime->IsTerminated());
        lifeTime->AddCleanUpAction([this] { ++ended; });
    }
    int runs = 0;
    int ended = 0;
    std::vector<bool> openAtRun;
};

// A node with one static input "in", one static output "out", and a port value on "out".
class FlowTestNode : public GameNode {
    RR_COMPONENT(FlowTestNode)

public:
    void DeclarePorts(PortDeclarations& d) const override {
        d.Input<GamePortValue>("in").Output<GamePortValue>("out");
    }

    // Puts a port in the dictionary as it is, bypassing the checks.
    void PlacePort(const std::shared_ptr<NodePort>& port) { ports.Set(port->fieldName(), port); }

    std::shared_ptr<RecordingCommand> command = std::make_shared<RecordingCommand>();
    int initializations = 0;
    int commandUpdates = 0;
    int executions = 0;
    std::vector<std::string> removedConnections;
    std::string keepDynamic;

protected:
    void OnNodeInitialize() override {
        ++initializations;
        GameNodeExtension::UpdatePortValue(*this, "out", PortIO::Output);
        if (!keepDynamic.empty()) GameNodeExtension::UpdatePortValue(*this, keepDynamic, PortIO::Input);
    }
    void UpdateNodeCommands(std::vector<std::shared_ptr<ILifeTimeCommand>>& list) override {
        ++commandUpdates;
        list.push_back(command);
    }
    void OnExecute() override { ++executions; }
    void OnRemoveConnection(NodePort& port) override {
        removedConnections.push_back(name() + "." + port.fieldName());
    }
};

// A node that declares a port both ways.
class BrokenDeclarationNode : public GameNode {
    RR_COMPONENT(BrokenDeclarationNode)

public:
    void DeclarePorts(PortDeclarations& d) const override {
        d.Add({"both", NodeValueType::Of<GamePortValue>(), NodeInputAttribute{}, NodeOutputAttribute{}});
        d.Input<int>("fine");
    }
};

// A plain base node, to reach the base GetValue.
class PlainTestNode : public GameBaseNode {
    RR_COMPONENT(PlainTestNode)
};

class TestGraph : public NodeGraph {
    RR_COMPONENT(TestGraph)
};

// An engine with one graph object; Add puts a FlowTestNode on it.
class GraphFixture : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        graph = platform::GameObject::Create("Graph")->AddComponent<TestGraph>();
    }
    platform::Ref<FlowTestNode> Add(const char* name) {
        return graph->AddNode(name, FlowTestNode::kTypeName).As<FlowTestNode>();
    }
    platform::Ref<TestGraph> graph;
};

} // namespace rr::framework::testing
