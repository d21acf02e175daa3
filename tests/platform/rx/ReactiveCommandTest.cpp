/*
 * Checks that a command hands its parameter to subscribers only while its can-execute state is
 * true, and that Execute returns whether it ran. That state can follow a bool property or a Select
 * pipeline, so the tests flip the source and watch both the result and the deliveries. The last
 * tests cover disposal, re-entrant execution and a command that dies before its source.
 */
#include "platform/rx/ReactiveCommand.h"

#include "platform/rx/ReactiveProperty.h"
#include "tests/platform/rx/Recorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::platform::rx {
namespace {

using test::Recorder;

TEST(ReactiveCommand, ExecuteDeliversTheParameter) {
    ReactiveCommand<std::string> show;
    auto recorder = Recorder<std::string>::Make();
    show.Subscribe(recorder);
    EXPECT_TRUE(show.Execute("DeathScreen"));
    EXPECT_EQ(recorder->values, std::vector<std::string>{"DeathScreen"});
}

TEST(ReactiveCommand, WithoutValueTakesNoArgumentCallbacks) {
    ReactiveCommand<> save;
    int saves = 0;
    auto d = save.Subscribe([&] { ++saves; });
    save.Execute();
    save.Execute();
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(save.CanExecute().Value());
}

TEST(ReactiveCommand, CanExecuteFollowsItsSource) {
    ReactiveProperty<bool> enabled(false);
    ReactiveCommand<int> command(enabled);
    auto recorder = Recorder<int>::Make();
    command.Subscribe(recorder);
    std::vector<bool> canExecute;
    auto d = command.CanExecute().Subscribe([&](bool v) { canExecute.push_back(v); });

    // Refused calls leave no trace: 1 and 3 are dropped rather than queued, and only 2 arrives.
    EXPECT_FALSE(command.Execute(1));
    enabled.SetValue(true);
    EXPECT_TRUE(command.Execute(2));
    enabled.SetValue(false);
    EXPECT_FALSE(command.Execute(3));
    EXPECT_EQ(recorder->values, std::vector<int>{2});
    // The first false is the replay on subscription, the other two are changes.
    EXPECT_EQ(canExecute, (std::vector<bool>{false, true, false}));
}

TEST(ReactiveCommand, CanExecuteFromAPipeline) {
    ReactiveProperty<int> gold(0);
    ReactiveCommand<> buy(gold.Select([](int g) { return g >= 100; }));
    EXPECT_FALSE(buy.Execute());
    gold.SetValue(150);
    EXPECT_TRUE(buy.Execute());
}

TEST(ReactiveCommand, DisposeCompletesSubscribersAndStopsExecution) {
    ReactiveProperty<bool> enabled(true);
    ReactiveCommand<> command(enabled);
    auto recorder = Recorder<Unit>::Make();
    command.Subscribe(recorder);
    command.Dispose();
    command.Dispose();
    // The source is still alive, but a disposed command stays off even when it turns true again.
    enabled.SetValue(false);
    enabled.SetValue(true);
    EXPECT_EQ(recorder->completions, 1);
    EXPECT_FALSE(command.CanExecute().Value());
    EXPECT_FALSE(command.Execute());
    EXPECT_TRUE(command.IsDisposed());
    EXPECT_TRUE(recorder->values.empty());
}

TEST(ReactiveCommand, ExecuteFromInsideItsOwnSubscriber) {
    ReactiveCommand<int> command;
    std::vector<int> seen;
    auto d = command.Subscribe([&](int v) {
        seen.push_back(v);
        // The nested call delivers before the outer one returns; v reaching 0 ends the recursion.
        if (v > 0) command.Execute(v - 1);
    });
    command.Execute(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
}

TEST(ReactiveCommand, SourceOutlivingTheCommandIsSafe) {
    ReactiveProperty<bool> enabled(true);
    { ReactiveCommand<> command(enabled); }
    // The destroyed command has unsubscribed, so the write below has nobody to call.
    EXPECT_FALSE(enabled.HasObservers());
    enabled.SetValue(false);
}

} // namespace
} // namespace rr::platform::rx
