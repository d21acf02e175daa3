/*
 * Splits what a node can do into small interfaces, so that helpers can work on a node without
 * knowing its concrete class. INode finds ports, IMutableNode adds and removes them, and IGameNode
 * joins that with a run state, a name and the port values. Execute() starts a run, Exit() ends it
 * and IsActive() tells whether one is going on.
 */
#pragma once

#include "framework/context/ILifeTimeContext.h"
#include "framework/lifetime/ILifeTime.h"
#include "framework/nodes/NodeEnums.h"
#include "framework/nodes/NodeValueType.h"
#include "framework/pools/IPoolable.h"

#include <memory>
#include <string>
#include <string_view>

namespace rr::framework {

class NodePort;
class IPortValue;

class INode {
public:
    virtual ~INode() = default;
    virtual std::shared_ptr<NodePort> GetPort(std::string_view fieldName) const = 0;
};

// Virtual inheritance leaves one shared INode in a class that reaches it by several paths, so a
// call to GetPort stays unambiguous.
class IMutableNode : public virtual INode {
public:
    // An empty name picks the first free "instanceInput_<n>".
    virtual std::shared_ptr<NodePort> AddInstanceInput(const NodeValueType* type,
                                                       ConnectionType connectionType,
                                                       std::string_view fieldName = {}) = 0;
    virtual std::shared_ptr<NodePort> AddInstanceOutput(const NodeValueType* type,
                                                        ConnectionType connectionType,
                                                        std::string_view fieldName = {}) = 0;
    virtual void RemoveInstancePort(std::string_view fieldName) = 0;
};

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

class IEndPoint {
public:
    virtual ~IEndPoint() = default;
    virtual void Exit() = 0;
};

class IActiveStatus {
public:
    virtual ~IActiveStatus() = default;
    virtual bool IsActive() const = 0;
};

class INamedItem {
public:
    virtual ~INamedItem() = default;
    // Returned by reference, so the implementer must keep the string itself.
    virtual const std::string& ItemName() const = 0;
};

// Something that runs, can be exited and owns the lifetime of its runs.
class IState : public ICommand,
               public IEndPoint,
               public ILifeTimeContext,
               public IPoolable,
               public IActiveStatus {
public:
    virtual const std::shared_ptr<ILifeTime>& LifeTime() const = 0;
};

// An executable node with one runtime value per port.
class IGameNode : public virtual IMutableNode, public IState, public INamedItem {
public:
    // An empty result means there is no value for the port; UpdatePortValue tests for it before it
    // adds one.
    virtual std::shared_ptr<IPortValue> GetPortValue(const NodePort& port) const = 0;
    virtual std::shared_ptr<IPortValue> GetPortValue(std::string_view portName) const = 0;
    // The value must already bear its port's name, under which it is found later.
    virtual bool AddPortValue(const std::shared_ptr<IPortValue>& portValue) = 0;
};

} // namespace rr::framework
