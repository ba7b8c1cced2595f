#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"

#include "bench/support/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace {

class Listener {
public:
    void OnCountDown(int num) { sum += num; }
    long sum = 0;
};

// One send of a one-argument event to four listeners; reported per listener call.
void BM_SendOneArgumentToFourListeners(benchmark::State& state) {
    constexpr int kListeners = 4;
    Listener listeners[kListeners];
    const std::string_view name = game::EventData::BATTLE_UpdateReviveCountDown;
    for (Listener& listener : listeners) {
        game::vp_GlobalEvent<int>::Register(name, {&listener, &Listener::OnCountDown});
    }
    const long allocationsBefore = bench::AllocationCount();
    int num = 0;
    for (auto _ : state) {
        game::vp_GlobalEvent<int>::Send(name, ++num);
    }
    const long allocations = bench::AllocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(listeners[0].sum);
    state.SetItemsProcessed(state.iterations() * kListeners);
    state.counters["ns_per_listener_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kListeners),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_send"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    for (Listener& listener : listeners) {
        game::vp_GlobalEvent<int>::Unregister(name, {&listener, &Listener::OnCountDown});
    }
}
BENCHMARK(BM_SendOneArgumentToFourListeners);

} // namespace

BENCHMARK_MAIN();
