/*
 * Drives the flow commands through a host node and checks which routines start and stop, and in
 * what order. A test adds its commands to the node, calls Execute, publishes contexts on a port
 * and steps frames so that the routines advance. Routines write their labels into one log held by
 * the fixture, so the assertions compare whole sequences instead of counts. Context sources are
 * checked by the Tag value they leave in a context. The state wrapper needs no host node: its
 * Execute result is run directly as a routine.
 */
#include "framework/context/EntityContext.h"
#include "framework/routines/GameRoutineExtension.h"
#include "game/flow/ContextSourceCommand.h"
#include "game/flow/ContextStateComponent.h"
#include "game/flow/DataRoutineCommand.h"
#include "platform/core/GameObject.h"
#include "tests/game/flow/FlowTestTypes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rr::game {
namespace {

using ContextPtr = std::shared_ptr<framework::IContext>;
using testing::FlowHostNode;

// Tests, component and asset publish this one type, so Get<Tag> shows whose publish came last.
struct Tag {
    std::string text;
};

// Publishes its own text into every context it is given.
class TagSourceComponent : public ContextSourceComponent {
    RR_COMPONENT(TagSourceComponent)

public:
    void Register(framework::IContext& context) override { context.Publish(Tag{"component"}); }
};

// Publishes the same type as the component with another text, which makes the order of
// registration visible.
class TagSourceObject : public ContextSourceObject {
    RR_ASSET(TagSourceObject)

public:
    void Register(framework::IContext& context) override { context.Publish(Tag{"asset"}); }
};

// Entries stand in the order the events happened. A label in started with no partner in stopped
// belongs to a routine that is still alive.
struct RoutineLog {
    std::vector<std::string> started;
    std::vector<std::string> stopped;
};

// Logs a routine's start, and its end however it ends.
struct Logged {
    // The parameter hides the member of the same name and has been moved from, so the body must
    // read this->label.
    Logged(RoutineLog& log, std::string label) : log(log), label(std::move(label)) {
        log.started.push_back(this->label);
    }
    // Also runs when a suspended coroutine is destroyed, because that destroys its locals. This is
    // how an outside stop of Endless reaches the log.
    ~Logged() { log.stopped.push_back(label); }
    // A copy would log a second end for a single start.
    Logged(const Logged&) = delete;
    Logged& operator=(const Logged&) = delete;
    // Only a reference, so the log has to outlive the coroutine frame in which this object lives.
    RoutineLog& log;
    std::string label;
};

// Runs until stopped.
framework::Routine Endless(RoutineLog& log, std::string label) {
    Logged logged(log, std::move(label));
    while (true)
        co_yield nullptr;
}

// Publishes its context on `next` in its first step, and ends three steps later.
framework::Routine Feeding(RoutineLog& log, std::string label, std::shared_ptr<framework::IPortValue> next,
                           ContextPtr context) {
    // Created before the publish below, so this label enters the log ahead of that of a routine
    // which the publish starts.
    Logged logged(log, std::move(label));
    next->Publish(context);
    for (int step = 0; step < 3; ++step)
        co_yield nullptr;
}

// Gives each test a fresh host node, its "in" port and an empty routine log.
class FlowCommandsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = platform::GameObject::Create("host")->AddComponent<FlowHostNode>();
        port = node->Port("in");
    }
    // Labels the routine with the Tag text of the context that started it, or "none" for a null
    // context, so the log tells which published value led to which routine.
    std::shared_ptr<ContextRoutineCommand> RoutineCommand(bool restart) {
        auto command = std::make_shared<ContextRoutineCommand>();
        command->Initialize(
            [this](const ContextPtr& c, const std::shared_ptr<framework::ILifeTime>&) {
                // The null check matters because a test publishes an empty ContextPtr, and the
                // function is then called with it.
                return Endless(routines, c ? c->Get<Tag>().text : std::string("none"));
            },
            port, restart, framework::RoutineType::Update);
        node->AddCommand(command);
        return command;
    }
    // Returns the interface pointer, not shared_ptr<EntityContext>, so that Publish deduces
    // ContextPtr, the type the commands' functions take. Two calls give two separate contexts.
    ContextPtr Tagged(const char* text) {
        auto context = std::make_shared<framework::EntityContext>();
        context->Publish(Tag{text});
        return context;
    }

    platform::Ref<FlowHostNode> node;
    std::shared_ptr<framework::IPortValue> port;
    RoutineLog routines;
};

