/*
 * Checks how MeleeManager opens and closes a strike, using real colliders and simulated frames.
 * Init hands the default attack down to the fist, EnableDamage opens the strike, the frames that
 * follow let overlaps turn into hits, and DisableDamage closes it. The results are read from the
 * health of both bodies, since the fist touches its owner as well as the victim.
 */
#include "platform/kit/combat/MeleeManager.h"

#include <gtest/gtest.h>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/combat/MeleeAttackObject.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A fighter whose fist (a trigger box under it) overlaps a victim's capsule and its own body.
class MeleeManagerTest : public kit_test::KitFixture {
protected:
    Ref<MeleeManager> melee;
    Ref<MeleeAttackObject> fist;
    Ref<HealthControllerBase> self;
    Ref<HealthControllerBase> victim;

    void SetUp() override {
        KitFixture::SetUp();
        self = Character("fighter", {0, 0, 0});
        auto hand = GameObject::Create("fist");
        hand->transform()->SetParent(self->transform(), false);
        // Local to the fighter, whose centre Character has put at y 1, so the fist sits at y 2 and
        // spans 1.7 to 2.3, just below the top of the bodies at 2. Along z it reaches from 0 to
        // 1.2: the fighter's box ends at 0.3 and the victim's begins at 0.9, so it overlaps both.
        hand->transform()->SetLocalPosition({0, 1, 0.6f});
        hand->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 1.2f});
        hand->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        fist = hand->AddComponent<MeleeAttackObject>();
        melee = self->gameObject()->AddComponent<MeleeManager>();
        victim = Character("victim", {0, 0, 1.2f});
    }
    static Ref<HealthControllerBase> Character(const char* name, Vector3 at) {
        auto object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 2, 0.6f});
        // Raised by half the box height of 2, so that the feet stand on the given point.
        object->transform()->SetPosition(at + Vector3(0, 1, 0));
        auto health = object->AddComponent<HealthControllerBase>();
        health->ResetHealth();
        return health;
    }
};

TEST_F(MeleeManagerTest, InitSetsEveryHitBoxFromTheDefaultAttack) {
    melee->Init("Bot", 25, 2.0f);
    EXPECT_EQ(fist->damage.value, 25);
    EXPECT_EQ(fist->damage.damageType, "Bot");
    EXPECT_FLOAT_EQ(fist->attackDistance, 2.0f);
    EXPECT_FLOAT_EQ(melee->attackDistance(), 2.0f);
}

TEST_F(MeleeManagerTest, AStrikeHitsEachCharacterOnceAndNeverItsOwnBody) {
    melee->Init("Bot", 25, 2.0f);
    driver.RunFrames(3);
    EXPECT_FLOAT_EQ(victim->currentHealth, 100.0f); // hit boxes are off between strikes
    melee->EnableDamage();
    // Ten frames of overlap must cost 25 once; a second hit within the same strike would leave 50
    // or less.
    driver.RunFrames(10);
    EXPECT_FLOAT_EQ(victim->currentHealth, 75.0f);
    EXPECT_FLOAT_EQ(self->currentHealth, 100.0f);
    melee->DisableDamage();
    melee->EnableDamage(); // the next strike may hit again
    driver.RunFrames(3);
    EXPECT_FLOAT_EQ(victim->currentHealth, 50.0f);
}

} // namespace
