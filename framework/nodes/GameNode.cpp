/*
 * Runs a node as a repeatable activation over one lifetime. Execute reopens the lifetime,
 * initializes the node once, registers the port clean-up, then starts the commands and OnExecute;
 * Exit terminates the lifetime, which undoes what the run registered.
 */
#include "framework/nodes/GameNode.h"

#include "framework/logging/GameLog.h"
#include "framework/nodes/GameNodeExtension.h"

#include <fmt/format.h>

namespace rr::framework {

void GameNode::Initialize() {
    if (isInitialized) return;
    // Set before the hooks, so a nested call from one of them returns at once.
    isInitialized = true;
    OnNodeInitialize();
    UpdateNodeCommands(commands);
    std::vector<std::shared_ptr<NodePort>> removed;
    for (const auto& port : Ports()) {
        if (GameNodeExtension::IsPortRemoved(*this, *port)) removed.push_back(port);
    }
    for (const auto& port : removed)
        RemoveInstancePort(port);
}

void GameNode::Execute() {
    if (isActive) return;
    isActive = true;
    lifeTimeDefinition.Release();
    Initialize();
    // Clean-up actions run newest first, so registering this ahead of the commands cleans the
    // ports after the commands' own actions.
    LifeTime()->AddCleanUpAction([this] { CleanUpPorts(); });
    // A copy: a command may change the list while the run starts.
    const auto run = commands;
    for (const auto& command : run) {
        if (command) command->Execute(LifeTime());
    }
    OnExecute();
}

void GameNode::Exit() {
    isActive = false;
    lifeTimeDefinition.Terminate();
}

void GameNode::CleanUpPorts() {
    // Indexed with the size reread, so values added during clean-up are reached too.
    for (std::size_t i = 0; i < portValues.size(); ++i)
        portValues[i]->CleanUp();
}

std::shared_ptr<IPortValue> GameNode::GetPortValue(const NodePort& port) const {
    return GetPortValue(port.fieldName());
}

std::shared_ptr<IPortValue> GameNode::GetPortValue(std::string_view portName) const {
    auto it = portValuesMap.find(portName);
    return it == portValuesMap.end() ? nullptr : it->second;
}

bool GameNode::AddPortValue(const std::shared_ptr<IPortValue>& portValue) {
    if (!portValue) {
        GameLog::LogErrorFormat("Try add NULL port value to {0}", GetName());
        return false;
    }
    // The first value under a name wins, which keeps map and list in step.
    if (portValuesMap.contains(portValue->ItemName())) return false;
    portValuesMap.emplace(portValue->ItemName(), portValue);
    portValues.push_back(portValue);
    return true;
}

std::any GameNode::GetValue(const NodePort& port) {
    // The result wraps a shared_ptr<IPortValue>; for an unknown port that pointer is null, yet the
    // any is not empty.
    return GetPortValue(port);
}

void GameNode::OnValidate() {
    Initialize();
}
void GameNode::OnNodeInitialize() {}
void GameNode::OnExecute() {}
void GameNode::UpdateNodeCommands(std::vector<std::shared_ptr<ILifeTimeCommand>>&) {}

void GameNode::OnDestroy() {
    Exit();
}

} // namespace rr::framework
