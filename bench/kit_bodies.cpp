// 20 bodies (10 a side) on a walled level: navigating their patrol routes, searching for the
// other side on their interval, running a two-state behaviour graph and firing their bursts.
// Damage never counts, so the battle stays in its steady state.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "bench/support/AllocationCount.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/combat/ShooterAIControllerBase.h"
#include "platform/kit/combat/ShooterManager.h"
#include "platform/kit/combat/ShooterWeaponBase.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/navigation/NavigationAgent.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

using namespace engine;

namespace {

// Measures the heap allocations and the wall time of a battle frame, each in its own benchmark
// over the same scene. Level resets the engine, lays the floor and walls, builds the navigation
// mesh from them and then adds the bodies, which share one behaviour graph. The driver runs 600
// frames unmeasured before the measured batches. The graph moves a body between Patrol and Fight
// as it gains or loses a target, and TearDownLevel clears the global state so that the next
// benchmark starts afresh.
constexpr int FramesPerIteration = 600; // 10 s of battle

// Walks a body round the level's corners: the next corner once the last is reached.
class Patrol final : public kit::StateAction {
public:
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType) override {
        kit::AIBodyInterface& body = fsm.aiController();
        static const std::array<Vector3, 4> corners{{{-16, 0, -16}, {16, 0, -16}, {16, 0, 16}, {-16, 0, 16}}};
        // The progress lives in the controller's timers, not in the action, because one graph
        // serves all the bodies. A stored 0 means that no leg has been started.
        const float leg = fsm.timers().Get(key);
        if (body.IsArrived() || leg == 0.0f) {
            const int next = (static_cast<int>(leg) + 1) % 4;
            // Corner 0 is stored as 4, since 0 would read as not started and send the body on at
            // every call. The stored values run 0, 1, 2, 3, 4, 1: from 3, next is 0 and 4 is kept;
            // from 4, 5 % 4 gives corner 1.
            fsm.timers().Set(key, static_cast<float>(next == 0 ? 4 : next));
            body.SetSpeed(kit::AISpeed::Walking);
            body.MoveTo(corners[static_cast<size_t>(next)]);
        }
    }

private:
    std::string key = "patrol leg";
};

// Closes in on the target while aiming at it.
class Fight final : public kit::StateAction {
public:
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType) override {
        kit::AIBodyInterface& body = fsm.aiController();
        // Holds only for a body whose controller is a ShooterAIControllerBase, as Body() adds; the
        // cast itself checks nothing.
        auto& shooter = static_cast<kit::ShooterAIControllerBase&>(body);
        shooter.AimTo(1.0f);
        // Aiming is renewed on each call, but the move order only twice a second, about every 30
        // frames, so a path is not asked for every frame.
        if (fsm.timers().IntervalElapsed(key, 0.5f, body.GameTime())) {
            body.StrafeMoveTo(body.TargetPosition(), kit::AISpeed::Running);
        }
    }

private:
    std::string key = "fight move";
};

class HasTarget final : public kit::StateDecision {
public:
    bool Decide(kit::FSMBehaviourController& fsm) override { return fsm.aiController().HasTarget(); }
};

// Registers the actions and the decision once, in a static registry, and parses the document on
// each call. The names in the document must match the registered ones exactly, as they are the
// only link between the two. "expect": false turns the decision round, so Fight goes back to
// Patrol when HasTarget() is false.
std::shared_ptr<const kit::BehaviourGraph> Graph() {
    static kit::BehaviourRegistry registry = [] {
        kit::BehaviourRegistry r;
        r.RegisterAction("Bench Patrol", {},
                         [](const kit::BehaviourParams&) { return std::make_unique<Patrol>(); });
        r.RegisterAction("Bench Fight", {},
                         [](const kit::BehaviourParams&) { return std::make_unique<Fight>(); });
        r.RegisterDecision("Bench Has Target", {},
                           [](const kit::BehaviourParams&) { return std::make_unique<HasTarget>(); });
        return r;
    }();
    const nlohmann::json document = nlohmann::json::parse(R"({
        "$type": "BehaviourGraph", "name": "bench", "entry": "Patrol",
        "states": [
          {"name": "Patrol", "actions": [{"name": "Bench Patrol"}],
           "transitions": [{"decisions": [{"name": "Bench Has Target"}], "true": "Fight"}]},
          {"name": "Fight", "actions": [{"name": "Bench Fight"}],
           "transitions": [{"decisions": [{"name": "Bench Has Target", "expect": false}], "true": "Patrol"}]}
        ]})");
    return kit::BehaviourGraph::Parse(document, "bench", registry);
}

void Solid(Vector3 centre, Vector3 size) {
    auto object = GameObject::Create("solid");
    object->transform()->SetPosition(centre);
    object->AddComponent<BoxCollider>()->SetSize(size);
}

