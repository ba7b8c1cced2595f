// Twenty bot guns (ten a side, 16 m apart) firing pooled bullets at each other's crates every
// 0.1 s, about 200 bullets a second in flight, hitting, passing their shooters and going back to
// their pool. Once the pool is warm a shot must allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "actors/aiweapons/AIShooterBullet.h"
#include "actors/aiweapons/AIShooterWeapon.h"
#include "bench/support/AllocationCount.h"
#include "bench/support/Goal.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/damage/HealthControllerBase.h"

using namespace engine;

namespace {

constexpr int FramesPerIteration = 600; // 10 s
constexpr int Guns = 20;

// A gun standing behind its own crate, aiming at the crate across from it.
struct Shooter {
    Ref<game::AIShooterWeapon> gun;
    Vector3 aim;
};

Shooter Side(int index) {
    const bool sideT = index % 2 == 0;
    const float x = static_cast<float>(index / 2) * 2.0f;
    const float z = sideT ? -8.0f : 8.0f;
    auto body = GameObject::Create(sideT ? "T" : "VB");
    body->SetTag(sideT ? "Enemy" : "CompanionAI");
    body->transform()->SetPosition({x, 0, z});
    auto crate = body->AddComponent<BoxCollider>();
    crate->SetCenter({0, 1.5f, sideT ? 1.0f : -1.0f});
    crate->SetSize({1, 1, 0.5f});
    auto health = body->AddComponent<kit::HealthControllerBase>();
    health->maxHealth = 1e9f;
    health->ResetHealth();
    auto gunObject = GameObject::Create("gun");
    gunObject->transform()->SetParent(body->transform(), false);
    gunObject->transform()->SetLocalPosition({0, 1.5f, 0});
    auto gun = gunObject->AddComponent<game::AIShooterWeapon>();
    gun->bulletTemplate = Resources::Load<GameObject>("bench/AIBullet");
    gun->minDamage = gun->maxDamage = 5;
    gun->createDecalFrequency = 1000000; // decals are the effects' cost, not the bullets'
    gun->fireInterval = 0.1f;
    gun->shotFailRate = 0; // every bullet reaches a crate, so the bullets in flight stay steady
    gun->dropOffEnd = 16.0f;
    gun->ignoreTags.Add(sideT ? "Enemy" : "CompanionAI");
    gun->clipSize = gun->ammo = 1000000;
    return {gun, {x, 1.5f, -z}};
}

std::vector<Shooter> Range() {
    Runtime::Reset();
    kit::DamageRules::Reset();
    Resources::RegisterTemplate("bench/AIBullet", [] {
        auto bullet = GameObject::Create("Bullet")->AddComponent<game::AIShooterBullet>();
        bullet->bulletMoveSpeed = 80.0f;
        return bullet->gameObject();
    });
    std::vector<Shooter> shooters;
    for (int i = 0; i < Guns; ++i) {
        shooters.push_back(Side(i));
    }
    return shooters;
}

// One frame: every gun whose interval has passed fires.
void Frame(HeadlessDriver& driver, const std::vector<Shooter>& shooters) {
    for (const Shooter& shooter : shooters) {
        shooter.gun->Shoot(shooter.aim, shooter.gun->transform()->parent());
    }
    driver.RunFrames(1);
}

void BM_TwentyBotGunsPerFrameAllocations(benchmark::State& state) {
    const std::vector<Shooter> shooters = Range();
    HeadlessDriver driver;
    for (int i = 0; i < 300; ++i) { // the pool grows to the bullets in flight
        Frame(driver, shooters);
    }
    long allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        for (int i = 0; i < FramesPerIteration; ++i) {
            Frame(driver, shooters);
        }
        allocations += bench::AllocationCount() - before;
        frames += FramesPerIteration;
    }
    bench::ReportGoal(state, static_cast<double>(allocations) / static_cast<double>(frames), 0.0, true);
    state.SetLabel("allocations per frame");
    Runtime::Reset();
}
BENCHMARK(BM_TwentyBotGunsPerFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TwentyBotGunsPerFrameTime(benchmark::State& state) {
    const std::vector<Shooter> shooters = Range();
    HeadlessDriver driver;
    for (int i = 0; i < 300; ++i) {
        Frame(driver, shooters);
    }
    double seconds = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < FramesPerIteration; ++i) {
            Frame(driver, shooters);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += FramesPerIteration;
    }
    state.counters["figure"] = seconds * 1e3 / static_cast<double>(frames); // ms per frame
    state.counters["goal"] = 0.5; // ms for a whole 10-vs-10 battle frame
    state.counters["checked"] = 0.0;
    state.SetLabel("ms per frame (goal: inside a whole 10-vs-10 battle frame of 0.5 ms)");
    Runtime::Reset();
}
BENCHMARK(BM_TwentyBotGunsPerFrameTime)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
