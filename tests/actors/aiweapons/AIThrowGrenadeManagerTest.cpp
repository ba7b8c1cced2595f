/*
 * Runs grenade throws by an AI soldier in a small stepped world with a floor and a nav mesh. Throw
 * starts a wait, after which a grenade is taken from the pool and released from the start point,
 * so the tests step the clock to moments before and after the release and look at the pool to see
 * what left the hand. Counters fed by the start and finish events, and the inThrow flag, show
 * whether a throw began and was closed again.
 */
#include "actors/aiweapons/AIThrowGrenadeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/aiweapons/AIGrenadeBullet.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/actors/TestSoldier.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A soldier at the origin facing +z with a thrower whose start point is 1.5 m up and 0.6 m ahead,
// throwing "Grenade" (0.5 s wait, 20 degrees) at a target 10 m ahead that it has seen.
class AIThrowGrenadeManagerTest : public kit_test::KitFixture {
public: // the case table's set-ups reach in
    Ref<actors_test::TestSoldier> soldier;
    Ref<AIThrowGrenadeManager> thrower;
    Ref<kit::HealthControllerBase> target;
    int32_t started = 0;
    int32_t finished = 0;

    void SetUp() override {
        KitFixture::SetUp();
        // One test calls SetUp again in mid-run, so the counters are cleared here as well as at
        // construction.
        started = finished = 0;
        Floor();
        BuildNavMesh();
        engine::Resources::RegisterTemplate("AIThrowGrenadeManagerTest/Grenade", [] {
            auto object = GameObject::Create("Grenade");
            object->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
            // Kinematic in the template, so a grenade that flies shows that the release switched
            // physics on.
            object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            // Long enough that no grenade goes off before a test has read where it lies.
            object->AddComponent<AIGrenadeBullet>()->timeToExplode = 30.0f;
            return object;
        });
        soldier = Body<actors_test::TestSoldier>("soldier", {0, 0, 0});
        auto start = GameObject::Create("start");
        start->transform()->SetParent(soldier->transform(), false);
        start->transform()->SetLocalPosition({0, 1.5f, 0.6f});
        thrower = soldier->gameObject()->AddComponent<AIThrowGrenadeManager>();
        thrower->defaultThrowStartPoint = start->transform();
        AIThrowableObject grenade;
        grenade.name = "Grenade";
        grenade.prefab = "AIThrowGrenadeManagerTest/Grenade";
        thrower->throwableObjects.push_back(grenade);
        // The listeners go on the element held by the thrower, after the copy, and not on the
        // local `grenade`.
        thrower->throwableObjects[0].onStartThrow.AddListener([this] { ++started; });
        thrower->throwableObjects[0].onFinishThrow.AddListener([this] { ++finished; });
        auto enemy = GameObject::Create("enemy");
        enemy->transform()->SetPosition({0, 0, 10});
        target = enemy->AddComponent<kit::HealthControllerBase>();
        target->ResetHealth();
        soldier->SetCurrentTarget(target);
    }
    static const PoolManager::Pool* Pool() {
        return PoolManager::FindPool(
            engine::Resources::Load<GameObject>("AIThrowGrenadeManagerTest/Grenade"));
    }
    static int32_t Thrown() { return Pool() == nullptr ? 0 : Pool()->CountUsedItems(); }
    // Reads the last slot of the pool and so needs a throw to have been counted first.
    static Ref<GameObject> LastThrown() { return Pool()->Slot(Pool()->Count() - 1).item; }
};