// "b" arrives while the routine of "a" is still running and leaves no trace in the log, not even
// after two frames.
TEST_F(FlowCommandsTest, WithoutRestartAValueWhileARoutineRunsIsIgnored) {
    RoutineCommand(false);
    node->Execute();
    port->Publish(Tagged("a"));
    port->Publish(Tagged("b"));
    StepFrames(2);
    EXPECT_EQ(routines.started, std::vector<std::string>{"a"});

    // None stops the running routine and starts the function with none.
    port->Publish(ContextPtr());
    StepFrames(2);
    EXPECT_EQ(routines.started, (std::vector<std::string>{"a", "none"}));
    EXPECT_EQ(routines.stopped, std::vector<std::string>{"a"});

    node->Exit();
    StepFrames(1);
    EXPECT_EQ(routines.stopped, (std::vector<std::string>{"a", "none"}));
}

// With the flag set, "b" ends the routine of "a" and starts its own. Only "a" is in stopped, since
// "b" runs on until Exit.
TEST_F(FlowCommandsTest, WithRestartEveryValueStartsAFreshRoutine) {
    RoutineCommand(true);
    node->Execute();
    port->Publish(Tagged("a"));
    port->Publish(Tagged("b"));
    StepFrames(1);
    EXPECT_EQ(routines.started, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(routines.stopped, std::vector<std::string>{"a"});
    node->Exit();
}

// Restart is off here too, but the first routine has ended by itself before "b" arrives, so "b" is
// not ignored and the count reaches 2.
TEST_F(FlowCommandsTest, AFinishedRoutineLetsTheNextValueStartAgain) {
    int runs = 0;
    auto command = std::make_shared<ContextRoutineCommand>();
    // The lambda is itself a coroutine, and its return type is written out because a coroutine's
    // type cannot be deduced.
    command->Initialize(
        [&](const ContextPtr&, const std::shared_ptr<framework::ILifeTime>&) -> framework::Routine {
            ++runs;
            co_return;
        },
        port, false, framework::RoutineType::Update);
    node->AddCommand(command);
    node->Execute();
    port->Publish(Tagged("a"));
    StepFrames(3);
    port->Publish(Tagged("b"));
    StepFrames(3);
    EXPECT_EQ(runs, 2);
    node->Exit();
}

TEST_F(FlowCommandsTest, ARoutineWhoseFirstStepFeedsTheNextCommandStopsWithTheRun) {
    // Both routines start at once: the second inside the first one's first step.
    auto next = node->Port("next");
    auto feeding = std::make_shared<ContextRoutineCommand>();
    feeding->Initialize(
        [&](const ContextPtr& c, const std::shared_ptr<framework::ILifeTime>&) {
            return Feeding(routines, "feeding", next, c);
        },
        port, false, framework::RoutineType::Update);
    auto fed = std::make_shared<ContextRoutineCommand>();
    fed->Initialize([&](const ContextPtr&,
                        const std::shared_ptr<framework::ILifeTime>&) { return Endless(routines, "fed"); },
                    next, false, framework::RoutineType::Update);
    node->AddCommand(feeding);
    node->AddCommand(fed);
    node->Execute();
    // This single publish starts both routines before any frame is stepped: the first logs
    // "feeding", then publishes on next, which starts "fed".
    port->Publish(Tagged("a"));
    EXPECT_EQ(routines.started, (std::vector<std::string>{"feeding", "fed"}));
    StepFrames(1);

    // One frame has passed, so "feeding" still has steps left and both routines are alive when the
    // run ends. They stop in the reverse order of their start.
    node->Exit();
    EXPECT_EQ(routines.stopped, (std::vector<std::string>{"fed", "feeding"}));
    // The commands go; a routine left running would reach the one whose `this` it holds.
    node->ClearCommands();
    // The locals are the other owners besides the node's list, so the commands are destroyed only
    // once these are reset as well.
    feeding.reset();
    fed.reset();
    // Five frames are more than the three steps of Feeding, enough for a leftover routine to be
    // resumed and run to its end.
    StepFrames(5);
}

TEST_F(FlowCommandsTest, ContextSourceWithNoSourcesForwardsContextsUnchanged) {
    auto target = node->Port("out");
    auto command = std::make_shared<ContextSourceCommand>();
    command->Initialize({}, port, target);
    node->AddCommand(command);
    std::vector<ContextPtr> seen;
    node->Execute();
    // The subscription starts after Execute and before the first publish, so seen holds exactly
    // the two forwarded values, the null one included.
    auto sub = target->Receive<ContextPtr>().Subscribe([&](const ContextPtr& c) { seen.push_back(c); });
    auto context = Tagged("x");
    port->Publish(context);
    port->Publish(ContextPtr());
    ASSERT_EQ(seen.size(), 2u);
    // Compares pointers: the target receives the same context object, not a copy.
    EXPECT_EQ(seen[0], context);
    EXPECT_EQ(seen[1], nullptr);
    EXPECT_EQ(context->Get<Tag>().text, "x");
}

TEST_F(FlowCommandsTest, ContextSourcesFillTheTargetThenTheContextAndLeaveWithTheRun) {
    auto source = platform::GameObject::CreateTemplate("TagSource")->AddComponent<TagSourceComponent>();
    auto target = node->Port("out");
    auto command = std::make_shared<ContextSourceCommand>();
    command->SourceComponent = source;
    command->SourceObject = std::make_shared<TagSourceObject>();
    command->Initialize(platform::Ref<platform::Transform>(&node->transform()), port, target);
    node->AddCommand(command);
    node->Execute();
    // Execute has put one copy of the template under the node. The assertion also guards the
    // GetChild(0) below.
    ASSERT_EQ(node->transform().childCount(), 1u);
    auto copy = node->transform().GetChild(0);
    EXPECT_TRUE(copy->gameObject().activeSelf());

    auto context = std::make_shared<framework::EntityContext>();
    // The type is given explicitly, as deduction would publish a shared_ptr<EntityContext> instead
    // of a ContextPtr.
    port->Publish<ContextPtr>(context);
    // The asset registers last, so its value is the one both hold.
    EXPECT_EQ(target->Get<Tag>().text, "asset");
    EXPECT_EQ(context->Get<Tag>().text, "asset");
    EXPECT_EQ(target->Get<ContextPtr>(), context);

    node->Exit();
    EXPECT_FALSE(copy->gameObject().activeSelf()); // back in its pool
}

// Counts set-up and runs separately, so a test can tell a repeated initialization from a repeated
// run of the update function.
class CountingStateComponent : public ContextStateComponent {
    RR_COMPONENT(CountingStateComponent)

public:
    int initializations = 0;
    int runs = 0;

protected:
    void InitializeActions(framework::ProxyState& state) override {
        ++initializations;
        // Ends in its first step, so the state completes without needing Exit.
        state.SetUpdateFunction([this](const ContextPtr&) -> framework::Routine {
            ++runs;
            co_return;
        });
    }
};

TEST_F(FlowCommandsTest, AStateWrapperRunsAgainFromTheStartWhenComplete) {
    auto wrapper = platform::GameObject::Create("state")->AddComponent<CountingStateComponent>();
    auto context = Tagged("c");
    auto first = framework::GameRoutineExtension::ExecuteRoutine(wrapper->Execute(context));
    StepFrames(4);
    EXPECT_TRUE(wrapper->IsActive()); // complete stays active
    EXPECT_EQ(wrapper->runs, 1);

    // The wrapper is still active here, yet executing it again initializes it anew, and both
    // counts go from 1 to 2.
    auto second = framework::GameRoutineExtension::ExecuteRoutine(wrapper->Execute(context));
    StepFrames(4);
    EXPECT_EQ(wrapper->initializations, 2);
    EXPECT_EQ(wrapper->runs, 2);
    wrapper->Exit();
    EXPECT_FALSE(wrapper->IsActive());
}

} // namespace
} // namespace rr::game
