// The player's projectiles against a crowd: 20 bodies standing in a ring on the body-part layer
// and 50 pooled bullets in flight every frame, each launched from the centre at a body, striking
// it through the kit and going back to its pool, then launched again. The bodies cannot die, so
// the frame stays in its steady state. Reports the time per frame (printed only) and the
// allocations per frame in steady state (goal 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "bench/support/Goal.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "weapons/projectile/FPSBullet.h"

using namespace engine;

namespace {

constexpr int Bodies = 20;
constexpr int Bullets = 50;
constexpr float Ring = 30.0f; // metres from the centre: a bullet flies half a second

class BulletFrame {
public:
    BulletFrame() {
        Runtime::Reset();
        kit::DamageRules::Reset();
        Resources::ClearRegistry();
        game::AssetsData::Init(MakeRef<game::PreCreatedInfo>());
        Resources::RegisterTemplate("Bench/Bullet", [] {
            auto object = GameObject::Create("Bullet");
            auto bullet = object->AddComponent<game::FPSBullet>();
            bullet->velocity = 60.0f;
            bullet->minDamage = 20;
            bullet->maxDamage = 30;
            bullet->hitLayer = 1 << 15;
            bullet->maxDecalCount = 0;
            return object;
        });
        prefab = Resources::Load<GameObject>("Bench/Bullet");
        for (int i = 0; i < Bodies; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / Bodies;
            auto body = GameObject::Create("Body");
            body->SetLayer(15);
            body->SetTag("Enemy");
            body->transform()->SetPosition({Ring * std::cos(angle), 1.0f, Ring * std::sin(angle)});
            body->AddComponent<BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
            auto life = body->AddComponent<kit::HealthControllerBase>();
            life->maxHealth = 1.0e9f;
            life->ResetHealth();
            targets.push_back(body->transform()->position());
        }
        Physics::SyncTransforms();
        game::PoolManager::WarmPool(prefab, Bullets + 10);
        flying.reserve(Bullets);
        // Warm up: every bullet has flown and struck once, so every list has its size.
        for (int frame = 0; frame < 120; ++frame) {
            RunFrame();
        }
    }

    void RunFrame() {
        Refill();
        driver.RunFrames(1);
    }

private:
    // Keeps 50 bullets in flight: those back in the pool leave again at the next body.
    void Refill() {
        for (std::size_t i = 0; i < flying.size();) {
            if (!flying[i]->IsActive()) {
                flying[i] = flying.back();
                flying.pop_back();
            } else {
                ++i;
            }
        }
        while (flying.size() < Bullets) {
            const Vector3 at = targets[next++ % targets.size()];
            auto shot = game::PoolManager::SpawnObject(
                prefab, {0.0f, 1.0f, 0.0f}, Quaternion::LookRotation(at - Vector3{0.0f, 1.0f, 0.0f}));
            Ref<game::FPSBullet> bullet = shot->GetComponent<game::FPSBullet>();
            bullet->UpdateState();
            flying.push_back(bullet);
        }
    }

    HeadlessDriver driver;
    Ref<GameObject> prefab;
    std::vector<Vector3> targets;
    std::vector<Ref<game::FPSBullet>> flying;
    std::size_t next = 0;
};

} // namespace

static void BM_FirearmBulletFrame(benchmark::State& state) {
    BulletFrame frame;
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame.RunFrame();
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
    bench::ReportGoal(state, spent.count() / static_cast<double>(state.iterations()), 0.5, false);
    state.SetLabel("ms per frame");
}
BENCHMARK(BM_FirearmBulletFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

static void BM_FirearmBulletFrameAllocations(benchmark::State& state) {
    BulletFrame frame;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        frame.RunFrame();
    }
    bench::ReportGoal(state,
                      static_cast<double>(bench::AllocationCount() - before) /
                          static_cast<double>(state.iterations()),
                      0.0, true);
    state.SetLabel("allocations per frame");
}
BENCHMARK(BM_FirearmBulletFrameAllocations)->Iterations(600);

BENCHMARK_MAIN();