TEST_F(AIThrowGrenadeManagerTest, TheLaunchVelocityIsTheFlatGroundRangeOfTheAngleScaled) {
    auto start = GameObject::Create("point")->transform();
    thrower->throwForceScale = 0.9f;
    // A flat range R at angle a takes a speed of sqrt(R x g / sin 2a): for 10 m at 45 degrees that
    // is about 9.90 m/s, and the scale of 0.9 brings it to about 8.91.
    const Vector3 velocity = thrower->StartVelocity(*start, {0, 0, 10}, 45.0f);
    const float speed = std::sqrt(10.0f * 9.81f); // sin 90 = 1
    EXPECT_NEAR(velocity.magnitude(), 0.9f * speed, 1e-3f);
    EXPECT_NEAR(velocity.y, velocity.z, 1e-3f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
    EXPECT_EQ(start->forward(), Vector3(0, 0, 1)) << "the start point turned to the target";
}

TEST_F(AIThrowGrenadeManagerTest, AThrowReleasesAfterItsWaitAndLandsByTheTarget) {
    thrower->Throw("Grenade");
    EXPECT_TRUE(thrower->inThrow);
    // The two runs straddle the 0.5 s wait: nothing is out at 0.45 s, one grenade at 0.55 s.
    driver.RunSeconds(0.45);
    EXPECT_EQ(Thrown(), 0);
    driver.RunSeconds(0.1);
    ASSERT_EQ(Thrown(), 1);
    EXPECT_FALSE(LastThrown()->GetComponent<engine::Rigidbody>()->isKinematic());
    driver.RunSeconds(0.3);
    EXPECT_FALSE(thrower->inThrow);
    auto grenade = LastThrown()->GetComponent<AIGrenadeBullet>();
    // Stops at the first contact, since the grenade may roll on afterwards. The cap of 180 frames
    // ends the loop if it never lands, and the assertion below then reports it.
    for (int32_t frame = 0; frame < 180 && !grenade->inTimer; ++frame) {
        driver.RunFrames(1);
    }
    ASSERT_TRUE(grenade->inTimer);
    const Vector3 landed = LastThrown()->transform()->position(); // where it first touched
    EXPECT_NEAR(landed.z, 10.0f, 1.0f); // flat-ground range from 1.5 m up, less a tenth of the speed
    EXPECT_NEAR(landed.x, 0.0f, 0.2f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(AIThrowGrenadeManagerTest, WithoutATargetTheBodyKeepsItsFacingButAimsWhereTheTargetWasLastSeen) {
    soldier->transform()->SetForward({1, 0, 0});
    soldier->RemoveCurrentTarget();
    thrower->Throw("Grenade");
    EXPECT_EQ(thrower->targetDirection(), Vector3(1, 0, 0));
    driver.RunSeconds(4.0);
    ASSERT_EQ(Thrown(), 1);
    // A throw along the body's facing would go out on x and leave z near 0.
    EXPECT_GT(LastThrown()->transform()->position().z, 5.0f);
}

TEST_F(AIThrowGrenadeManagerTest, NoThrowStartsForAnUnknownNameOrABusyOrDeadBody) {
    struct Case {
        const char* name;
        void (*prepare)(AIThrowGrenadeManagerTest&);
        const char* throwable;
    };
    // The cases share one soldier. The two flags are cleared after each case, but nothing revives
    // a dead body, so that case has to stay last.
    const std::vector<Case> cases{
        {"an unknown name", [](AIThrowGrenadeManagerTest&) {}, "Flashbang"},
        {"a name in another case", [](AIThrowGrenadeManagerTest&) {}, "grenade"},
        {"a custom action", [](AIThrowGrenadeManagerTest& t) { t.soldier->customAction = true; }, "Grenade"},
        {"already throwing", [](AIThrowGrenadeManagerTest& t) { t.thrower->inThrow = true; }, "Grenade"},
        {"dead", [](AIThrowGrenadeManagerTest& t) { t.soldier->KillSelf("self"); }, "Grenade"},
    };
    for (const Case& c : cases) {
        c.prepare(*this);
        thrower->Throw(c.throwable);
        // Twice the 0.5 s wait, so a late release would be counted too.
        driver.RunSeconds(1.0);
        EXPECT_EQ(started, 0) << c.name;
        EXPECT_EQ(Thrown(), 0) << c.name;
        soldier->customAction = false;
        thrower->inThrow = false;
    }
}

TEST_F(AIThrowGrenadeManagerTest, ABodyDyingInTheWaitReleasesNothingEarlyAndDropsTheGrenadeLate) {
    // Both deaths fall before the release at 0.5 s: at 0.1 s no grenade comes out, at 0.35 s it
    // falls from the hand.
    for (const auto& [dieAfter, drops] : std::vector<std::pair<double, bool>>{{0.1, false}, {0.35, true}}) {
        // The second case needs a living soldier and counters at 0, so everything is set up anew.
        SetUp();
        thrower->Throw("Grenade");
        driver.RunSeconds(dieAfter);
        soldier->KillSelf("self");
        driver.RunSeconds(1.5);
        EXPECT_EQ(Thrown(), drops ? 1 : 0) << dieAfter;
        // The finish event comes even for a throw cut short, so a listener waiting for it is not
        // left hanging.
        EXPECT_EQ(finished, 1) << dieAfter;
        EXPECT_FALSE(thrower->inThrow) << dieAfter;
        if (drops) {
            const Vector3 at = LastThrown()->transform()->position();
            EXPECT_NEAR(at.z, 0.6f, 0.1f) << "dropped, not thrown";
            EXPECT_TRUE(LastThrown()->GetComponent<AIGrenadeBullet>()->inTimer) << "it arms on landing";
        }
    }
}

} // namespace
