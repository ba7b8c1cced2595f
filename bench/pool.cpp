/*
 * Times one take-and-return pair at three depths: a game object through PoolManager, bare
 * activation of one engine object, and an int through ObjectPool. Each benchmark reads the
 * allocation count just before and just after its loop, and ReportPairs turns the difference into
 * the same two counters, so the results can be set side by side. Each runs its operation once
 * before the first reading, which keeps first-use costs out of the figures. The two that use the
 * engine also reset its runtime at both ends.
 */
#include "core/framework/pool/ObjectPool.h"
#include "core/framework/pool/PoolManager.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"

#include "bench/support/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace {

class Effect : public engine::Behaviour {
public:
    void OnEnable() override { ++enables; }
    int enables = 0;
};

void ReportPairs(benchmark::State& state, long allocations) {
    state.SetItemsProcessed(state.iterations());
    // A rate divides the pairs by the measured time and the invert flag flips it, so the value is
    // seconds per pair: 1,000,000 pairs in 0.05 s give 5e-8, which the console shows as 50n.
    state.counters["ns_per_pair"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_pair"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// PoolManager.SpawnObject then ReleaseObject of one template whose pool is warm.
void BM_SpawnReleaseFromWarmPool(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::Resources::RegisterTemplate("Bench/Effect", [] {
        engine::Ref<engine::GameObject> made = engine::GameObject::Create("Effect");
        made->AddComponent<Effect>();
        return made;
    });
    const engine::Ref<engine::GameObject> prefab =
        engine::Resources::Load<engine::GameObject>("Bench/Effect");
    // The loop has one instance out at a time, so eight leave plenty in reserve.
    game::PoolManager::WarmPool(prefab, 8);
    // One round first, so the lookups have held an entry before.
    game::PoolManager::ReleaseObject(game::PoolManager::SpawnObject(prefab));

    const engine::Vector3 position(1.0f, 2.0f, 3.0f);
    const engine::Quaternion rotation = engine::Quaternion::identity();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        const engine::Ref<engine::GameObject> instance =
            game::PoolManager::SpawnObject(prefab, position, rotation);
        game::PoolManager::ReleaseObject(instance);
    }
    ReportPairs(state, bench::AllocationCount() - before);
    engine::Runtime::Reset();
}
BENCHMARK(BM_SpawnReleaseFromWarmPool);

// For comparison: the engine's share of a pair, deactivating and activating one object.
void BM_EngineActivationPair(benchmark::State& state) {
    engine::Runtime::Reset();
    const engine::Ref<engine::GameObject> object = engine::GameObject::Create("Effect");
    object->AddComponent<Effect>();
    object->SetActive(false);
    object->SetActive(true);
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        object->SetActive(false);
        object->SetActive(true);
    }
    ReportPairs(state, bench::AllocationCount() - before);
    engine::Runtime::Reset();
}
BENCHMARK(BM_EngineActivationPair);

// The pool's own bookkeeping: ObjectPool.GetItem then ReleaseItem with plain items.
void BM_ObjectPoolGetRelease(benchmark::State& state) {
    int next = 0;
    // The factory hands out 0, 1, 2 and so on. It captures `next` by reference, so `next` is
    // declared first and outlives the pool.
    game::ObjectPool<int> pool([&next] { return next++; }, nullptr, 8);
    pool.ReleaseItem(pool.GetItem());
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        pool.ReleaseItem(pool.GetItem());
    }
    ReportPairs(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_ObjectPoolGetRelease);

} // namespace

BENCHMARK_MAIN();
