// The event bus's send path: one send of a one-argument event to 1, 4 and 16 listeners,
// reported per listener call (goal: 5 ns with 4 listeners), beside the name's table lookup
// alone and the allocations of a send (goal: none).
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"

#include "bench/support/AllocationCount.h"
#include "bench/support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using game::vp_GlobalEvent;
namespace EventData = game::EventData;

// A listener the bus does not own (a raw pointer to a plain object).
class Listener {
public:
    void OnCountDown(int num) { sum += num; }
    long sum = 0;
};

// A component-like listener: reference counted, as every engine object is, so the bus
// keeps its target alive the way it keeps the game's components.
class SharedListener : public Listener, public std::enable_shared_from_this<SharedListener> {};

// `count` listeners registered under one name for the life of the set.
template <typename Name> class ListenerSet {
public:
    ListenerSet(Name name, int count, bool shared) : name(name) {
        for (int i = 0; i < count; ++i) {
            if (shared) {
                const auto target = std::make_shared<SharedListener>();
                listeners.push_back(target);
                callbacks.emplace_back(target, &Listener::OnCountDown);
            } else {
                listeners.push_back(std::make_shared<Listener>());
                callbacks.emplace_back(listeners.back().get(), &Listener::OnCountDown);
            }
            vp_GlobalEvent<int>::Register(name, callbacks.back());
        }
    }
    ~ListenerSet() {
        for (const Callback& callback : callbacks) {
            vp_GlobalEvent<int>::Unregister(name, callback);
        }
    }
    long Sum() const { return listeners.empty() ? 0 : listeners.front()->sum; }

private:
    using Callback = vp_GlobalEvent<int>::Callback;
    Name name;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::vector<Callback> callbacks;
};

using Clock = bench::ThreadClock; // CPU time: a busy machine preempts the thread

// Sends `name` to state.range(0) listeners and reports nanoseconds per listener call; the
// figure of the goal is the bus's own cost with 4 listeners (an absolute time: printed only).
template <typename Name> void SendToListeners(benchmark::State& state, Name name, bool shared) {
    const int count = static_cast<int>(state.range(0));
    ListenerSet set(name, count, shared);
    int num = 0;
    const Clock::time_point started = Clock::now();
    for (auto _ : state) {
        vp_GlobalEvent<int>::Send(name, ++num);
    }
    const std::chrono::duration<double, std::nano> spent = Clock::now() - started;
    const double perListener = spent.count() / static_cast<double>(state.iterations() * count);
    state.counters["ns_per_listener"] = perListener;
    if (count == 4 && !shared) {
        state.counters["figure"] = perListener;
        state.counters["goal"] = 5;
        state.counters["checked"] = 0;
        state.SetLabel("ns per listener, 4 listeners");
    }
    benchmark::DoNotOptimize(set.Sum());
}

// Listeners held by raw pointer (not owned by the bus): the bus's own cost.
void BM_EventSend(benchmark::State& state) {
    SendToListeners(state, EventData::BATTLE_UpdateReviveCountDown, false);
}
BENCHMARK(BM_EventSend)->Arg(1)->Arg(4)->Arg(16);

// Listeners whose targets the bus keeps alive, as the game's components are registered.
void BM_EventSendToSharedTargets(benchmark::State& state) {
    SendToListeners(state, EventData::BATTLE_UpdateZombieCountDown, true);
}
BENCHMARK(BM_EventSendToSharedTargets)->Arg(1)->Arg(4)->Arg(16);

// The name's table lookup alone.
void BM_EventNameLookup(benchmark::State& state) {
    ListenerSet set(EventData::MODE_BombCountDown, 1, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vp_GlobalEvent<int>::HasEvent(EventData::MODE_BombCountDown));
    }
}
BENCHMARK(BM_EventNameLookup);

void BM_EventSendAllocations(benchmark::State& state) {
    ListenerSet set(EventData::BATTLE_UpdateInvincibleCountDown, 4, true);
    const long before = bench::AllocationCount();
    int num = 0;
    for (auto _ : state) {
        vp_GlobalEvent<int>::Send(EventData::BATTLE_UpdateInvincibleCountDown, ++num);
    }
    state.counters["figure"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["goal"] = 0;
    state.counters["checked"] = 1;
    state.SetLabel("allocations per send, 4 listeners");
}
BENCHMARK(BM_EventSendAllocations);

} // namespace

BENCHMARK_MAIN();
