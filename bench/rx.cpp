// Per-call cost and heap allocations of the reactive library's hot paths in steady state.
#include "bench/support/AllocCounter.h"
#include "platform/core/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Subject.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace rx = rr::platform::rx;

namespace {

// Measures four paths of the reactive library: a message bus, a property, a subject behind
// operators and a throttled command. Each benchmark subscribes first, then opens an allocation
// scope, so the counter leaves out the cost of subscribing. The bus, scheduler and clock are
// shared by the whole process, so the benchmarks that use the scheduler or move the clock reset
// them at the end.
constexpr int kSubscribers = 10;

struct ZombieKilled {
    int id = 0;
    float gold = 0.0f;
};

// The count is divided by the number of iterations, so a one-off allocation fades towards 0 in a
// long run, while one in every call shows as 1.
void ReportAllocations(benchmark::State& state, const rr::bench::AllocationScope& scope) {
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}

void BM_PublishTo10Subscribers(benchmark::State& state) {
    auto& bus = rx::MessageBroker::Default();
    std::int64_t sum = 0;
    std::vector<rx::DisposablePtr> subscriptions;
    for (int i = 0; i < kSubscribers; ++i) {
        subscriptions.push_back(
            bus.Receive<ZombieKilled>().Subscribe([&sum](const ZombieKilled& m) { sum += m.id; }));
    }
    ZombieKilled message{1, 2.5f};
    bus.Publish(message); // warm-up
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        bus.Publish(message);
        benchmark::DoNotOptimize(sum);
    }
    ReportAllocations(state, scope);
    rx::Scheduler::Reset();
}
BENCHMARK(BM_PublishTo10Subscribers);

void BM_SetPropertyWith10Subscribers(benchmark::State& state) {
    rx::ReactiveProperty<int> property(0);
    // The sum needs 64 bits: after 1,000,000 calls ten subscribers have added about
    // 5,000,000,000,000.
    std::int64_t sum = 0;
    std::vector<rx::DisposablePtr> subscriptions;
    for (int i = 0; i < kSubscribers; ++i) {
        subscriptions.push_back(property.Subscribe([&sum](int v) { sum += v; }));
    }
    // Starts equal to the property's initial value; the increment comes first, so even the first
    // call writes a new value, 1.
    int value = 0;
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        property.SetValue(++value); // a change every call, so every call notifies
        benchmark::DoNotOptimize(sum);
    }
    ReportAllocations(state, scope);
}
BENCHMARK(BM_SetPropertyWith10Subscribers);

void BM_SubjectThroughOperatorsTo10Subscribers(benchmark::State& state) {
    rx::Subject<int> subject;
    std::int64_t sum = 0;
    std::vector<rx::DisposablePtr> subscriptions;
    for (int i = 0; i < kSubscribers; ++i) {
        // Every subscriber gets its own chain, so one OnNext runs each operator ten times. A value
        // of 3 passes Where, becomes 6, differs from the earlier 4 and adds 60 to sum in total.
        subscriptions.push_back(subject.Where([](int v) { return v >= 0; })
                                    .Select([](int v) { return v * 2; })
                                    .DistinctUntilChanged()
                                    .Subscribe([&sum](int v) { sum += v; }));
    }
    // Must keep rising, as DistinctUntilChanged would stop a repeated value and the subscribers
    // would not run.
    int value = 0;
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        subject.OnNext(++value);
        benchmark::DoNotOptimize(sum);
    }
    ReportAllocations(state, scope);
}
BENCHMARK(BM_SubjectThroughOperatorsTo10Subscribers);

// A burst of throttled command executions: the trailing timer is moved, never reallocated.
void BM_ThrottledCommandExecute(benchmark::State& state) {
    rx::ReactiveCommand<> command;
    int saves = 0;
    auto subscription = command.Throttle(0.5).Subscribe([&saves] { ++saves; });
    // Starts the throttle timer before the scope opens, so its creation is not counted.
    command.Execute();
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        command.Execute();
        // Moves the clock 1 ms per call, far less than the 0.5 s of quiet the throttle waits for,
        // so the next Execute arrives before the timer is due.
        rr::platform::Time::State().time += 0.001;
        rx::Scheduler::TickUpdate();
    }
    ReportAllocations(state, scope);
    benchmark::DoNotOptimize(saves);
    rx::Scheduler::Reset();
    // The loop has pushed the shared clock forward, by 1,000 s after 1,000,000 iterations, so it
    // is put back to its initial state.
    rr::platform::Time::State() = rr::platform::Time::Clock{};
}
BENCHMARK(BM_ThrottledCommandExecute);

} // namespace

BENCHMARK_MAIN();
