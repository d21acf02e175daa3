#pragma once

#include "framework/nodes/GameNode.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace rr::framework {

// A graph of nodes; itself a node. Its nodes live on child objects of its own object. Node and port
// ids come from one counter whose first id is 1.
class NodeGraph : public GameNode {
public:
    // Nothing adds to it.
    static std::vector<platform::Ref<NodeGraph>>& ActiveGraphs();

    const std::vector<platform::Ref<GameBaseNode>>& Nodes() const { return nodes; }
    std::uint64_t GetId() { return ++_uniqueId; }

    // A new child object named `nodeName` with a component of the registered node type `typeName`.
    // A type that is not a node type: logged, the object is destroyed at once, empty result.
    virtual platform::Ref<GameBaseNode> AddNode(std::string_view nodeName, std::string_view typeName);
    platform::Ref<GameBaseNode> AddNode(std::string_view typeName) { return AddNode(typeName, typeName); }
    template <class T>
    platform::Ref<T> AddNode() {
        return AddNode(T::kTypeName).template As<T>();
    }
    // A clone of the node's object with fresh ids and no links.
    virtual platform::Ref<GameBaseNode> CopyNode(const platform::Ref<GameBaseNode>& node);
    void RemoveNode(const platform::Ref<GameBaseNode>& node);
    // Destroys every node and empties the list.
    void Clear();
    // A clone of the graph's object whose nodes link to each other's clones.
    platform::Ref<NodeGraph> Copy();
    virtual void Dispose();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    NodeGraph() = default;
    void OnDestroy() override;

    std::vector<platform::Ref<GameBaseNode>> nodes;

private:
    std::uint64_t _uniqueId = 0;
};

} // namespace rr::framework
