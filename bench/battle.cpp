// A stand-in battle from engine parts alone: 20 bodies on a level of 300 colliders, each with a
// navigation agent re-planning towards a moving goal, a character controller, an animator whose
// run cycle raises footstep events, a sight line cast every frame and a shot ray every tenth
// frame. Per frame: the time (goal 0.25 ms, half of a whole battle's frame) and the allocations
// in steady state (goal 0). The argument is 1 when the agents steer in the crowd (keeping apart),
// 0 when each steers on its own and bodies run through one another.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/support/AllocationCount.h"
#include "bench/support/FixedRandom.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"

using namespace engine;

namespace {

const char* const Controller = R"({
  "name": "StandInSoldier",
  "parameters": [{"name": "Speed", "type": "float"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1.2, "loop": true,
       "transitions": [{"to": "Run", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]}]},
      {"name": "Run", "length": 0.7, "loop": true, "events": [{"time": 0.3, "function": "Footstep"}, {"time": 0.8, "function": "Footstep"}],
       "transitions": [{"to": "Idle", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.5}]}]}]}]
})";

constexpr int Bodies = 20;
constexpr int32_t LevelLayer = 0;
constexpr int32_t SideLayers[2] = {9, 10};
const int32_t SpeedId = Animator::StringToHash("Speed");

struct Feet : Behaviour {
    int64_t steps = 0;
    void Footstep() { ++steps; }
};

// The body's own logic: chase a goal that keeps moving, keep the capsule on the ground, drive the
// run cycle, look at the enemy and shoot at it now and then.
struct StandInSoldier : Behaviour {
    int index = 0;
    Ref<NavMeshAgent> agent;
    Ref<CharacterController> controller;
    Ref<Animator> animator;
    Ref<Transform> enemy;
    int64_t seen = 0, hits = 0;

    void Update() override {
        float a = Time::time() * 0.3f + static_cast<float>(index);
        agent->SetDestination({std::sin(a) * 30.0f, 0, std::cos(a * 0.7f) * 30.0f});
        controller->Move({0, -0.05f, 0});
        animator->SetFloat(SpeedId, agent->velocity().magnitude());
        Vector3 eye = transform()->position() + Vector3(0, 1.6f, 0);
        Vector3 target = enemy->position() + Vector3(0, 0.9f, 0);
        if (!Physics::Linecast(eye, target, LayerMask::GetMask(LevelLayer))) {
            ++seen;
        }
        if ((Time::frameCount() + index) % 10 == 0) {
            RaycastHit hit;
            int32_t mask = LayerMask::GetMask(LevelLayer) | LayerMask::GetMask(SideLayers[0]) |
                           LayerMask::GetMask(SideLayers[1]);
            hits += Physics::Raycast(eye, target - eye, hit, 80.0f, mask) ? 1 : 0;
        }
    }
};

class StandInBattle {
public:
    explicit StandInBattle(bool crowd) {
        Runtime::Reset();
        static const bool registered = [] { // registrations outlive a reset
            AnimationEventRegistry::Register<Feet>("Footstep", &Feet::Footstep);
            return true;
        }();
        (void)registered;
        BuildLevel();
        NavMesh::BuildFromStaticColliders();
        auto controller = RuntimeAnimatorController::FromText(Controller, "StandInSoldier.json");
        std::vector<Ref<StandInSoldier>> soldiers;
        for (int i = 0; i < Bodies; ++i) {
            soldiers.push_back(AddBody(i, controller, crowd));
        }
        for (int i = 0; i < Bodies; ++i) {
            soldiers[i]->enemy = soldiers[(i + Bodies / 2) % Bodies]->transform();
        }
        driver.RunFrames(300); // paths planned, bodies running, every scratch buffer grown
    }
    ~StandInBattle() {
        Runtime::Reset();
        NavMesh::SetActive(nullptr);
    }

    void RunFrame() { driver.RunFrames(1); }

private:
    static void Solid(const Vector3& centre, const Vector3& size) {
        auto object = GameObject::Create("solid");
        object->SetLayer(LevelLayer);
        object->transform()->SetPosition(centre);
        object->AddComponent<BoxCollider>()->SetSize(size);
    }

    // A floor and 299 crates and wall pieces scattered over it.
    static void BuildLevel() {
        bench::FixedRandom random(4242);
        auto next = [&random] { return random.Next(); };
        Solid({0, -0.5f, 0}, {80, 1, 80});
        for (int i = 0; i < 299; ++i) {
            Vector3 size(0.5f + next() * 2.0f, 1.0f + next() * 2.0f, 0.5f + next() * 2.0f);
            Solid({next() * 76 - 38, size.y * 0.5f, next() * 76 - 38}, size);
        }
    }

    static Ref<StandInSoldier>
    AddBody(int index, const std::shared_ptr<const RuntimeAnimatorController>& controller, bool crowd) {
        auto object = GameObject::Create("body");
        object->SetLayer(SideLayers[index % 2]);
        auto capsule = object->AddComponent<CharacterController>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        auto agent = object->AddComponent<NavMeshAgent>();
        agent->repathInterval = 0.5f;
        agent->radius = 0.4f;
        agent->SetUsesCrowd(crowd);
        agent->Warp({-20.0f + static_cast<float>(index) * 2.0f, 0, index % 2 == 0 ? -20.0f : 20.0f});
        auto animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        object->AddComponent<Feet>();
        auto soldier = object->AddComponent<StandInSoldier>();
        soldier->index = index;
        soldier->agent = agent;
        soldier->controller = capsule;
        soldier->animator = animator;
        return soldier;
    }

    HeadlessDriver driver;
};

} // namespace

static void BM_StandInBattleFrame(benchmark::State& state) {
    StandInBattle battle(state.range(0) == 1);
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        battle.RunFrame();
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
    state.counters["figure"] = spent.count() / static_cast<double>(state.iterations());
    state.counters["goal"] = 0.25;
    state.counters["checked"] = 0; // an absolute time on a shared machine: printed only
    state.SetLabel("ms per frame, 20 bodies");
}
BENCHMARK(BM_StandInBattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_StandInBattleAllocations(benchmark::State& state) {
    StandInBattle battle(state.range(0) == 1);
    long before = bench::AllocationCount();
    for (auto _ : state) {
        battle.RunFrame();
    }
    state.counters["figure"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["goal"] = 0;
    state.counters["checked"] = 1;
    state.SetLabel("allocations per frame, 20 bodies");
}
BENCHMARK(BM_StandInBattleAllocations)->Arg(0)->Arg(1)->Iterations(600);

BENCHMARK_MAIN();
