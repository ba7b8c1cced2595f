/*
 * Checks the numbers AIData derives for computer-controlled fighters from level multipliers and
 * the weapon table. InitData takes the level, its type and a flag and sets the scales and grenade
 * damage; the getters then apply them to health and weapon rows. The multipliers are exact in
 * binary, so products ending in .5 are true ties and show that rounding goes to the even number.
 */
#include "data/ai/AIData.h"

#include <gtest/gtest.h>

#include "data/config/Config.h"
#include "data/config/LevelsDefine.h"

using namespace game;

namespace {

class AIDataTest : public ::testing::Test {
protected:
    // Declared before ai, which is built from it; members are constructed in declaration order.
    Config tables;
    AIData ai{tables};
    LevelsDefine level;

    void SetUp() override {
        level.DamageScale = 1.5f;
        level.HealthScale = 1.25f;
        level.TowerDamageScale = 2.0f;
        level.TowerHealthScale = 3.0f;
        // The rows are added after ai was constructed, so ai has to read this very table and not a
        // copy taken earlier.
        tables.BotWeapons.push_back(Row(1, AIWeaponType::AK47, 11, 21, FPSShooterWeaponType{}));
        // A second AK47 row with other numbers, to prove that the first match wins.
        tables.BotWeapons.push_back(Row(2, AIWeaponType::AK47, 99, 99, FPSShooterWeaponType{}));
        tables.BotWeapons.push_back(Row(3, AIWeaponType::AWP, 40, 80, static_cast<FPSShooterWeaponType>(7)));
    }
    static BotWeaponsDefine Row(int32_t id, AIWeaponType type, int32_t damage, int32_t pvpDamage,
                                FPSShooterWeaponType gun) {
        BotWeaponsDefine row;
        row.ID = id;
        row.Type = type;
        row.Damage = damage;
        row.PVPDamage = pvpDamage;
        row.ClipSize = 30;
        row.PlayerWeaponMap = gun;
        return row;
    }
};

TEST_F(AIDataTest, GrenadeDamageRoundsHalvesToEvenAndTheTowerUsesOnlyItsPair) {
    ai.InitData(level, LevelType::Mission, false);
    EXPECT_EQ(ai.AIGrenadeDamage, 22); // 22.5
    EXPECT_EQ(ai.AIGrenadePVPDamage, 150);
    EXPECT_EQ(ai.GetAIGrenadeDamage(), 22);
    EXPECT_EQ(ai.GetBaseHealth(), 275);
    // The tower replaces the level's pair and does not multiply with it: damage is 2, not 1.5 * 2
    // = 3, so the grenade goes from 22.5 to 30.
    ai.InitData(level, LevelType::Skyscraper, false);
    EXPECT_FLOAT_EQ(ai.damageScale, 2.0f);
    EXPECT_FLOAT_EQ(ai.healthScale, 3.0f);
    EXPECT_EQ(ai.AIGrenadeDamage, 30);
}

TEST_F(AIDataTest, HealthNumbersFollowTheModeAndTheModel) {
    // With the flag set, grenade damage is the fixed PVP figure, whatever the scale.
    ai.InitData(level, LevelType::PVPTeam, true);
    EXPECT_EQ(ai.GetBaseHealth(), 110); // whatever the level's multiplier
    EXPECT_EQ(ai.GetAIGrenadeDamage(), 150);
    // Unlike base health, these values keep the level's 1.25 even in this mode: 350 * 1.25 =
    // 437.5, which rounds to the even 438.
    const std::pair<AIModelType, int32_t> rows[] = {{AIModelType::Zombie1, 500},
                                                    {AIModelType::Zombie2, 625},
                                                    {AIModelType::Zombie3, 438}, // 437.5
                                                    {AIModelType::Terrorist, 125}};
    for (const auto& [model, health] : rows) {
        EXPECT_EQ(ai.GetZombieHealth(model), health) << EnumName(model);
    }
    EXPECT_EQ(AIData::GetZombieDamage(), 9999);
    // 0.25 * 250 is 62.5 and goes down to the even 62.
    EXPECT_EQ(AIData::GetMeleeDamage(0.25f, 250.0f), 62); // 62.5
    EXPECT_FLOAT_EQ(AIData::GetDamageScale(true), 1.0f);
    EXPECT_FLOAT_EQ(AIData::GetDamageScale(false), 0.0f);
}

TEST_F(AIDataTest, AWeaponRowIsTheFirstOfItsTypeScaledAsACopy) {
    ai.InitData(level, LevelType::Mission, false);
    auto ak = ai.GetWeaponData(AIWeaponType::AK47);
    ASSERT_TRUE(ak.has_value());
    EXPECT_EQ(ak->ID, 1);
    // 11 * 1.5 = 16.5 goes down to 16, while 21 * 1.5 = 31.5 goes up to 32.
    EXPECT_EQ(ak->Damage, 16);    // 16.5 rounds to even
    EXPECT_EQ(ak->PVPDamage, 32); // 31.5 rounds to even
    EXPECT_EQ(ak->ClipSize, 30);
    EXPECT_EQ(tables.BotWeapons[0].Damage, 11); // the table keeps its own
    // A type without a row gives an empty optional, so callers have to test it before use.
    EXPECT_FALSE(ai.GetWeaponData(AIWeaponType::M4A1).has_value());
}

TEST_F(AIDataTest, WeaponMappingTakesTheFirstMatchAndFallsBackToNone) {
    EXPECT_EQ(ai.MappingAIWeapon(static_cast<FPSShooterWeaponType>(7)), AIWeaponType::AWP);
    EXPECT_EQ(ai.MappingAIWeapon(static_cast<FPSShooterWeaponType>(99)), AIWeaponType::None);
    EXPECT_EQ(ai.MappingPlayerWeapon(AIWeaponType::AWP), static_cast<FPSShooterWeaponType>(7));
    // The table has no UMP row, and the fallback is the enumeration's zero value.
    EXPECT_EQ(static_cast<int32_t>(ai.MappingPlayerWeapon(AIWeaponType::UMP)), 0);
}

} // namespace
