/*
 * Checks an AI gun in two ways: the first two tests work on plain numbers, the rest fire whole
 * shots from the gun that the shared fixture sets up. In those, the gun raises onProjectileCreated
 * for the bullets it makes, and a listener stores them in `created`, where the tests read what a
 * bullet was given. The battle mode is global state that changes the damage, so a test that sets
 * it must leave it plain again, by hand or through the fixture's TearDown.
 */
#include "actors/aiweapons/AIShooterWeapon.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/framework/pool/PoolManager.h"
#include "data/config/BotWeaponsDefine.h"
#include "data/level/AISingleTData.h"
#include "platform/engine/math/Random.h"
#include "tests/actors/aiweapons/AIWeaponFixture.h"

using namespace game;
using engine::Ref;
using engine::Vector3;

namespace {

BotWeaponsDefine Row() {
    BotWeaponsDefine row;
    row.Damage = 10;
    row.PVPDamage = 17;
    row.Proficiency = 40;
    row.PVPProficiency = 25;
    row.HeadshotRate = 12;
    row.ClipSize = 24;
    row.DecalFrequency = 2;
    return row;
}

TEST(AIShooterWeaponRulesTest, UpdateDataTakesTheRowsNumbersScaledByTheEntryAndTheArenaValuesInArenas) {
    struct Case {
        const char* name;
        bool arena;
        float damageScale;
        float proficiencyScale;
        float headshotRateScale;
        int32_t damage;
        int32_t shotFailRate;
        int32_t headshotRate;
    };
    // Results round to the nearest whole number with halves going to the even side: 10 x 1.25 =
    // 12.5 gives 12, 40 x 0.5125 = 20.5 gives 20, 12 x 0.625 = 7.5 gives 8. In the arena the row's
    // 17 stands as it is despite the scale of 3, while the proficiency of 25 is still doubled to
    // 50.
    const std::vector<Case> cases{
        {"campaign, plain", false, 1.0f, 1.0f, 1.0f, 10, 40, 12},
        {"campaign, halves to even", false, 1.25f, 0.5125f, 0.625f, 12, 20, 8}, // 12.5, 20.5, 7.5
        {"arena ignores the model's damage scale", true, 3.0f, 2.0f, 1.0f, 17, 50, 12},
    };
    for (const Case& c : cases) {
        BattleData::Mode = ModeData{};
        BattleData::Mode.IsPVPMode = c.arena;
        AIShooterWeapon gun;
        gun.damageScale = c.damageScale;
        // Starts away from 0 so that the 0 expected below shows that UpdateData restarts the
        // count.
        gun.decalCreateCount = 5;
        AISingleTData entry;
        entry.mouldData.proficiencyScale = c.proficiencyScale;
        entry.mouldData.headshotRateScale = c.headshotRateScale;
        gun.UpdateData("Hawk", entry, Row(), 0x600);
        EXPECT_EQ(gun.minDamage, c.damage) << c.name;
        EXPECT_EQ(gun.maxDamage, c.damage) << c.name;
        EXPECT_EQ(gun.shotFailRate, c.shotFailRate) << c.name;
        EXPECT_EQ(gun.headshotRate, c.headshotRate) << c.name;
        EXPECT_EQ(gun.damageType, "Hawk") << c.name;
        EXPECT_EQ(gun.damageLayers, 0x600) << c.name;
        EXPECT_EQ(gun.clipSize, 24) << c.name;
        EXPECT_EQ(gun.createDecalFrequency, 2) << c.name;
        EXPECT_EQ(gun.decalCreateCount, 0) << c.name;
    }
    // No fixture cleans up after this test, so the global mode is put back here for the tests that
    // follow.
    BattleData::Mode = ModeData{};
}

TEST(AIShooterWeaponRulesTest, MissAndHeadShotRollsOnADrawOfZeroToOneHundred) {
    struct Case {
        const char* name;
        int32_t roll;
        int32_t rate;
        AIWeaponType type;
        bool exact;
        bool headshot;
    };
    // Apart from the shotgun, a shot is exact when the draw is at or above the rate; it is a head
    // shot when the draw is at or below its rate, so a draw of 10 at rate 10 is both. As 0 and 100
    // are both possible draws, never heading takes a rate of -1 and missing every time takes 101.
    const std::vector<Case> cases{
        {"rate 0: every shot exact", 0, 0, AIWeaponType::AK47, true, true},
        {"rate 0: a head shot only on 0", 1, 0, AIWeaponType::AK47, true, false},
        {"the shotgun always spreads", 100, 0, AIWeaponType::S1897, false, false},
        {"a draw at the rate is exact and a head shot", 10, 10, AIWeaponType::M4A1, true, true},
        {"a draw below the rate misses", 9, 10, AIWeaponType::M4A1, false, true},
        {"above 100 every shot misses", 100, 101, AIWeaponType::AWP, false, true},
        {"a negative rate never heads", 0, -1, AIWeaponType::AWP, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AIShooterWeapon::IsExactShot(c.roll, c.rate, c.type), c.exact) << c.name;
        EXPECT_EQ(AIShooterWeapon::IsHeadshot(c.roll, c.rate), c.headshot) << c.name;
    }
}

class AIShooterWeaponTest : public actors_test::AIWeaponFixture {
protected:
    std::vector<Ref<kit::ProjectileBase>> created;

