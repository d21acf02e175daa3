/*
 * Checks graph nodes from outside: values flowing from an output port to connected inputs, the
 * execute and exit cycle, and the upkeep of ports and their values. Nodes are added through the
 * graph fixture and record their runs in counters that the tests read. Executing prepares a node
 * once and runs its commands, while exiting ends them and clears published values so that the node
 * can run again.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "tests/framework/nodes/NodeTestTypes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::framework {
namespace {

using testing::FlowTestNode;
using testing::TestGraph;

struct Hit {
    int value = 0;
};

class GameNodeTest : public testing::GraphFixture {};

TEST_F(GameNodeTest, AnOutputValueReachesTwoConnectedInputs) {
    auto source = Add("source");
    auto left = Add("left");
    auto right = Add("right");
    source->GetPort("out")->Connect(left->GetPort("in"));
    source->GetPort("out")->Connect(right->GetPort("in"));
    source->Execute();

    // Each reader finds the upstream port value and reads what was published on it.
    auto leftValue = left->GetInputValue<std::shared_ptr<IPortValue>>("in");
    auto rightValue = right->GetInputValue<std::shared_ptr<IPortValue>>("in");
    ASSERT_TRUE(leftValue);
    // Both inputs resolve to the one value object behind the source's output, so a publish there
    // is visible to each without being copied along the connections.
    EXPECT_EQ(leftValue, rightValue);
    std::vector<int> seen;
    auto sub = rightValue->Receive<Hit>().Subscribe([&](const Hit& h) { seen.push_back(h.value); });
    source->GetPortValue("out")->Publish(Hit{7});
    EXPECT_EQ(leftValue->Get<Hit>().value, 7);
    EXPECT_EQ(seen, std::vector<int>{7});
    // The list has an entry per connection, and this input has just one.
    EXPECT_EQ(left->GetPort("in")->GetInputValues().size(), 1u);
}

TEST_F(GameNodeTest, ExecuteExitExecuteRunsCommandsTwiceAndInitialisesOnce) {
    auto node = Add("node");
    node->Execute();
    node->Execute(); // active: nothing
    EXPECT_EQ(node->command->runs, 1);

    node->GetPortValue("out")->Publish(Hit{5});
    // Copied so that the lifetime can be compared after the node has been restarted.
    const auto firstLifeTime = node->LifeTime();
    node->Exit();
    EXPECT_FALSE(node->IsActive());
    EXPECT_EQ(node->command->ended, 1);
    // Exit drops the published 5, so reading gives the default of 0.
    EXPECT_EQ(node->GetPortValue("out")->Get<Hit>().value, 0);

    node->Execute();
    // Initialisation and the building of commands are not repeated on the second run, although
    // execution is.
    EXPECT_EQ(node->initializations, 1);
    EXPECT_EQ(node->commandUpdates, 1);
    EXPECT_EQ(node->executions, 2);
    EXPECT_EQ(node->command->runs, 2);
    // One entry per run. The second true shows that the lifetime is open again before commands
    // run, even though Exit had ended it.
    EXPECT_EQ(node->command->openAtRun, (std::vector<bool>{true, true}));
    EXPECT_EQ(node->LifeTime(), firstLifeTime);
    // Ends the second run as Exit ended the first, which brings the count to 2.
    node->Release();
    EXPECT_EQ(node->command->ended, 2);
}

TEST_F(GameNodeTest, DestroyingANodeEndsItsRun) {
    auto node = Add("node");
    node->Execute();
    // Holding the command keeps its counter readable after the node is destroyed.
    auto command = node->command;
    platform::DestroyImmediate(platform::Ref<platform::GameObject>(&node->gameObject()));
    EXPECT_EQ(command->ended, 1);
}

TEST_F(GameNodeTest, DynamicPortsSurviveInitialisationOnlyWithAPortValue) {
    auto node = Add("node");
    // Must be set before Initialize, which removes dynamic ports that have no port value behind
    // them; only "kept" gets one.
    node->keepDynamic = "kept";
    node->AddInstanceInput(NodeValueType::Of<GamePortValue>(), ConnectionType::Multiple, "kept");
    node->AddInstanceInput(NodeValueType::Of<GamePortValue>(), ConnectionType::Multiple, "orphan");
    node->Initialize();
    EXPECT_TRUE(node->HasPort("kept"));
    EXPECT_FALSE(node->HasPort("orphan"));
    EXPECT_TRUE(node->HasPort("in")); // static ports are never removed here
}

TEST_F(GameNodeTest, AddPortValueRefusesNoneAndTakenNames) {
    auto node = Add("node");
    EXPECT_FALSE(node->AddPortValue(nullptr));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Try add NULL port value to node"));
    auto first = std::make_shared<GamePortValue>();
    // A port value takes its name from ConnectToPort, and that name is what AddPortValue checks
    // for clashes.
    first->ConnectToPort("x");
    auto second = std::make_shared<GamePortValue>();
    second->ConnectToPort("x");
    EXPECT_TRUE(node->AddPortValue(first));
    EXPECT_FALSE(node->AddPortValue(second));
    EXPECT_EQ(node->GetPortValue("x"), first);
    // The refused null and the refused duplicate left nothing behind.
    EXPECT_EQ(node->PortValues().size(), 1u);
}

TEST_F(GameNodeTest, UpdatePortKeepsStaticPortsAndReplacesDynamicOnesOfTheOtherDirection) {
    auto node = Add("node");
    auto staticIn = node->GetPort("in");
    // This static port is an input; asking for an output returns it unchanged rather than
    // replacing it.
    EXPECT_EQ(GameNodeExtension::UpdatePort(*node, "in", PortIO::Output), staticIn);

    auto dynamicIn =
        node->AddInstanceInput(NodeValueType::Of<GamePortValue>(), ConnectionType::Override, "dyn");
    auto replaced = GameNodeExtension::UpdatePort(*node, "dyn", PortIO::Output);
    EXPECT_NE(replaced, dynamicIn);
    EXPECT_TRUE(replaced->IsOutput());
    EXPECT_TRUE(replaced->IsDynamic());
    // The replacement does not inherit the Override setting of the input it displaced.
    EXPECT_EQ(replaced->connectionType(), ConnectionType::Multiple);
    // The direction now matches, so a repeated call returns the existing port.
    EXPECT_EQ(GameNodeExtension::UpdatePort(*node, "dyn", PortIO::Output), replaced);

    auto [value, port] = GameNodeExtension::UpdatePortValue(*node, "dyn", PortIO::Output);
    EXPECT_EQ(port, replaced);
    EXPECT_EQ(value->ItemName(), "dyn");
    // Repeating the call finds the value by its port name instead of making a second one, which
    // would cut off existing subscribers.
    EXPECT_EQ(GameNodeExtension::UpdatePortValue(*node, "dyn", PortIO::Output).first, value);
}

} // namespace
} // namespace rr::framework
