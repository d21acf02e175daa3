#pragma once

#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/nodes/GameBaseNode.h"
#include "framework/nodes/ILifeTimeCommand.h"
#include "framework/nodes/IPortValue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rr::framework {

// An executable node. Each run opens a lifetime, hands it to the node's commands and ends it at the
// exit, which also empties every port value. The first run initialises the node once for its life.
class GameNode : public GameBaseNode, public IGameNode {
public:
    // Once per life: OnNodeInitialize, UpdateNodeCommands, then dynamic ports that no port value
    // backs are removed.
    void Initialize();
    // Nothing while active.
    void Execute() override;
    void Exit() override;
    void Release() override { Exit(); }
    bool IsActive() const override { return isActive; }
    const std::shared_ptr<ILifeTime>& LifeTime() const override { return lifeTimeDefinition.LifeTime(); }
    const std::string& ItemName() const override { return name(); }
    const std::vector<std::shared_ptr<IPortValue>>& PortValues() const { return portValues; }

    std::shared_ptr<IPortValue> GetPortValue(const NodePort& port) const override;
    std::shared_ptr<IPortValue> GetPortValue(std::string_view portName) const override;
    // False for none (logged) and for a name already taken (the first value stays).
    bool AddPortValue(const std::shared_ptr<IPortValue>& portValue) override;

    // The node's port value of the port's name (std::shared_ptr<IPortValue>).
    std::any GetValue(const NodePort& port) override;

    std::shared_ptr<NodePort> GetPort(std::string_view fieldName) const override {
        return GameBaseNode::GetPort(fieldName);
    }
    std::shared_ptr<NodePort> AddInstanceInput(const NodeValueType* type, ConnectionType connectionType,
                                               std::string_view fieldName = {}) override {
        return GameBaseNode::AddInstanceInput(type, connectionType, fieldName);
    }
    std::shared_ptr<NodePort> AddInstanceOutput(const NodeValueType* type, ConnectionType connectionType,
                                                std::string_view fieldName = {}) override {
        return GameBaseNode::AddInstanceOutput(type, connectionType, fieldName);
    }
    void RemoveInstancePort(std::string_view fieldName) override {
        GameBaseNode::RemoveInstancePort(fieldName);
    }
    using GameBaseNode::RemoveInstancePort;

    // What the editor's validation calls.
    virtual void OnValidate();

protected:
    GameNode() = default;

    virtual void OnNodeInitialize();
    virtual void OnExecute();
    virtual void UpdateNodeCommands(std::vector<std::shared_ptr<ILifeTimeCommand>>& nodeCommands);

    void OnDestroy() override;

    std::vector<std::shared_ptr<ILifeTimeCommand>> commands;

private:
    void CleanUpPorts();

    LifeTimeDefinition lifeTimeDefinition;
    std::map<std::string, std::shared_ptr<IPortValue>, std::less<>> portValuesMap;
    std::vector<std::shared_ptr<IPortValue>> portValues;
    bool isInitialized = false;
    bool isActive = false;
};

} // namespace rr::framework