    void SetUp() override {
        AIWeaponFixture::SetUp();
        gun->onProjectileCreated.AddListener(
            [this](const Ref<kit::ProjectileBase>& bullet) { created.push_back(bullet); });
    }
    std::vector<bool> DecalTurns(int32_t shots) {
        std::vector<bool> turns;
        for (int32_t i = 0; i < shots; ++i) {
            Fire();
            turns.push_back(static_cast<AIShooterBullet&>(*created.back()).CanDecalFrequency);
        }
        return turns;
    }
};

TEST_F(AIShooterWeaponTest, DecalsFallOnEveryNPlusOnethBullet) {
    // A frequency of n leaves n bullets bare before each decal, here one.
    gun->createDecalFrequency = 1;
    EXPECT_EQ(DecalTurns(4), (std::vector<bool>{false, true, false, true}));
    gun->createDecalFrequency = 0;
    EXPECT_EQ(DecalTurns(2), (std::vector<bool>{true, true}));
}

TEST_F(AIShooterWeaponTest, EachProjectileOfAShotIsAPooledBulletArmedWithTheShotsRecord) {
    gun->projectilesPerShot = 3;
    gun->damageType = "Hawk";
    gun->killType = KillWeaponType::Remington_870;
    gun->armorCoefficient = 0.4f;
    gun->ignoreTags.Add("CompanionAI");
    Fire();
    ASSERT_EQ(created.size(), 3u);
    for (const auto& shot : created) {
        const auto& bullet = static_cast<const AIShooterBullet&>(*shot);
        EXPECT_TRUE(bullet.isActive);
        EXPECT_TRUE(PoolManager::IsSpawned(bullet.gameObject()));
        EXPECT_EQ(bullet.shooter, soldier->transform());
        EXPECT_TRUE(bullet.ignoreTags.Contains("CompanionAI"));
        EXPECT_EQ(bullet.damage.damageType, "Hawk");
        EXPECT_EQ(bullet.damage.killWeapon, static_cast<int32_t>(KillWeaponType::Remington_870));
        EXPECT_EQ(bullet.damage.reaction_id, 1);
        EXPECT_FLOAT_EQ(bullet.damage.armorCoefficient, 0.4f);
        EXPECT_EQ(bullet.damage.attacker, kit::Attacker::Body(soldier->gameObject()->GetInstanceID(),
                                                              static_cast<int32_t>(FactionType::VB)));
        EXPECT_EQ(bullet.maxDamage, 20);
    }
    EXPECT_EQ(gun->bulletObject, created.back()->gameObject());
}

TEST_F(AIShooterWeaponTest, TheBattlesDamageScaleIsTruncatedOntoTheBullet) {
    // the zombie mode's bonus with seven humans alive: 1 + 0.2
    BattleData::Mode.IsPVPZombieMode = true;
    BattleData::Settlement.ZombieModePersonCount = 7;
    // Equal bounds fix the base damage. 13 x 1.2 = 15.6 must be cut to 15, where rounding would
    // give 16.
    gun->minDamage = gun->maxDamage = 13;
    Fire();
    EXPECT_EQ(created.back()->maxDamage, 15); // 15.6
    // A rate of 100 covers every draw. The head-shot bonus is added to the scale: 13 x 2.2 = 28.6,
    // whereas multiplying 2 by 1.2 would lead to 31.2.
    gun->headshotRate = 100;                  // 1 + 1 + 0.2
    Fire();
    EXPECT_EQ(created.back()->maxDamage, 28); // 28.6
    EXPECT_TRUE(created.back()->damage.isHeadshot());
}

TEST_F(AIShooterWeaponTest, AMissSpreadsAtMostTheDispersionSidewaysAtTheDropOffEnd) {
    gun->shotFailRate = 101;
    gun->dispersion = 2.0f;
    gun->dropOffEnd = 20.0f;
    for (int32_t i = 0; i < 50; ++i) {
        const Vector3 dir = gun->CheckShotDir({0, 0, 5});
        // Stretches the direction until its z is 20, so x and y give the sideways error in metres
        // at that distance.
        const Vector3 atEnd = dir * (20.0f / dir.z); // where it crosses the plane 20 m ahead
        EXPECT_LE(Vector3(atEnd.x, atEnd.y, 0).magnitude(), 2.0f + 1e-4f);
    }
    gun->shotFailRate = 0;
    EXPECT_EQ(gun->CheckShotDir({0, 0, 5}), Vector3(0, 0, 5));
}

TEST_F(AIShooterWeaponTest, RollsComeFromTheEnginesRandomStreamInShotOrder) {
    engine::Random::InitState(77);
    // Seeded like the engine's stream, this one replays by hand the draws the shot should make.
    engine::RandomStream script(77);
    gun->shotFailRate = 50;
    gun->headshotRate = 50;
    const bool exact = AIShooterWeapon::IsExactShot(script.Range(0, 101), 50, AIWeaponType::AK47);
    if (!exact) { // the spread draws, then the head-shot roll
        // Both results are dropped: the calls are there to move the stream on as far as the spread
        // does.
        script.insideUnitSphere();
        script.Range(0.0f, gun->dispersion);
    }
    const bool head = AIShooterWeapon::IsHeadshot(script.Range(0, 101), 50);
    Fire();
    EXPECT_EQ(created.back()->damage.isHeadshot(), head);
    // Equal states show that the shot made the same draws, which the head-shot flag alone could
    // miss.
    EXPECT_EQ(engine::Random::state(), script.state());
}

} // namespace
