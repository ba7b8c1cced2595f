/*
 * Checks the melee weapon together with its hit box: the damage an attack draws, whom the box
 * strikes, when an attack is allowed and how upgrades change its timing. Attack puts a damage
 * value into the hit box, and the box deals it only while the damage window is open. Some tests
 * open that window by hand through Swing, while one lets the animation events do it. Time moves
 * only when the driver runs, so repeated calls without it all fall in one frame.
 */
#include "weapons/melee/FPSMeleeWeapon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "data/config/ConstData.h"
#include "platform/engine/core/Time.h"
#include "tests/weapons/melee/MeleeFixture.h"

namespace game {
namespace {

// A dagger (weapon and arm controllers as shipped, no definition: the authored defaults) whose
// hit box is a 1 m trigger cube at the origin on a kinematic body, hitting "Enemy" on layer 15.
class FPSMeleeWeaponTest : public melee_test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto object = engine::GameObject::Create("Dagger");
        weapon = object->AddComponent<FPSMeleeWeapon>();
        weapon->weaponAnimator = Machine(object, "Animators/Weapons/Dagger");
        auto box = engine::GameObject::Create("HitBox");
        box->transform()->SetParent(object->transform(), false);
        box->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        // The box is moved by its transform and not by forces; the kinematic body lets the trigger
        // report contacts without gravity pulling it away from the origin.
        box->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        weapon->hitBox = box->AddComponent<FPSMeleeHitBox>();
        weapon->UpdateData(FPSMeleeWeaponType::Dagger, "Player");
        // The mask has bit 15 set, matching targets placed on layer number 15. The second list
        // holds the tags to hit, the third those to ignore.
        weapon->SetLayerAndTags(1 << 15, {"Enemy"}, {"Friend"});
        auto arms = engine::GameObject::Create("Arms");
        weapon->UpdateAnimator(Machine(arms, "Animators/Arms/Dagger"));
        driver.RunFrames(1);
    }
    // Swings the damage window over whatever the box touches.
    void Swing() {
        // Three frames give the physics step time to report contacts while the window is open. The
        // last frame runs with it closed. The damage dealt is whatever the latest Attack stored.
        weapon->EnabledDamage();
        driver.RunFrames(3);
        weapon->DisabledDamage();
        driver.RunFrames(1);
    }

    engine::Ref<FPSMeleeWeapon> weapon;
};

TEST_F(FPSMeleeWeaponTest, ANormalAttackStaysBelowTheMaximumAndAHeavyOneMultipliesIt) {
    struct Range {
        // The starting values lie outside anything a draw can give, so the first draw replaces
        // both.
        int32_t low = 1000, high = -1000;
    };
    auto draw = [this](Range& range) {
        // If the ten values from 18 to 27 are equally likely, 400 draws practically never miss
        // either end, so the exact bounds can be expected. Attack is called without waiting for
        // CanAttack.
        for (int i = 0; i < 400; ++i) {
            weapon->Attack();
            range.low = std::min(range.low, weapon->hitBox->damage.value);
            range.high = std::max(range.high, weapon->hitBox->damage.value);
        }
    };
    Range normal, heavy;
    draw(normal);
    // The switch to the heavy attack stays on, so one call covers all 400 draws that follow.
    weapon->DoAction();
    draw(heavy);
    EXPECT_EQ(normal.low, 18);
    EXPECT_EQ(normal.high, 27);
    // Both ends are three times the normal ones: 18 * 3 = 54 and 27 * 3 = 81. The factor applies
    // to the drawn value.
    EXPECT_EQ(heavy.low, 54);
    EXPECT_EQ(heavy.high, 81);
    EXPECT_EQ(weapon->hitBox->damage.attacker, kit::Attacker::Player());
    EXPECT_EQ(weapon->hitBox->damage.damageType, "Player");
}

TEST_F(FPSMeleeWeaponTest, OneSwingOverTwoTargetsDamagesOnlyTheFirstAndTheBoxHitsAgainAfterTwoHundredMs) {
    // Both targets are 1 m wide and overlap the box at once: one spans -0.3 to 0.7 on x, the other
    // -0.7 to 0.3.
    auto a = Target("Enemy", 15, {0.2f, 0.0f, 0.0f});
    auto b = Target("Enemy", 15, {-0.2f, 0.0f, 0.0f});
    weapon->Attack();
    const int32_t value = weapon->hitBox->damage.value;
    Swing();
    // The losses are summed because which target the box meets first is not fixed; only the total
    // is.
    const float lost = (100.0f - a->currentHealth) + (100.0f - b->currentHealth);
    EXPECT_FLOAT_EQ(lost, static_cast<float>(value)) << "one of the two, once";

    // Waiting 0.25 s outlasts the 0.2 s pause of the box. No new Attack is made, so the second
    // strike deals the same value, and even 2 * 27 stays below the 100 health.
    driver.RunSeconds(0.25);
    Swing();
    EXPECT_FLOAT_EQ((100.0f - a->currentHealth) + (100.0f - b->currentHealth), 2.0f * value);
}

TEST_F(FPSMeleeWeaponTest, TheBoxStrikesOnlyAllowedTagsOnAllowedLayers) {
    struct Row {
        const char* name;
        const char* tag;
        int32_t layer;
        bool struck;
    } rows[] = {
        {"an enemy limb", "Enemy", 15, true},
        {"a tag it does not hit", "Crate", 15, false},
        {"an enemy on another layer", "Enemy", 9, false},
        {"a tag both hit and ignored", "Friend", 15, false},
    };
    // Friend stands in both lists here, which shows that ignoring wins over hitting.
    weapon->SetLayerAndTags(1 << 15, {"Enemy", "Friend"}, {"Friend"});
    for (const Row& row : rows) {
        EXPECT_EQ(weapon->hitBox->Admits(row.tag, row.layer), row.struck) << row.name;
    }
    // The rule was asked directly above; this target runs it through real contacts, standing right
    // inside the box.
    auto ignored = Target("Friend", 15, {0.0f, 0.0f, 0.0f});
    weapon->Attack();
    Swing();
    EXPECT_FLOAT_EQ(ignored->currentHealth, 100.0f);
}

