// Colliding particle systems: twenty flame jets of up to 60 particles each, cast against a level
// of 500 boxes, one render step of all of them per iteration (the goal: no allocation once warm).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "bench/support/FixedRandom.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSystem.h"

using namespace engine;

namespace {

// Hears every hit, as a damage source would.
class HitCounter : public Behaviour {
public:
    // Counts from the jet's activation, warm-up included, so readers must take a difference.
    long hits = 0;
    void OnParticleCollision(GameObject&) override { ++hits; }
};

// The fixed seed repeats the same boxes and jets on each run, which keeps the figures comparable.
// No driver runs here: the jets are advanced by hand, so only their own step is measured.
void BM_CollidingParticleSteps(benchmark::State& state) {
    Runtime::Reset();
    bench::FixedRandom random(777);
    auto next = [&random] { return random.Next(); };
    for (int i = 0; i < 500; ++i) {
        auto box = GameObject::Create("box");
        box->transform()->SetPosition({next() * 160 - 80, next() * 3, next() * 160 - 80});
        box->AddComponent<BoxCollider>()->SetSize({1 + next() * 3, 1 + next() * 3, 1 + next() * 3});
    }
    std::vector<Ref<ParticleSystem>> jets;
    std::vector<Ref<HitCounter>> counters;
    for (int i = 0; i < 20; ++i) {
        auto jet = GameObject::Create("jet");
        // Kept inactive until its settings and its hit listener are in place, so it never plays
        // half configured.
        jet->SetActive(false);
        jet->transform()->SetPosition({next() * 160 - 80, 1.5f, next() * 160 - 80});
        jet->transform()->SetEulerAngles({10.0f, next() * 360.0f, 0.0f});
        auto system = jet->AddComponent<ParticleSystem>();
        system->main.startSpeed = 6.0f;
        system->main.startLifetime = 0.5f;
        system->main.maxParticles = 60;
        // 120 particles a second living 0.5 s make 60 at once, just the cap above; twenty such
        // jets give the 1200 casts of the label.
        system->emission.rateOverTime = 120.0f;
        system->collision.enabled = true;
        counters.push_back(jet->AddComponent<HitCounter>());
        jet->SetActive(true);
        jets.push_back(system);
    }
    // Brings the colliders to the positions just set, before the first particle is cast against
    // them.
    Physics::SyncTransforms();
    const float step = 1.0f / 60.0f;
    // 120 steps are 2 s, four particle lifetimes, so the jets are full and their storage has grown
    // before counting starts.
    for (int warm = 0; warm < 120; ++warm) {
        for (const Ref<ParticleSystem>& jet : jets) {
            jet->Advance(step);
        }
    }
    auto hits = [&counters] {
        long total = 0;
        for (const Ref<HitCounter>& counter : counters) {
            total += counter->hits;
        }
        return total;
    };
    const long hitsBefore = hits();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (const Ref<ParticleSystem>& jet : jets) {
            jet->Advance(step);
        }
    }
    const auto steps = static_cast<double>(state.iterations());
    // The right side is evaluated first, so the count is read before the counter map gains an
    // entry.
    state.counters["figure"] = static_cast<double>(bench::AllocationCount() - before) / steps;
    state.counters["goal"] = 0;
    state.counters["checked"] = 1;
    // Shows that the casts really strike something; at zero hits, the allocation figure would say
    // nothing about the collision callbacks.
    state.counters["hits per step"] = static_cast<double>(hits() - hitsBefore) / steps;
    state.SetLabel("allocations per step of 20 jets, up to 1200 casts");
    Runtime::Reset();
}
BENCHMARK(BM_CollidingParticleSteps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