// Builds one complete fighter: even indices make the T side, odd ones the VB side. The graph and
// the weapon are in place before BeginLife() is called.
void Body(int index, const std::shared_ptr<const kit::BehaviourGraph>& graph) {
    const bool sideT = index % 2 == 0;
    auto object = GameObject::Create(sideT ? "T" : "VB");
    object->SetLayer(sideT ? 9 : 10);
    object->SetTag(sideT ? "Enemy" : "CompanionAI");
    // The sides stand in two rows at z -18 and 18, with x running from -18 for index 0 to 16.2 for
    // index 19, inside the floor's edge at 22.
    object->transform()->SetPosition({-18.0f + static_cast<float>(index) * 1.8f, 0, sideT ? -18.0f : 18.0f});
    auto capsule = object->AddComponent<CharacterController>();
    capsule->SetCenter({0, 1, 0});
    object->AddComponent<kit::NavigationAgent>();
    object->AddComponent<kit::RagdollSwitch>();
    auto fsm = object->AddComponent<kit::FSMBehaviourController>();
    auto manager = object->AddComponent<kit::ShooterManager>();
    manager->damageLayers = (1 << 0) | (1 << 9) | (1 << 10);
    auto body = object->AddComponent<kit::ShooterAIControllerBase>();
    body->maxHealth = 1e9f;
    body->ResetHealth();
    // Tag and layer must both name the other side: a T body on layer 9 looks for "CompanionAI" on
    // layer 10, and a VB body for "Enemy" on layer 9.
    body->sight.tagsToDetect.Add(sideT ? "CompanionAI" : "Enemy");
    body->sight.detectionLayers = 1 << (sideT ? 10 : 9);
    body->sight.findTargetUpdateQuality = 2;
    // The rows start 36 apart, beyond this range, so targets are found only after the patrols have
    // brought the sides closer.
    body->sight.detectDistance = 25.0f;
    auto gun = GameObject::Create("gun");
    gun->transform()->SetParent(object->transform(), false);
    gun->transform()->SetLocalPosition({0, 1.5f, 0.3f});
    manager->SetRightWeapon(gun->AddComponent<kit::ShooterWeaponBase>());
    fsm->SetGraph(graph);
    body->BeginLife();
    body->InitAttackTime();
}

void Level() {
    Runtime::Reset();
    NavMesh::ClearCache();
    kit::DamageRules::SetActiveRule([] { return false; });
    Solid({0, -0.5f, 0}, {44, 1, 44});
    // The walls at x -10 and 10 span z -4 to 16 and the one at x 0 spans z -16 to 4, so the way
    // past them changes sides and the routes have to bend.
    for (int i = -1; i <= 1; ++i) {
        Solid({i * 10.0f, 1.5f, i % 2 == 0 ? -6.0f : 6.0f}, {1, 3, 20});
    }
    // The solids must exist by now to be part of the mesh; the bodies come after it, so their own
    // colliders play no part in it.
    NavMesh::BuildFromStaticColliders();
    const auto graph = Graph();
    for (int i = 0; i < 20; ++i) {
        Body(i, graph);
    }
}

// The damage rule and the active mesh are global, so they are put back here as well as the scene.
void TearDownLevel() {
    Runtime::Reset();
    NavMesh::SetActive(nullptr);
    kit::DamageRules::Reset();
}

void BM_TwentyBodiesPerFrameAllocations(benchmark::State& state) {
    Level();
    HeadlessDriver driver;
    driver.RunFrames(600); // paths, timers and searches settle
    long allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // The count is read on both sides of the frames alone, which keeps the benchmark loop's
        // own work out of the figure.
        const long before = bench::AllocationCount();
        driver.RunFrames(FramesPerIteration);
        allocations += bench::AllocationCount() - before;
        frames += FramesPerIteration;
    }
    state.counters["figure"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["goal"] = 0.0;
    state.counters["checked"] = 1.0;
    state.SetLabel("allocations per frame");
    TearDownLevel();
}
BENCHMARK(BM_TwentyBodiesPerFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TwentyBodiesPerFrameTime(benchmark::State& state) {
    Level();
    HeadlessDriver driver;
    driver.RunFrames(600);
    double seconds = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.RunFrames(FramesPerIteration);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += FramesPerIteration;
    }
    // Three iterations make 1800 frames, so 0.9 s in total would give 0.5 ms per frame, exactly
    // the goal.
    state.counters["figure"] = seconds * 1e3 / static_cast<double>(frames); // ms per frame
    state.counters["goal"] = 0.5; // ms for a whole 10-vs-10 battle frame
    state.counters["checked"] = 0.0;
    state.SetLabel("ms per frame (goal: a whole 10-vs-10 battle frame in 0.5 ms)");
    TearDownLevel();
}
BENCHMARK(BM_TwentyBodiesPerFrameTime)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
