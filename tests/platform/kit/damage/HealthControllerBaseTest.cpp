/*
 * Checks the arithmetic and the events of HealthControllerBase on a bare object. TakeDamage first
 * asks whether the battle is active, then splits the hit between health and armour and raises the
 * damage event. KillSelf takes the same path with a hit from the body on itself. AddHealth and
 * ChangeHealth set health without a damage event, yet they too can cause death. Death is raised
 * once until ResetHealth starts a new life.
 */
#include "platform/kit/damage/HealthControllerBase.h"

#include <gtest/gtest.h>

#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::GameObject;
using engine::Ref;

namespace {

class HealthControllerBaseTest : public kit_test::KitFixture {
protected:
    Ref<HealthControllerBase> health;
    // Both counters run through the whole test; ResetHealth does not set them back.
    int damageEvents = 0;
    int deathEvents = 0;

    void SetUp() override {
        KitFixture::SetUp();
        health = GameObject::Create("barrel")->AddComponent<HealthControllerBase>();
        health->maxHealth = 100.0f;
        health->ResetHealth();
        health->onReceiveDamage.AddListener([this](const DamageInfo&) { ++damageEvents; });
        health->onDead.AddListener([this](const Ref<GameObject>&) { ++deathEvents; });
    }
    static DamageInfo Hit(int32_t value, float armorCoefficient = 1.0f) {
        DamageInfo hit;
        hit.value = value;
        hit.armorCoefficient = armorCoefficient;
        return hit;
    }
};

TEST_F(HealthControllerBaseTest, ArmourTakesTheShareTheCoefficientKeepsFromHealth) {
    struct Row {
        const char* name;
        float armour;
        float coefficient;
        float health;
        float armourAfter;
    };
    // The hit is 40. At 0.25, 10 goes to health (100 to 90) and 30 to armour (50 to 20). At 3 the
    // share is capped, or health would lose 120. At 0 all 40 goes to armour, 10 to -30, with no
    // floor and nothing spilling over to health.
    const Row rows[] = {
        {"no armour: all to health", 0, 0.25f, 60, 0},
        {"coefficient 1: all to health, armour untouched", 50, 1.0f, 60, 50},
        {"coefficient above 1 counts as 1", 50, 3.0f, 60, 50},
        {"a quarter to health, the rest to armour", 50, 0.25f, 90, 20},
        {"coefficient 0: armour goes negative, health stays", 10, 0.0f, 100, -30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from full health, so losses do not add up.
        health->ResetHealth();
        health->currentArmor = row.armour;
        health->TakeDamage(Hit(40, row.coefficient));
        EXPECT_FLOAT_EQ(health->currentHealth, row.health);
        EXPECT_FLOAT_EQ(health->currentArmor, row.armourAfter);
    }
}

TEST_F(HealthControllerBaseTest, WhileTheBattleIsNotActiveAHitChangesNothingAndRaisesNoEvent) {
    bool active = false;
    // Captures the flag by reference, so flipping it later changes the answer without installing a
    // new rule. The flag is local, so the rule must not be asked once the test has returned.
    DamageRules::SetActiveRule([&] { return active; });
    health->TakeDamage(Hit(500));
    health->KillSelf("Bot");
    EXPECT_FLOAT_EQ(health->currentHealth, 100.0f);
    EXPECT_EQ(damageEvents, 0);
    EXPECT_FALSE(health->isDead());
    active = true;
    health->TakeDamage(Hit(30));
    EXPECT_FLOAT_EQ(health->currentHealth, 70.0f);
    EXPECT_EQ(damageEvents, 1);
}

TEST_F(HealthControllerBaseTest,
       AnImmortalOrDeadCharacterStillRaisesTheDamageEventAndDeathIsRaisedOncePerLife) {
    health->isImmortal = true;
    health->TakeDamage(Hit(500));
    EXPECT_FLOAT_EQ(health->currentHealth, 100.0f);
    EXPECT_EQ(damageEvents, 1);
    health->isImmortal = false;
    health->TakeDamage(Hit(100));
    // The body is already dead: this hit is still reported but raises no second death.
    health->TakeDamage(Hit(100));
    health->AddHealth(-10);
    EXPECT_TRUE(health->isDead());
    // One hit while immortal and two after it; AddHealth(-10) adds none.
    EXPECT_EQ(damageEvents, 3);
    EXPECT_EQ(deathEvents, 1);
    health->ResetHealth(); // a new life may die again
    // Death does not need a hit: reaching 0 this way raises it as well.
    health->ChangeHealth(0);
    EXPECT_EQ(deathEvents, 2);
}

TEST_F(HealthControllerBaseTest, KillSelfHitsForTwiceHealthPlusArmourFromTheBodyItself) {
    health->currentHealth = 40.5f; // 40.5 + 10 = 50.5 rounds half to even: 50
    health->currentArmor = 10.0f;
    // KillSelf has to clear this flag, or its own hit would leave health untouched.
    health->isImmortal = true;
    DamageInfo seen;
    // Keeps a copy, so that the hit can still be read after KillSelf has returned.
    health->onReceiveDamage.AddListener([&](const DamageInfo& d) { seen = d; });
    health->KillSelf("Bot");
    EXPECT_TRUE(health->isDead());
    EXPECT_FALSE(health->isImmortal);
    // Rounded first and doubled after: 50 x 2 = 100, while doubling 50.5 first would give 101.
    EXPECT_EQ(seen.value, 100);
    EXPECT_EQ(seen.damageType, "Bot");
    EXPECT_EQ(seen.sender, health->transform());
    EXPECT_EQ(seen.receiver, health->transform());
    EXPECT_EQ(seen.killWeapon, 0);
}

TEST_F(HealthControllerBaseTest, AddAndChangeHealthClampToTheRange) {
    health->AddHealth(50);
    EXPECT_FLOAT_EQ(health->currentHealth, 100.0f);
    health->ChangeHealth(250);
    EXPECT_FLOAT_EQ(health->currentHealth, 100.0f);
    // 100 - 130 would be -30; it stops at 0, and that counts as death.
    health->AddHealth(-130);
    EXPECT_FLOAT_EQ(health->currentHealth, 0.0f);
    EXPECT_TRUE(health->isDead());
}

} // namespace
