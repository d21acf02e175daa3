/*
 * Checks how nodes in a graph keep their ports, links and ids in step while nodes are added,
 * copied, refreshed, destroyed and loaded. Typically the fixture's Add puts FlowTestNodes on one
 * graph object, Connect links an output to an input, one side is changed, and the test then looks
 * at the other side, because a link is recorded on both ports. The last tests need no graph: they
 * hand key and value lists of unequal length straight to the stored form, then load nodes from
 * JSON templates to see how the same mismatch ends there.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "tests/framework/nodes/NodeTestTypes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace rr::framework {
namespace {

using testing::BrokenDeclarationNode;
using testing::FlowTestNode;
using testing::PlainTestNode;
using testing::TestGraph;

// gtest builds a new fixture object for each test, so no graph or node is carried over from one
// test to the next.
class NodeGraphTest : public testing::GraphFixture {};

TEST_F(NodeGraphTest, IdsComeFromOneCounterStartingAtOne) {
    // AddNode hands out the node's id; its ports ask later.
    auto node = Add("a");
    // Node and ports draw from the same sequence: node 1, "in" 2, "out" 3. UpdateId then moves the
    // node on to 4 and its input to 5, so a refresh renumbers the port as well and does not hand
    // out an old number again.
    EXPECT_EQ(node->Id(), 1u);
    EXPECT_EQ(node->GetPort("in")->Id(), 2u);
    EXPECT_EQ(node->GetPort("out")->Id(), 3u);
    node->SetGraph(graph); // the same graph keeps the id
    EXPECT_EQ(node->Id(), 1u);
    node->UpdateId();
    EXPECT_EQ(node->Id(), 4u);
    EXPECT_EQ(node->GetPort("in")->Id(), 5u);
    EXPECT_EQ(node->PortsMap().size(), 2u);
    // The graph also adopts the node's object as a child in the scene, besides listing it.
    EXPECT_EQ(&graph->gameObject().transform(), node->transform().parent());
}

TEST_F(NodeGraphTest, UnnamedInstancePortsTakeTheFirstFreeName) {
    auto node = Add("a");
    const auto* type = NodeValueType::Of<GamePortValue>();
    EXPECT_EQ(node->AddInstanceInput(type, ConnectionType::Multiple)->fieldName(), "instanceInput_0");
    EXPECT_EQ(node->AddInstanceInput(type, ConnectionType::Multiple)->fieldName(), "instanceInput_1");
    // Outputs share the inputs' name sequence, prefix included: with 0 and 1 taken, this output
    // becomes instanceInput_2.
    auto output = node->AddInstanceOutput(type, ConnectionType::Multiple);
    EXPECT_EQ(output->fieldName(), "instanceInput_2");
    EXPECT_TRUE(output->IsOutput());

    // Asking for a taken name returns the port that holds it. The int type, the Override mode and
    // the input direction asked for here have no effect: the result is still the output made
    // above, and the count stays at three dynamic ports, one of them an output.
    auto again =
        node->AddInstanceInput(NodeValueType::Of<int>(), ConnectionType::Override, "instanceInput_2");
    EXPECT_EQ(again, output);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Port 'instanceInput_2' already exists in a"));
    EXPECT_EQ(node->InstancePorts().size(), 3u);
    EXPECT_EQ(node->InstanceOutputs().size(), 1u);
}

TEST_F(NodeGraphTest, RemovingPortsChecksItsArgument) {
    auto node = Add("a");
    EXPECT_THROW(node->RemoveInstancePort(std::shared_ptr<NodePort>()), std::invalid_argument);
    // A plain EXPECT_THROW could not compare the message, hence the try block; FAIL ends the test
    // if nothing is thrown.
    try {
        node->RemoveInstancePort(node->GetPort("in"));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "cannot remove static port");
    }
    // The refusal must come before any change, so the static port is still in place after the
    // exception.
    EXPECT_TRUE(node->HasPort("in"));
    node->AddInstanceInput(NodeValueType::Of<int>(), ConnectionType::Multiple, "x");
    node->ClearInstancePorts();
    EXPECT_FALSE(node->HasPort("x"));
}

TEST_F(NodeGraphTest, DisconnectRemovesLinksOnBothSidesThisNodeFirst) {
    auto a = Add("a");
    auto b = Add("b");
    a->GetPort("out")->Connect(b->GetPort("in"));
    // One call on one side is enough. Both ports lose the link, and each node hears about its own
    // port exactly once, which is why the two lists below hold a single entry each.
    a->GetPort("out")->Disconnect(b->GetPort("in").get());
    EXPECT_FALSE(a->GetPort("out")->IsConnected());
    EXPECT_FALSE(b->GetPort("in")->IsConnected());
    EXPECT_EQ(a->removedConnections, std::vector<std::string>{"a.out"});
    EXPECT_EQ(b->removedConnections, std::vector<std::string>{"b.in"});
}

TEST_F(NodeGraphTest, InputValuesDropLinksThatNoLongerResolve) {
    auto reader = Add("reader");
    auto first = Add("first");
    auto gone = Add("gone");
    auto third = Add("third");
    auto in = reader->GetPort("in");
    first->GetPort("out")->Connect(in);
    gone->GetPort("out")->Connect(in);
    third->GetPort("out")->Connect(in);
    // Initialize is what puts a port value on "out" (see OnNodeInitialize in FlowTestNode);
    // without it there would be no value to read from these two nodes.
    first->Initialize();
    third->Initialize();
    // No frame is stepped before the read, so the node has to be gone at once. Its link is still
    // listed in the reader's port at this point.
    platform::DestroyImmediate(platform::Ref<platform::GameObject>(&gone->gameObject()));

    auto values = in->GetInputValues<std::shared_ptr<IPortValue>>();
    // The result is sized by the three links present when the read starts, but filled without
    // gaps: "first" goes to slot 0, "third" moves up to slot 1 and slot 2 stays null. The dead
    // link is removed on the way, so the port ends with two.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], first->GetPortValue("out"));
    EXPECT_EQ(values[1], third->GetPortValue("out"));
    EXPECT_EQ(values[2], nullptr);
    EXPECT_EQ(in->ConnectionCount(), 2u);
}

TEST_F(NodeGraphTest, StaticRefreshDropsStrayPortsAndTheirLinksOnOtherNodes) {
    auto a = Add("a");
    auto b = Add("b");
    // A dynamic port sitting under a declared name must give way to the declared one.
    auto impostor = std::make_shared<NodePort>("out", NodeValueType::Of<GamePortValue>(), PortIO::Output,
                                               ConnectionType::Multiple, platform::Ref<GameBaseNode>(a));
    // This overwrites the declared "out" entry in the dictionary, which the normal way of adding a
    // port would refuse.
    a->PlacePort(impostor);
    impostor->Connect(b->GetPort("in"));
    // A dynamic port under an undeclared name is the counterpart: the refresh has to tell the two
    // apart by name, not by being dynamic.
    auto spare = a->AddInstanceOutput(NodeValueType::Of<int>(), ConnectionType::Multiple, "spare");
    ASSERT_TRUE(b->GetPort("in")->IsConnected());

    a->UpdateStaticPorts();

    auto out = a->GetPort("out");
    // The port must be a new object, not the impostor turned static. The impostor held the one
    // link into b, so once it is dropped with its links, b's input is empty again.
    EXPECT_NE(out, impostor);
    EXPECT_TRUE(out->IsStatic());
    EXPECT_EQ(out->ValueType(), NodeValueType::Of<GamePortValue>());
    EXPECT_EQ(a->GetPort("spare"), spare); // undeclared dynamic ports stay
    EXPECT_FALSE(b->GetPort("in")->IsConnected());
}

TEST_F(NodeGraphTest, BaseGetValueWarnsAndAPortDeclaredBothWaysIsSkipped) {
    auto plain = platform::GameObject::Create("plain")->AddComponent<PlainTestNode>();
    // PlainTestNode declares no ports, so an output is added by hand. Reading it ends in the base
    // GetValue, which yields an empty result and a warning instead of throwing.
    auto port = plain->AddInstanceOutput(NodeValueType::Of<int>(), ConnectionType::Multiple, "o");
    EXPECT_FALSE(port->GetOutputValue().has_value());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "No GetValue(NodePort port) override defined for PlainTestNode"));

    auto broken = platform::GameObject::Create("broken")->AddComponent<BrokenDeclarationNode>();
    // The contradictory declaration costs only its own port: an error is logged and the next
    // declaration, "fine", is still carried out.
    EXPECT_FALSE(broken->HasPort("both"));
    EXPECT_TRUE(broken->HasPort("fine"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "Field both of type BrokenDeclarationNode cannot be both input and output."));
}

TEST_F(NodeGraphTest, CopyNodeTakesFreshIdsAndNoLinks) {
    auto a = Add("a");
    auto b = Add("b");
    a->GetPort("out")->Connect(b->GetPort("in"));
    const auto oldId = a->Id();
    auto copy = graph->CopyNode(a);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->Id(), oldId);
    EXPECT_FALSE(copy->GetPort("out")->IsConnected());
    // The count of 1 shows that the copy did not attach itself to b as a second source, although
    // a, from which it was made, is linked there. The copy joins the same graph, giving three
    // nodes.
    EXPECT_EQ(b->GetPort("in")->ConnectionCount(), 1u);
    EXPECT_EQ(graph->Nodes().size(), 3u);
}

TEST_F(NodeGraphTest, CopyLinksTheClonesToEachOther) {
    auto a = Add("a");
    auto b = Add("b");
    a->GetPort("out")->Connect(b->GetPort("in"));
    auto copy = graph->Copy();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->Nodes().size(), 2u);
    auto copyA = copy->Nodes()[0];
    auto copyB = copy->Nodes()[1];
    EXPECT_NE(copyA, platform::Ref<GameBaseNode>(a));
    // Links between copied nodes have to be redirected to the clones. A link kept as it was would
    // join the new graph to the nodes of the old one. The clone's graph and the port's owner must
    // change over in the same way.
    EXPECT_EQ(copyA->GetPort("out")->Connection(), copyB->GetPort("in"));
    EXPECT_EQ(copyA->graph(), platform::Ref<NodeGraph>(copy));
    EXPECT_EQ(copyA->GetPort("out")->node(), copyA);
    // The source graph is untouched.
    EXPECT_EQ(a->GetPort("out")->Connection(), b->GetPort("in"));
}

TEST_F(NodeGraphTest, VerifyConnectionsDropsLinksToGoneNodesAndMissingPorts) {
    auto reader = Add("reader");
    auto kept = Add("kept");
    auto gone = Add("gone");
    auto spare = kept->AddInstanceOutput(NodeValueType::Of<int>(), ConnectionType::Multiple, "spare");
    auto in = reader->GetPort("in");
    kept->GetPort("out")->Connect(in);
    gone->GetPort("out")->Connect(in);
    spare->Connect(in);
    // Pushed straight into the list, so the link exists on this side only and did not pass through
    // Connect.
    in->Connections().push_back(PortConnection{"", platform::Ref<GameBaseNode>(kept), {}});
    platform::DestroyImmediate(platform::Ref<platform::GameObject>(&gone->gameObject()));
    // A link naming a port the node does not have.
    in->Connections().push_back(PortConnection{"nowhere", platform::Ref<GameBaseNode>(kept), {}});

    reader->VerifyConnections();
    // Five links went in: two lead to ports that exist on a living node, one to the destroyed
    // node, and two were pushed in by hand. The two good ones stay, in the order they were made.
    ASSERT_EQ(in->ConnectionCount(), 2u);
    EXPECT_EQ(in->Connections()[0].fieldName, "out");
    EXPECT_EQ(in->Connections()[1].fieldName, "spare");
}

TEST_F(NodeGraphTest, RemoveNodeAndClearDestroyTheNodes) {
    auto a = Add("a");
    auto b = Add("b");
    a->GetPort("out")->Connect(b->GetPort("in"));
    graph->RemoveNode(a);
    // Removing a node also takes its links off the neighbours, and the node list shrinks at once.
    EXPECT_FALSE(b->GetPort("in")->IsConnected());
    EXPECT_EQ(graph->Nodes().size(), 1u);
    graph->Clear();
    EXPECT_TRUE(graph->Nodes().empty());
    // The references are tested one frame later, which leaves time for destruction that is put off
    // to the end of a frame.
    StepFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(NodeGraphTest, AddNodeOfANonNodeTypeGivesNothing) {
    // An unknown type name gives an empty reference, and no half-made node "x" may stay behind in
    // the graph.
    EXPECT_FALSE(graph->AddNode("x", "Transform-like-nonsense"));
    EXPECT_TRUE(graph->Nodes().empty());
}

TEST(NodeStoredFormTest, ListsOfDifferentLengthsAreRefused) {
    NodePortDictionary dictionary;
    // Keys and values are parallel lists, paired by position, so two keys with one value cannot be
    // matched up. Loading throws and names both counts in the message.
    dictionary.keys = {"a", "b"};
    dictionary.values.resize(1);
    try {
        dictionary.OnAfterDeserialize({});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "there are 2 keys and 1 values after deserialization. Make sure that both key and "
                     "value types are serializable.");
    }
    PortDataCache cache;
    cache.keys = {"T"};
    try {
        cache.OnAfterDeserialize();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "there are 1 keys and 0 values after deserialization. Make sure that both key and "
                     "value types are serializable.");
    }
}

} // namespace
} // namespace rr::framework

namespace rr::framework {
namespace {

// The nodes come from templates here, so the plain engine fixture is enough and no graph is set
// up.
class NodeLoadTest : public test::EngineFixture {};

TEST_F(NodeLoadTest, AuthoredPortsLoadAndBrokenListsAreLoggedNotFatal) {
    platform::Resources::RegisterTemplateJson("Tests/NodeLoad", R"({
        "name": "node", "children": [{"name": "other", "components": [{"type": "FlowTestNode"}]}],
        "components": [{"type": "FlowTestNode", "fields": {
            "keys": ["out"],
            "values": [{"_fieldName": "out", "_direction": 1, "_id": 7,
                        "connections": [{"fieldName": "in", "node": {"ref": "other", "component": "FlowTestNode"}}]}]}}]
    })");
    auto loaded = platform::Instantiate(platform::Resources::Load<platform::GameObject>("Tests/NodeLoad"));
    ASSERT_TRUE(loaded);
    auto node = loaded->GetComponent<testing::FlowTestNode>();
    auto out = node->GetPort("out");
    ASSERT_TRUE(out);
    // The id 7 comes from the template, and the link's "ref" has been resolved to the child object
    // called "other".
    EXPECT_EQ(out->StoredId(), 7u);
    EXPECT_EQ(out->node(), node);
    ASSERT_EQ(out->ConnectionCount(), 1u);
    EXPECT_EQ(out->Connections()[0].node->name(), "other");

    platform::Resources::RegisterTemplateJson("Tests/NodeBroken", R"({
        "name": "broken", "components": [{"type": "FlowTestNode", "fields": {"keys": ["a", "b"], "values": []}}]
    })");
    // The same mismatch throws when the dictionary is called directly, as tested above. During
    // Instantiate it becomes a logged error, and the object is still created.
    auto broken = platform::Instantiate(platform::Resources::Load<platform::GameObject>("Tests/NodeBroken"));
    ASSERT_TRUE(broken);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "there are 2 keys and 0 values after deserialization."));
    // The declared ports are still there.
    EXPECT_TRUE(broken->GetComponent<testing::FlowTestNode>()->HasPort("in"));
}

} // namespace
} // namespace rr::framework
