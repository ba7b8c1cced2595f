#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Reports a benchmark's goal as user counters: the measured figure, the goal it must stay at or
// under, and whether the goal is checked (a ratio or a count) or only printed (an absolute time,
// unstable on shared machines).
inline void ReportGoal(benchmark::State& state, double figure, double goal, bool checked) {
    state.counters["figure"] = figure;
    state.counters["goal"] = goal;
    state.counters["checked"] = checked ? 1.0 : 0.0;
}

} // namespace bench
