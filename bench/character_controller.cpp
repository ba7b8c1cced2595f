// One CharacterController::Move of a body walking on a level of 300 boxes: alone, and pressed
// against another body's capsule (two bodies in contact).
#include <benchmark/benchmark.h>

#include "bench/support/FixedRandom.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"

using namespace engine;

namespace {

Ref<CharacterController> Body(const Vector3& feet) {
    auto object = GameObject::Create("body");
    object->transform()->SetPosition(feet);
    auto controller = object->AddComponent<CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.8f);
    controller->SetCenter({0, 0.9f, 0});
    return controller;
}

// A floor and 299 boxes scattered over it, none in the 8 m square around the origin.
void Level() {
    bench::FixedRandom random(777);
    auto next = [&random] { return random.Next(); };
    auto floor = GameObject::Create("floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    for (int placed = 0; placed < 299;) {
        Vector3 at(next() * 160 - 80, next() * 2, next() * 160 - 80);
        if (std::abs(at.x) < 8 && std::abs(at.z) < 8) {
            continue;
        }
        auto box = GameObject::Create("box");
        box->transform()->SetPosition(at);
        box->AddComponent<BoxCollider>()->SetSize({1 + next() * 3, 1 + next() * 3, 1 + next() * 3});
        ++placed;
    }
}

} // namespace

// range(0): 1 when a second capsule overlaps the mover (bodies pressed together).
static void BM_CharacterControllerMove(benchmark::State& state) {
    Runtime::Reset();
    Level();
    auto mover = Body({0, 0.08f, 0});
    if (state.range(0) == 1) {
        Body({0.75f, 0.08f, 0});
    }
    Physics::SyncTransforms();
    // Walks 4 m/s back and forth along z past the other body, pushed into the ground.
    int64_t moves = 0;
    for (auto _ : state) {
        float along = (moves / 30) % 2 == 0 ? 1.0f : -1.0f;
        ++moves;
        benchmark::DoNotOptimize(mover->Move({0, -0.1f, along * 4.0f / 60.0f}));
    }
    state.SetLabel(state.range(0) == 1 ? "in contact with another capsule" : "alone");
    Runtime::Reset();
}
BENCHMARK(BM_CharacterControllerMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
