/*
 * Builds, copies and empties a graph whose nodes are components on game objects of their own. The
 * `nodes` list records the members: AddNode and CopyNode append to it and tell the node its graph,
 * and Copy relies on its order to pair each source with its clone. Links name their target node,
 * so Copy has to redirect them as well. RemoveNode and Clear destroy objects only while the
 * application is playing; otherwise they just shorten the list.
 */
#include "framework/nodes/NodeGraph.h"

#include "framework/logging/GameLog.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Transform.h"

namespace rr::framework {

std::vector<platform::Ref<NodeGraph>>& NodeGraph::ActiveGraphs() {
    static std::vector<platform::Ref<NodeGraph>> graphs;
    return graphs;
}

platform::Ref<GameBaseNode> NodeGraph::AddNode(std::string_view nodeName, std::string_view typeName) {
    auto object = platform::GameObject::Create(std::string(nodeName));
    object->transform().SetParent(&transform(), false);
    auto component = object->AddComponent(typeName);
    auto node = component.As<GameBaseNode>();
    if (!node) {
        GameLog::LogError("AddNode: " + std::string(typeName) + " is not a node type");
        platform::DestroyImmediate(object);
        return {};
    }
    nodes.push_back(node);
    node->SetGraph(platform::Ref<NodeGraph>(this));
    return node;
}

platform::Ref<GameBaseNode> NodeGraph::CopyNode(const platform::Ref<GameBaseNode>& node) {
    if (!node) return {};
    auto clone =
        platform::Instantiate(platform::Ref<platform::GameObject>(&node->gameObject()), &transform(), false);
    auto copied = clone ? clone->GetComponent<GameBaseNode>() : platform::Ref<GameBaseNode>();
    if (!copied) return {};
    // Links of the copy would be one-sided: it keeps none.
    for (const auto& port : copied->Ports())
        port->Connections().clear();
    // The graph is set before UpdateId(), because fresh ids come from the graph's counter.
    copied->SetGraph(platform::Ref<NodeGraph>(this));
    copied->UpdateId();
    nodes.push_back(copied);
    return copied;
}

void NodeGraph::RemoveNode(const platform::Ref<GameBaseNode>& node) {
    if (!node) return;
    // Links are cut first, while the node is still in the graph.
    node->ClearConnections();
    std::erase(nodes, node);
    if (platform::Application::isPlaying())
        platform::Destroy(platform::Ref<platform::GameObject>(&node->gameObject()));
}

void NodeGraph::Clear() {
    if (platform::Application::isPlaying()) {
        for (const auto& node : nodes) {
            // A handle can outlive its node, so an empty one is skipped.
            if (auto* n = node.get())
                platform::Destroy(platform::Ref<platform::GameObject>(&n->gameObject()));
        }
    }
    nodes.clear();
}

platform::Ref<NodeGraph> NodeGraph::Copy() {
    auto clone = platform::Instantiate(platform::Ref<platform::GameObject>(&gameObject()));
    auto copy = clone ? clone->GetComponent<NodeGraph>() : platform::Ref<NodeGraph>();
    if (!copy) return {};
    // The engine's copy already aims every handle inside the hierarchy at its clone; nodes outside
    // the graph's object are cloned here and the links redirected.
    std::vector<platform::Ref<GameBaseNode>> sources = nodes;
    // As long as `sources`, with an empty slot for a node that is gone, so that index i means the
    // same node in both lists when links are redirected.
    std::vector<platform::Ref<GameBaseNode>> clones(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        auto* source = sources[i].get();
        if (!source) continue;
        // A different handle at the same index is the clone the engine made; the same handle means
        // the node lies outside the copied hierarchy and still needs a clone. With sources {A, B}
        // and a copied list {A2, B}, A2 is taken and B is cloned.
        if (i < copy->nodes.size() && copy->nodes[i] && copy->nodes[i] != sources[i]) {
            clones[i] = copy->nodes[i];
        } else {
            auto object = platform::Instantiate(platform::Ref<platform::GameObject>(&source->gameObject()));
            clones[i] = object ? object->GetComponent<GameBaseNode>() : platform::Ref<GameBaseNode>();
        }
    }
    copy->nodes = clones;
    // Runs once all clones exist, as a link may point to a node later in the list.
    for (const auto& node : clones) {
        if (auto* n = node.get()) {
            n->SetGraph(copy);
            for (const auto& port : n->Ports())
                port->Redirect(sources, clones);
        }
    }
    return copy;
}

void NodeGraph::Dispose() {}

void NodeGraph::OnDestroy() {
    Clear();
}

void NodeGraph::DeclareFields(platform::FieldVisitor& f) {
    GameNode::DeclareFields(f);
    // Passed as a signed number and copied back, so a visitor that loads can set it. A loaded 7
    // makes the next GetId() return 8.
    auto counter = static_cast<std::int64_t>(_uniqueId);
    f("_uniqueId", counter);
    _uniqueId = static_cast<std::uint64_t>(counter);
    f("nodes", nodes);
}

} // namespace rr::framework
