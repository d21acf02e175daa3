#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace rr::bench {

// Times `subject` and `baseline` in alternating rounds inside one benchmark, so both meet the same
// machine load, and reports each one's time per `unitsPerRound` unit and the ratio of the two.
template <class Subject, class Baseline>
void RunAgainstBaseline(benchmark::State& state, double unitsPerRound, const char* unit, Subject&& subject,
                        Baseline&& baseline) {
    using Clock = std::chrono::steady_clock;
    double subjectSeconds = 0.0, baselineSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        baseline();
        const auto t1 = Clock::now();
        subject();
        const auto t2 = Clock::now();
        baselineSeconds += std::chrono::duration<double>(t1 - t0).count();
        subjectSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double units = static_cast<double>(state.iterations()) * unitsPerRound;
    state.counters["ratio"] = baselineSeconds > 0.0 ? subjectSeconds / baselineSeconds : 0.0;
    state.counters[std::string("ns/") + unit] = subjectSeconds * 1e9 / units;
    state.counters[std::string("base_ns/") + unit] = baselineSeconds * 1e9 / units;
}

} // namespace rr::bench
