/*
 * Follows a hit from ApplyDamage through BodyPartDamageReceiver to the health component and checks
 * what arrives there. The receiver replaces the reaction if it overrides it, asks DamageRules for
 * a scale, rounds the scaled value and passes on a copy. SetUp listens at two points: the scale
 * rule notes the reaction it was shown, and the health listener stores the hit that got through. A
 * refused hit therefore leaves taken empty.
 */
#include "platform/kit/damage/BodyPartDamageReceiver.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/kit/damage/ApplyDamage.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::GameObject;
using engine::Ref;

namespace {

// A body of a root (health, ragdoll switch, receiver without override) and a head limb on layer
// 15 whose receiver overrides the reaction with 3. Health hits are journaled.
class BodyPartDamageReceiverTest : public kit_test::KitFixture {
protected:
    Ref<HealthControllerBase> health;
    Ref<GameObject> root;
    Ref<GameObject> head;
    std::vector<DamageInfo> taken;
    // Read when a hit arrives, not when the rule is installed, so a test may change it at any
    // point.
    float scale = 1.0f;
    // One entry per question to the rule, which also shows how often it was asked.
    std::vector<int32_t> scaledReactions;

    void SetUp() override {
        KitFixture::SetUp();
        root = GameObject::Create("body");
        health = root->AddComponent<HealthControllerBase>();
        // High enough that the hits of one test do not kill: a dead body ignores part hits, and
        // later rows would record nothing.
        health->maxHealth = 1000.0f;
        health->ResetHealth();
        // Needed for part hits to count at all; a body without it ignores them.
        root->AddComponent<RagdollSwitch>();
        root->AddComponent<BodyPartDamageReceiver>();
        head = GameObject::Create("head");
        head->SetLayer(15);
        // The head has no health of its own, so its hits reach the root's component through this
        // link.
        head->transform()->SetParent(root->transform());
        auto part = head->AddComponent<BodyPartDamageReceiver>();
        part->overrideReactionID = true;
        part->reactionID = 3;
        part->damageMultiplier = 4.0f; // authored, not applied
        health->onReceiveDamage.AddListener([this](const DamageInfo& d) { taken.push_back(d); });
        // The rule is set for the whole of DamageRules and holds a pointer to this fixture, so it
        // must not be called after the test is gone.
        DamageRules::SetScaleRule([this](const DamageInfo& hit) {
            scaledReactions.push_back(hit.reaction_id);
            return scale;
        });
    }
    static DamageInfo Hit(int32_t value) {
        DamageInfo hit;
        hit.value = value;
        // Differs from the head's 3, so a check can tell a kept reaction from an overridden one.
        hit.reaction_id = 1;
        return hit;
    }
};

TEST_F(BodyPartDamageReceiverTest, APartScalesACopyAndRoundsHalvesToEven) {
    struct Row {
        int32_t value;
        float scale;
        int32_t expected;
    };
    // The products are 2.5, 3.5, 4.5, 0.5 and 20. Halves go to the even neighbour, giving 2, 4, 4
    // and 0, where rounding up would give 3, 4, 5 and 1. A hit may thus arrive with a value of 0,
    // and it is still reported.
    const Row rows[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {3, 1.5f, 4}, {1, 0.5f, 0}, {10, 2.0f, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " x " << row.scale);
        // The listener appends, so without this taken[0] would remain the first row's hit.
        taken.clear();
        scale = row.scale;
        ASSERT_TRUE(ApplyDamage(head, Hit(row.value)));
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].value, row.expected);
    }
}

TEST_F(BodyPartDamageReceiverTest, TheHeadOverridesTheReactionBeforeTheScaleIsAsked) {
    scale = 2.0f;
    ApplyDamage(head, Hit(10));
    ASSERT_EQ(scaledReactions.size(), 1u);
    EXPECT_EQ(scaledReactions[0], 3);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(taken[0].isHeadshot());
    EXPECT_EQ(taken[0].value, 20); // the part's own multiplier of 4 is not applied
}

TEST_F(BodyPartDamageReceiverTest, ABulletOnTheRootCapsuleIsScaledLikeALimbHitAndKeepsItsReaction) {
    scale = 1.5f;
    ApplyDamage(root, Hit(10));
    ASSERT_EQ(taken.size(), 1u);
    // The root's receiver scales too, 10 x 1.5 = 15, but has no override, so the reaction stays 1.
    EXPECT_EQ(taken[0].value, 15);
    EXPECT_EQ(taken[0].reaction_id, 1);
    // A bare health component (a barrel) takes the raw value.
    auto barrel = GameObject::Create("barrel")->AddComponent<HealthControllerBase>();
    // No receiver sits on it, so the scale of 1.5 plays no part: 100 - 10 = 90, where a scaled hit
    // would leave 85.
    barrel->ResetHealth();
    ApplyDamage(barrel->gameObject(), Hit(10));
    EXPECT_FLOAT_EQ(barrel->currentHealth, 90.0f);
}

TEST_F(BodyPartDamageReceiverTest, TheAttackerIdentitySurvivesTheScaledCopy) {
    scale = 0.5f;
    DamageInfo hit = Hit(40);
    hit.attacker = Attacker::Body(42, 1);
    hit.damageType = "Player"; // a shown name says nothing about who dealt it
    ApplyDamage(head, hit);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].attacker, Attacker::Body(42, 1));
    EXPECT_FALSE(taken[0].attacker.isPlayer());
    EXPECT_EQ(taken[0].damageType, "Player");
}

TEST_F(BodyPartDamageReceiverTest, ADeadBodyOrOneWithoutARagdollSwitchIgnoresPartHits) {
    // Sets health directly and raises no damage event, so taken is still empty when the hit is
    // tried.
    health->ChangeHealth(0);
    ApplyDamage(head, Hit(10));
    EXPECT_TRUE(taken.empty());
    auto loose = GameObject::Create("loose");
    loose->AddComponent<HealthControllerBase>()->ResetHealth();
    auto part = loose->AddComponent<BodyPartDamageReceiver>();
    // Called on the receiver itself: the object has health and a receiver, and the ragdoll switch
    // is the one thing it lacks.
    part->TakeDamage(Hit(10));
    EXPECT_FLOAT_EQ(loose->GetComponent<HealthControllerBase>()->currentHealth, 100.0f);
}

TEST_F(BodyPartDamageReceiverTest, AMeleeStrikeTakesThePartsPathToo) {
    scale = 2.0f;
    ApplyMeleeDamage(head, Hit(7), root);
    ASSERT_EQ(taken.size(), 1u);
    // 7 x 2 = 14, and the head's 3 replaces the 1 set by Hit, just as for a bullet.
    EXPECT_EQ(taken[0].value, 14);
    EXPECT_EQ(taken[0].reaction_id, 3);
}

} // namespace
