// 1,000 ray casts into a level of 500 boxes (one frame's worth of a heavy fire fight).
#include <benchmark/benchmark.h>

#include "bench/support/FixedRandom.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"

using namespace engine;

// Measures ray casts alone: the boxes and rays are drawn from a fixed seed and the colliders
// synchronised before the timed loop, so each run casts the same rays into the same level. The
// hits are summed and handed to DoNotOptimize, so that the compiler cannot drop the casts as
// unused.
static void BM_RaycastsIntoFiveHundredBoxes(benchmark::State& state) {
    Runtime::Reset();
    bench::FixedRandom random(12345);
    auto next = [&random] { return random.Next(); };
    auto floor = GameObject::Create("floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 0; i < 499; ++i) {
        auto box = GameObject::Create("box");
        box->transform()->SetPosition({next() * 160 - 80, next() * 3, next() * 160 - 80});
        box->AddComponent<BoxCollider>()->SetSize({1 + next() * 3, 1 + next() * 3, 1 + next() * 3});
    }
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 1000; ++i) {
        // The vertical part is kept small so that rays run nearly level through the boxes: draws
        // of 0.75 give the direction (0.25, 0.05, 0.25), which is not normalised.
        rays.push_back({{next() * 160 - 80, 1.5f, next() * 160 - 80},
                        {next() - 0.5f, next() * 0.2f - 0.1f, next() - 0.5f}});
    }
    Physics::SyncTransforms();
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(origin, direction, hit, 100.0f) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel("per frame of 1000 casts");
    Runtime::Reset();
}
BENCHMARK(BM_RaycastsIntoFiveHundredBoxes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
