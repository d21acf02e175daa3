/*
 * Checks single flow nodes and commands by publishing on their ports and looking at what comes
 * out: the application's frame rate, a list of accepted values, or the contexts arriving at the
 * ports named after an enum. Several tests also publish after Exit or look at the lifetime, to
 * show that a node's effect is bound to its run. Values are delivered during Publish, so no frames
 * are stepped.
 */
#include "framework/context/EntityContext.h"
#include "game/flow/ActionConditionCommand.h"
#include "game/flow/EnumContextPortsCommand.h"
#include "game/flow/FrameRateNode.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "tests/game/flow/FlowTestTypes.h"
#include "tests/support/EngineFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <string_view>
#include <utility>
#include <vector>

namespace rr::game {

enum class FlowLane { First = 0, Second = 1, Third = 2 };

// The argument only selects the overload and its value is unused. The entries are not in numeric
// order, while the port test expects First, Second, Third, so that order cannot come from this
// list.
constexpr std::array<std::pair<FlowLane, std::string_view>, 3> EnumEntries(FlowLane) {
    return {{{FlowLane::Third, "Third"}, {FlowLane::First, "First"}, {FlowLane::Second, "Second"}}};
}

namespace {

using testing::FlowHostNode;

struct Ping {
    int value = 0;
};

class FlowNodesTest : public test::EngineFixture {
protected:
    template <class T>
    platform::Ref<T> Make(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(FlowNodesTest, FrameRateNodeCapsAtEveryPublishDuringItsRunOnly) {
    auto node = Make<FrameRateNode>("fps");
    node->AppFrameRate = 30;
    platform::Application::SetTargetFrameRate(60);
    node->Execute();
    EXPECT_EQ(platform::Application::targetFrameRate(), 60); // not before the first publish
    ASSERT_TRUE(node->InputPort());
    EXPECT_EQ(node->GetPortValue("input"), node->InputPort());

    node->InputPort()->Publish(Ping{1});
    EXPECT_EQ(platform::Application::targetFrameRate(), 30);
    // Puts the rate back to 60, so that the 30 seen after the next publish must come from that
    // publish and not from the first one.
    platform::Application::SetTargetFrameRate(60);
    node->InputPort()->Publish(std::string("any type"));
    EXPECT_EQ(platform::Application::targetFrameRate(), 30);

    node->Exit();
    // Without this the rate would still be 30 from the run, and the check below could not tell
    // whether the last publish had an effect.
    platform::Application::SetTargetFrameRate(60);
    node->InputPort()->Publish(Ping{2});
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
}

TEST_F(FlowNodesTest, WaitAllNodeRunsLikeAnyNode) {
    auto node = Make<WaitAllNode>("wait");
    node->Execute();
    EXPECT_TRUE(node->IsActive());
    EXPECT_FALSE(node->LifeTime()->IsTerminated());
    node->Exit();
    EXPECT_FALSE(node->IsActive());
    EXPECT_TRUE(node->LifeTime()->IsTerminated());
}

TEST_F(FlowNodesTest, ActionConditionCommandTakesAcceptedValuesIncludingTheHeldOne) {
    auto node = Make<FlowHostNode>("host");
    auto port = node->Port("in");
    // Published before the command exists, so 4 is the value the port already holds when Execute
    // runs.
    port->Publish(Ping{4});
    std::vector<int> seen;
    node->AddCommand(
        std::make_shared<ActionConditionCommand<Ping>>([&](const Ping& p) { seen.push_back(p.value); },
                                                       [](const Ping& p) { return p.value % 2 == 0; }, port));
    node->Execute();
    EXPECT_EQ(seen, std::vector<int>{4}); // at once, during Execute
    // 3 fails the even-number condition and is dropped, while 6 passes.
    port->Publish(Ping{3});
    port->Publish(Ping{6});
    EXPECT_EQ(seen, (std::vector<int>{4, 6}));
    node->Exit();
    // 8 would pass the condition, so its absence shows that Exit ended the subscription.
    port->Publish(Ping{8});
    EXPECT_EQ(seen, (std::vector<int>{4, 6}));
}

TEST_F(FlowNodesTest, EnumPortsRouteTheSourceContextToTheCurrentValue) {
    auto node = Make<FlowHostNode>("host");
    auto source = node->Port("source");
    auto command =
        std::make_shared<EnumContextPortsCommand<FlowLane>>(*node, source, framework::PortIO::Output);
    node->AddCommand(command);
    // The ports carry the enum entries' names and exist before Execute, which lets the test
    // subscribe to them by name.
    ASSERT_TRUE(node->GetPortValue("First"));
    ASSERT_TRUE(node->GetPortValue("Second"));
    ASSERT_TRUE(node->GetPortValue("Third"));
    EXPECT_TRUE(node->GetPort("Second")->IsOutput());
    node->Execute();

    using ContextPtr = std::shared_ptr<framework::IContext>;
    std::vector<std::string> order;
    auto record = [&](const char* name) {
        // name is captured as a pointer, which is fine for the string literals passed below. order
        // is captured by reference and must outlive the subscriptions.
        return node->GetPortValue(name)->Receive<ContextPtr>().Subscribe([&order, name](const ContextPtr& c) {
            order.push_back(std::string(name) + (c ? "=ctx" : "=none"));
        });
    };
    auto a = record("First");
    auto b = record("Second");
    auto c = record("Third");

    auto context = std::make_shared<framework::EntityContext>();
    // Publishing the context alone adds no entry. The three entries appear once the lane is known:
    // Second gets the context and the other two get none.
    source->Publish<ContextPtr>(context);
    source->Publish(FlowLane::Second);
    EXPECT_EQ(order, (std::vector<std::string>{"First=none", "Second=ctx", "Third=none"}));
    EXPECT_EQ(node->GetPortValue("Second")->Get<ContextPtr>(), context);

    order.clear();
    // The lane is still Second here, and again nothing is recorded until a lane is published. With
    // a null context even the chosen port First receives none.
    source->Publish<ContextPtr>(nullptr);
    source->Publish(FlowLane::First);
    EXPECT_EQ(order, (std::vector<std::string>{"First=none", "Second=none", "Third=none"}));
}

} // namespace
} // namespace rr::game
