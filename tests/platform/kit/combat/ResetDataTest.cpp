/*
 * Takes one pooled AI body through a life that changes its health, target, movement, combat and
 * shooting state, then checks that a single ResetData call undoes it all. The state is first made
 * different from its starting values, because a check on a value that had not changed would prove
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Time.h"
#include "platform/kit/combat/ShooterAIControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;

namespace {

class ResetDataTest : public kit_test::KitFixture {};

TEST_F(ResetDataTest, APooledBodyComesBackFromResetDataAsNewOnEveryLayer) {
    Floor();
    BuildNavMesh();
    auto target = Body<HealthControllerBase>("target", {0, 0, 8}, 10, "CompanionAI");
    target->ResetHealth();
    auto body = Body<ShooterAIControllerBase>("soldier", {0, 0, 0});
    body->sight.tagsToDetect.Add("CompanionAI");
    body->maxHealth = 200.0f;
    body->maxArmor = 50;
    body->BeginLife();
    driver.RunFrames(2);
    // Without a target found here, the later check that it is gone would pass for nothing.
    ASSERT_TRUE(body->HasTarget());
    // a life: hurt, armour spent, immortal, fighting, strafing at a run, shots fired
    DamageInfo hit;
    // At coefficient 0.5 the 120 splits evenly: 60 from health and 60 from armour, so both differ
    // from the full 200 and 50 expected after the reset.
    hit.value = 120;
    hit.armorCoefficient = 0.5f;
    body->TakeDamage(hit);
    body->isImmortal = true;
    body->SetInCombat(true);
    body->StrafeMoveTo({4, 0, 4}, AISpeed::Running);
    body->ResetAttackTime();
    body->shotCount = 12;
    body->isSwitchToWaitState = true;
    driver.RunFrames(1);

    // No frame runs between this call and the checks: the target still stands 8 m away, and a new
    // update could find it again.
    body->ResetData();
    EXPECT_FLOAT_EQ(body->currentHealth, 200.0f);
    EXPECT_FLOAT_EQ(body->currentArmor, 50.0f);
    EXPECT_FALSE(body->isDead());
    EXPECT_FALSE(body->isImmortal);
    EXPECT_EQ(body->speed(), AISpeed::Idle);
    EXPECT_FALSE(body->isStrafing());
    EXPECT_FALSE(body->HasTarget());
    EXPECT_FALSE(body->receivedDamage().isValid);
    EXPECT_EQ(body->destination(), engine::Vector3::zero());
    EXPECT_FALSE(body->navigationAgent()->enabled());
    EXPECT_FALSE(body->isInCombat());
    EXPECT_FLOAT_EQ(body->nextAttackTime(), 0.0f);
    EXPECT_EQ(body->shotCount, 0);
    EXPECT_FALSE(body->isSwitchToWaitState);
}

} // namespace