TEST_F(FPSMeleeWeaponTest, AnAttackWaitsForItsTimeAndForTheAimState) {
    driver.RunSeconds(0.6); // the draw ends in "Aim"
    ASSERT_TRUE(weapon->CanAttack());
    weapon->Attack();
    driver.RunFrames(2);
    EXPECT_FALSE(weapon->CanAttack()) << "swinging";
    driver.RunSeconds(0.7);
    EXPECT_TRUE(weapon->CanAttack()) << "attack time over and back in Aim";
    // Set by hand, so the refusal can only come from this flag: the line before has just shown the
    // weapon ready.
    weapon->isDoAction = true;
    EXPECT_FALSE(weapon->CanAttack()) << "busy with an action";
}

TEST_F(FPSMeleeWeaponTest, TheAttackSpeedUpgradeShortensTheAttackAndSpeedsItsClip) {
    weapon->attackTime = 0.4f;
    weapon->UpdateParam();
    const float before = weapon->weaponAnimator->GetFloat(ConstData::MeleeAttackSpeed);
    // A speed gain of 0.25 divides the time: 0.4 / 1.25 = 0.32. The clip must then play 1.25 times
    // as fast to fit, in the weapon and the arms alike. UpdateParam has to follow, as it hands the
    // new speed to the animators.
    weapon->UpdateAttackSpeed(0.25f);
    weapon->UpdateParam();
    EXPECT_FLOAT_EQ(weapon->attackTime, 0.32f);
    EXPECT_FLOAT_EQ(weapon->weaponAnimator->GetFloat(ConstData::MeleeAttackSpeed), before * 1.25f);
    EXPECT_FLOAT_EQ(weapon->armAnimator->GetFloat(ConstData::MeleeAttackSpeed), before * 1.25f);
    weapon->attackDistance = 1.0f;
    weapon->UpdateAttackDistance(0.5f);
    EXPECT_FLOAT_EQ(weapon->attackDistance, 1.5f);
}

TEST_F(FPSMeleeWeaponTest, AnAnimationSpeedIsZeroWhenTheClipOrTheTimeIsMissing) {
    struct Row {
        // The scale is clip length over wanted time: a 1 s clip in 0.5 s plays at 2. A zero on
        // either side gives 0, which also avoids dividing by zero.
        float clip, time, speed;
    } rows[] = {{1.0f, 0.5f, 2.0f}, {0.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    for (const Row& row : rows) {
        EXPECT_EQ(FPSMeleeWeapon::GetAnimationSpeedScale(row.clip, row.time), row.speed)
            << row.clip << " over " << row.time;
    }
    weapon->readyTime = 0.0f; // an unauthored time reaches the state machine as 0, not as infinity
    weapon->UpdateParam();
    EXPECT_EQ(weapon->weaponAnimator->GetFloat(ConstData::MeleeReadySpeed), 0.0f);
}

TEST_F(FPSMeleeWeaponTest, TheSpecialButtonTogglesTheHeavyAttackAndReportsTheIcon) {
    std::vector<FPSWeaponSpecialType> reported;
    weapon->onActionEnd = [&](FPSWeaponSpecialType type) { reported.push_back(type); };
    // The first press selects attack 1 and reports the special icon; the second returns to 0 and
    // reports the normal one.
    weapon->DoAction();
    EXPECT_EQ(weapon->attackId, 1);
    weapon->DoAction();
    EXPECT_EQ(weapon->attackId, 0);
    EXPECT_EQ(reported, (std::vector{FPSWeaponSpecialType::MeleeWeaponSpecial,
                                     FPSWeaponSpecialType::MeleeWeaponNormal}));
}

TEST_F(FPSMeleeWeaponTest, TheSwingAnimationOpensAndClosesTheDamageWindow) {
    // Needed here because the window is opened by events in the swing clip; the tests above open
    // it through Swing instead.
    FPSMeleeWeapon::RegisterAnimationEvents();
    auto target = Target("Enemy", 15, {0.0f, 0.0f, 0.0f});
    driver.RunSeconds(0.6);
    weapon->Attack();
    driver.RunSeconds(1.0);
    EXPECT_LT(target->currentHealth, 100.0f) << "struck inside the window";
    EXPECT_FALSE(weapon->hitBox->IsBoxEnabled()) << "closed at the end";
}

// The manager's callbacks may hold what holds the weapon; here they hold the weapon itself.
TEST_F(FPSMeleeWeaponTest, ADestroyedWeaponWhoseCallbacksHoldItIsFreed) {
    // Each callback owns a reference to the weapon that owns the callback. Unless destruction
    // clears all four, the count never reaches zero and the weak pointer below stays alive.
    weapon->onAttack = [held = weapon] { held->attackId = 0; };
    weapon->onAttackBegin = [held = weapon] { held->attackId = 0; };
    weapon->onAttackEnd = [held = weapon] { held->attackId = 0; };
    weapon->onActionEnd = [held = weapon](FPSWeaponSpecialType) { held->attackId = 0; };
    const std::weak_ptr<engine::Object> watch = weapon.shared();
    engine::Object::DestroyImmediate(weapon->gameObject());
    weapon.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace game
