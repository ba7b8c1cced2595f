/*
 * Runs particle systems on a headless driver and compares their state and particle counts with
 * values worked out by hand. Most tests build a system through MakeSystem, move the clock with
 * RunTo and read the counts between two emissions, so that frame rounding cannot tip a result. The
 * collision test instead fires a fixed number of particles at a box and lets a component on the
 * same object record the hits. Playback state, particle age and emission all follow the scaled
 * game time, while the test clock counts the driver's seconds.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/Log.h"

using namespace engine;

namespace {

// A fresh engine per test and a clock the test moves forward to given times (seconds).
class ParticleSystemTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    // Driver seconds run so far in this test. It has to return to 0 whenever the runtime is reset
    // in mid-test, or the next RunTo would run too short.
    double elapsed = 0.0;

    void SetUp() override { Runtime::Reset(); }
    // Some rows leave the time scale at 0. TearDown also runs after a failed assertion, so the
    // next test gets a moving clock either way.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        Runtime::Reset();
    }

    // Takes an absolute time and runs just the difference: RunTo(0.55) followed by RunTo(0.95)
    // runs 0.4 s. Times must therefore not decrease within a test.
    void RunTo(double seconds) {
        driver.RunSeconds(seconds - elapsed);
        elapsed = seconds;
    }

    // 10 particles a second, each living `lifetime` seconds, in cycles of `duration`.
    static Ref<ParticleSystem> MakeSystem(const std::string& name, bool loop, float duration, float lifetime,
                                          bool playOnAwake = true) {
        auto object = GameObject::Create(name);
        // The object stays inactive while the settings are written, so a system that plays on
        // awake starts with them and not with the defaults.
        object->SetActive(false);
        auto system = object->AddComponent<ParticleSystem>();
        system->main.loop = loop;
        system->main.duration = duration;
        system->main.startLifetime = lifetime;
        system->main.playOnAwake = playOnAwake;
        system->emission.rateOverTime = 10.0f;
        object->SetActive(true);
        return system;
    }
};

} // namespace

TEST_F(ParticleSystemTest, LifeOfASystemFollowsItsSettingsAndCalls) {
    struct Row {
        const char* name;
        bool loop;
        float duration;
        float lifetime;
        double actAt;
        std::function<void(ParticleSystem&)> act;
        double checkAt;
        bool playing;
        bool stopped;
        int32_t count;
    };
    auto none = [](ParticleSystem&) {};
    auto stop = [](ParticleSystem& s) { s.Stop(); };
    // Emissions fall at 0.1, 0.2, ... s; checks sit between them.
    const std::vector<Row> rows = {
        {"a looping system emits on across cycles", true, 1.0f, 2.0f, 0.0, none, 3.05, true, false, 20},
        {"a non-looping system plays past its duration while particles live", false, 0.95f, 0.5f, 0.0, none,
         1.25, true, false, 2},
        {"a non-looping system stops once duration plus lifetime has passed", false, 0.95f, 0.5f, 0.0, none,
         1.46, false, true, 0},
        {"Stop ends emission and keeps the live particles", true, 1.0f, 2.0f, 0.55, stop, 0.95, false, true,
         5},
        {"particles left by Stop die at their lifetime", true, 1.0f, 0.5f, 0.55, stop, 1.05, false, true, 0},
        {"Stop with clear removes the particles at once", true, 1.0f, 2.0f, 0.55,
         [](ParticleSystem& s) { s.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); }, 0.56,
         false, true, 0},
        {"time scale 0 freezes emission and ageing", true, 1.0f, 2.0f, 0.55,
         [](ParticleSystem&) { Time::SetTimeScale(0.0f); }, 1.55, true, false, 5},
        {"time scale 0 holds a non-looping system past its end", false, 0.95f, 0.5f, 0.55,
         [](ParticleSystem&) { Time::SetTimeScale(0.0f); }, 3.0, true, false, 5},
        {"Pause freezes the particles", true, 1.0f, 0.5f, 0.55, [](ParticleSystem& s) { s.Pause(); }, 1.55,
         false, false, 5},
        {"Play after a natural end starts a new cycle", false, 0.95f, 0.5f, 1.5,
         [](ParticleSystem& s) { s.Play(); }, 1.75, true, false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one test, so each needs its own reset: the engine, the time scale a
        // former row may have set to 0, and the elapsed count.
        Runtime::Reset();
        Time::SetTimeScale(1.0f);
        elapsed = 0.0;
        Ref<ParticleSystem> system = MakeSystem("fx", row.loop, row.duration, row.lifetime);
        RunTo(row.actAt);
        row.act(*system);
        RunTo(row.checkAt);
        EXPECT_EQ(system->isPlaying(), row.playing);
        EXPECT_EQ(system->isStopped(), row.stopped);
        EXPECT_EQ(system->particleCount(), row.count);
    }
}

TEST_F(ParticleSystemTest, ABurstFiresOncePerCycleWithinMaxParticles) {
    Ref<ParticleSystem> system = MakeSystem("burst", true, 1.0f, 0.8f);
    // The system is already playing here, but no frame has run yet, so the burst settings hold
    // from the first cycle on.
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {{0.5f, 30}};
    system->main.maxParticles = 20;
    std::vector<int32_t> counts;
    // The burst asks for 30 and is cut to 20 by the limit. Fired at 0.5 s with lifetime 0.8, its
    // particles are still there at 1.25 and gone at 1.35, and the second cycle fires again at 1.5.
    for (double at : {0.45, 0.55, 1.25, 1.35, 1.55}) {
        RunTo(at);
        counts.push_back(system->particleCount());
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{0, 20, 20, 0, 20}));
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheObjectsForwardAtStartSpeed) {
    Ref<ParticleSystem> system = MakeSystem("muzzle", true, 1.0f, 2.0f, false);
    system->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    system->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f}); // forward is +X
    system->main.startSpeed = 2.0f;
    // Emit adds a particle without starting playback, yet the particle moves and ages: from x = 1
    // at 2 units a second it reaches x = 2 after 0.5 s.
    system->Emit(1);
    EXPECT_TRUE(system->isStopped());
    RunTo(0.5);
    ASSERT_EQ(system->particleCount(), 1);
    const Particle& p = system->particles().front();
    EXPECT_NEAR(p.position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(p.age, 0.5f, 1e-4f);
    // A stopped system is still recorded for drawing while it has particles.
    ASSERT_EQ(RenderSystem::lastFrame().particles.size(), 1u);
    EXPECT_EQ(RenderSystem::lastFrame().particles.front().system, system);
    RunTo(2.1);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, SimulateFastForwardsAndLeavesTheSystemPaused) {
    Ref<ParticleSystem> system = MakeSystem("fx", true, 1.0f, 2.0f, false);
    // Emissions at 0.1 to 1.0 s make 10 particles. The time reads 0.05 because it wraps at each 1
    // s cycle.
    system->Simulate(1.05f);
    EXPECT_TRUE(system->isPaused());
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_NEAR(system->time(), 0.05f, 1e-4f);
    // The driver's frames must not advance a paused system, so the count stays the same.
    RunTo(1.0);
    EXPECT_EQ(system->particleCount(), 10);
    // A long run at once keeps only the particles still alive at its end.
    system->Simulate(100.05f);
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationPlaysAgain) {
    Ref<ParticleSystem> system = MakeSystem("pooled", false, 1.0f, 2.0f);
    RunTo(0.55);
    ASSERT_EQ(system->particleCount(), 5);
    // Clears at once, without a frame in between. As playOnAwake is on, switching the object back
    // on starts a fresh cycle at time 0.
    system->gameObject()->SetActive(false);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
    system->gameObject()->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
}

TEST_F(ParticleSystemTest, PlaybackCallsReachTheSystemsBelowUnlessAskedNotTo) {
    Ref<ParticleSystem> parent = MakeSystem("explosion", false, 1.0f, 1.0f, false);
    Ref<ParticleSystem> child = MakeSystem("sparks", false, 1.0f, 1.0f, false);
    child->transform()->SetParent(parent->transform());
    // With false the call stays on this system. The plain Play() afterwards reaches the child even
    // though the parent is already playing.
    parent->Play(false);
    EXPECT_TRUE(child->isStopped());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    RunTo(0.35);
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive()); // the child plays on
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, ADurationBelowTheMinimumIsReportedAndPlaysShortCycles) {
    // Must exist before MakeSystem, since the report is made there, when the object becomes
    // active.
    LogCapture log;
    Ref<ParticleSystem> system = MakeSystem("broken", false, 0.0f, 1.0f);
    EXPECT_TRUE(log.Contains("ParticleSystem on 'broken': duration 0.000000 s is below"));
    system->emission.rateOverTime = 100.0f;
    RunTo(0.5);
    EXPECT_EQ(system->particleCount(), 5); // 100 a second for one 0.05 s cycle
}

// particle collisions

// Hears the particle collisions of its object's system; may switch that object off at the first.
class HitRecorder : public Behaviour {
public:
    std::vector<std::string> hits;
    bool switchOffOnHit = false;
    // Switching the object off from inside the callback happens while the system is still working
    // through its hits, which is the case the last row covers.
    void OnParticleCollision(GameObject& other) override {
        hits.push_back(other.name());
        if (switchOffOnHit) {
            owner().SetActive(false);
        }
    }
};

TEST_F(ParticleSystemTest, CollidingParticlesTellTheirObjectOfEachHitAndDieThere) {
    struct Row {
        const char* name;
        bool collision;
        int32_t mask;
        bool trigger;
        bool switchOffOnHit;
        size_t hits;
        int32_t alive;
    };
    constexpr int32_t BoxLayer = 12;
    // In the last row, deactivation clears the system, so the two remaining particles leave
    // neither hits nor survivors. The layer mask of the second row has every bit set but bit 12,
    // the box's layer.
    const std::vector<Row> rows = {
        {"three particles meet the box: three hits, no particle left", true, LayerMask::Everything, false,
         false, 3, 0},
        {"a mask without the box's layer lets them fly on", true, ~(1 << BoxLayer), false, false, 0, 3},
        {"a trigger box is not met", true, LayerMask::Everything, true, false, 0, 3},
        {"without collision they fly on", false, LayerMask::Everything, false, false, 0, 3},
        {"a receiver that switches the system off at the first hit hears no more", true,
         LayerMask::Everything, false, true, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto box = GameObject::Create("box");
        box->SetLayer(BoxLayer);
        box->transform()->SetPosition({0, 0, 3});
        auto collider = box->AddComponent<BoxCollider>();
        collider->SetSize({2, 2, 1});
        collider->SetIsTrigger(row.trigger);
        auto system = MakeSystem("nozzle", false, 1.0f, 2.0f, false);
        // With timed emission off, the three particles from Emit are the whole population, so the
        // counts are exact.
        system->emission.enabled = false;
        system->collision.enabled = row.collision;
        system->collision.collidesWith = row.mask;
        auto recorder = system->owner().AddComponent<HitRecorder>();
        recorder->switchOffOnHit = row.switchOffOnHit;
        system->Emit(3);

        // The box is centred at z = 3 with depth 1, which puts its near face at 2.5. The lifetime
        // of 2 s outlasts the run, so a missing particle was not lost to age.
        driver.RunSeconds(1.0); // 5 m at 5 m/s: past the box's face at 2.5 m
        EXPECT_EQ(recorder->hits.size(), row.hits);
        EXPECT_EQ(std::count(recorder->hits.begin(), recorder->hits.end(), "box"),
                  static_cast<std::ptrdiff_t>(row.hits));
        EXPECT_EQ(system->particleCount(), row.alive);
        // The runtime is not reset between rows, so a box left standing would catch the particles
        // of the next row.
        Object::DestroyImmediate(system->gameObject());
        Object::DestroyImmediate(box);
    }
}
