/*
 * Measures the rhythm of fire by running frames at 60 a second and watching shotCount grow. SetUp
 * gives the shooter a gun, a target it can see and fixed timings, and then begins its life. A test
 * starts the attack clock with InitAttackTime and allows fire with AimTo. The waits within a test
 * add up on one clock, so changing one shifts what the later ones cover.
 */
#include "platform/kit/combat/ShooterAIControllerBase.h"

#include <gtest/gtest.h>

#include "platform/engine/core/Time.h"
#include "platform/kit/combat/ShooterManager.h"
#include "platform/kit/combat/ShooterWeaponBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::GameObject;
using engine::Vector3;

namespace {

// A shooter facing a target 10 m away in plain sight: first pause 0.5 s, bursts of 0.3 s,
// pauses of 1 s, a shot every 0.1 s inside a burst.
class ShooterAIControllerBaseTest : public kit_test::KitFixture {
protected:
    engine::Ref<ShooterAIControllerBase> shooter;
    engine::Ref<ShooterWeaponBase> gun;

    void SetUp() override {
        KitFixture::SetUp();
        Floor();
        BuildNavMesh();
        auto target = GameObject::Create("target");
        target->SetLayer(10);
        // Has to match the tag in sight.tagsToDetect below, or the shooter would not take it as a
        // target.
        target->SetTag("CompanionAI");
        target->transform()->SetPosition({0, 0, 10});
        target->AddComponent<HealthControllerBase>()->ResetHealth();

        auto object = GameObject::Create("shooter");
        object->SetLayer(9);
        object->AddComponent<NavigationAgent>();
        auto manager = object->AddComponent<ShooterManager>();
        shooter = object->AddComponent<ShooterAIControllerBase>();
        auto gunObject = GameObject::Create("gun");
        gunObject->transform()->SetParent(object->transform(), false);
        gun = gunObject->AddComponent<ShooterWeaponBase>();
        gun->clipSize = gun->ammo = 30;
        gun->fireInterval = 0.1f;
        gun->reloadTime = 1.0f;
        manager->SetRightWeapon(gun);
        shooter->sight.tagsToDetect.Add("CompanionAI");
        shooter->sight.findTargetUpdateQuality = 4;
        // Equal minimum and maximum fix the pauses and bursts, so the tests can count on exact
        // moments.
        shooter->minShotWaitingFirst = shooter->maxShotWaitingFirst = 0.5f;
        shooter->minTimeShooting = shooter->maxTimeShooting = 0.3f;
        shooter->minShotWaiting = shooter->maxShotWaiting = 1.0f;
        shooter->BeginLife();
    }
    // Runs the given time and returns the shots fired within it, not the total. Adding 0.5 before
    // the cast rounds to the nearest frame: 0.45 s is 27 frames even if the float product falls
    // just below.
    int ShotsIn(float seconds) {
        const int before = shooter->shotCount;
        driver.RunFrames(static_cast<int64_t>(seconds * 60.0f + 0.5f));
        return shooter->shotCount - before;
    }
};

TEST_F(ShooterAIControllerBaseTest, BurstsWaitTheFirstPauseThenAlternateWithPauses) {
    shooter->InitAttackTime();
    shooter->AimTo(100.0f);
    EXPECT_EQ(ShotsIn(0.45f), 0); // the first pause
    // Covers 0.45 s to 0.95 s, and the burst lies inside it from 0.5 to 0.8. A shot at its start
    // and one per 0.1 s make three, or four if one falls on the closing edge.
    const int burst = ShotsIn(0.5f);
    EXPECT_GE(burst, 3); // 0.3 s at one shot per 0.1 s
    EXPECT_LE(burst, 4);
    EXPECT_TRUE(shooter->isSwitchToWaitState);
    EXPECT_FALSE(shooter->isShooting());
    // Runs to 1.55 s, while the pause lasts from 0.8 to about 1.8. The next second reaches 2.55
    // and so takes in the whole second burst.
    EXPECT_EQ(ShotsIn(0.6f), 0); // inside the pause
    EXPECT_GE(ShotsIn(1.0f), 3);
}

TEST_F(ShooterAIControllerBaseTest, NoShotWithoutAimingAndAnEmptyClipReloadsForTheReloadTime) {
    shooter->InitAttackTime();
    // 1.5 s is longer than the first pause and a burst together, so the silence comes from not
    // aiming and not from waiting.
    EXPECT_EQ(ShotsIn(1.5f), 0); // in sight, but not aiming
    shooter->AimTo(100.0f);
    gun->ammo = 2;
    driver.RunUntil([&] { return shooter->IsReloading; }, 120);
    EXPECT_EQ(gun->ammo, 0);
    const int before = shooter->shotCount;
    // RunUntil returns the frames it ran, here the length of the reload; the limit of 120 is 2 s.
    const int64_t reload = driver.RunUntil([&] { return !shooter->IsReloading; }, 120);
    EXPECT_NEAR(static_cast<float>(reload) / 60.0f, 1.0f, 0.05f);
    EXPECT_EQ(gun->ammo + (shooter->shotCount - before), 30); // a full clip, less what it fired since
}

} // namespace
