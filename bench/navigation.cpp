// 20 agents chasing moving goals (re-planning) for 1,000 frames on a level with walls.
#include <benchmark/benchmark.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/BoxCollider.h"

using namespace engine;

// Times agents that get a new destination every frame, so path planning dominates rather than
// walking. Floor and walls are made with Solid() before the mesh is built from them, and the
// agents are added once it exists. Each frame sets all the goals first and then runs the driver
// once.
static void Solid(Vector3 centre, Vector3 size) {
    auto object = GameObject::Create("solid");
    object->transform()->SetPosition(centre);
    object->AddComponent<BoxCollider>()->SetSize(size);
}

static void BM_TwentyAgentsReplanningForAThousandFrames(benchmark::State& state) {
    Runtime::Reset();
    Solid({0, -0.5f, 0}, {60, 1, 60});
    for (int i = -2; i <= 2; ++i) {
        // Walls at even i span z -28 to 12, those at odd i -12 to 28, so the wide gaps alternate
        // between the ends.
        Solid({i * 10.0f, 1, i % 2 == 0 ? -8.0f : 8.0f}, {1, 2, 40});
    }
    NavMesh::BuildFromStaticColliders();
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < 20; ++i) {
        auto object = GameObject::Create("agent");
        object->transform()->SetPosition({-25.0f + i * 2.5f, 0, -25});
        agents.push_back(object->AddComponent<NavMeshAgent>());
    }
    HeadlessDriver driver;
    int64_t frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 1000; ++frame, ++frames) {
            // The frame count carries on across iterations, so the goals never jump back to their
            // start.
            float t = static_cast<float>(frames) / 60.0f;
            for (size_t i = 0; i < agents.size(); ++i) {
                float a = t * 0.3f + static_cast<float>(i);
                agents[i]->SetDestination({std::sin(a) * 24.0f, 0, std::cos(a * 0.7f) * 24.0f});
            }
            driver.RunFrames(1);
        }
    }
    state.SetLabel("per 1000 frames");
    Runtime::Reset();
    NavMesh::SetActive(nullptr);
}
BENCHMARK(BM_TwentyAgentsReplanningForAThousandFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
