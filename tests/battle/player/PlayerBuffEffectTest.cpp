/*
 * Checks that a buff chosen on a tower floor takes effect on the living player at once, with no
 * frame run between the choice and the check. A choice is written to the battle data and then
 * announced by a global event; the tests read the outcome from the player's health, walking speed
 * and weapons. They also cover the two limits of a buff: an inactive battle ignores it, and
 * settlement takes a lent gun away.
 */
#include "tests/battle/BattleFixture.h"

#include "data/enums/BattleBuffType.h"
#include "platform/engine/math/Mathf.h"
#include "weapons/FPSWeaponManager.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

// A tower floor whose buff choice is open: the living player takes what is chosen at once.
class PlayerBuffEffectTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle(LevelType::Skyscraper, 1);
        // A failed ASSERT in SetUp keeps the test body from running, so no buff is chosen on a
        // floor that has not opened its choice.
        ASSERT_EQ(screens.Count("BattleBuffUI"), 1);
    }
    // The buff is stored before the event goes out, because the event carries no data: listeners
    // have to find the new buff in the battle data.
    static void Choose(BattleBuffType buff) {
        BattleData::Player.AddBuff(static_cast<int32_t>(buff));
        vp_GlobalEvent<>::Send("MODE_UpdateBuff");
    }
    static FPSPlayerControl& Control() { return *FPSPlayerControl::Instance(); }
    static FPSWeaponStateRules Rules() {
        return FPSWeaponStateRules(Saved(), *GlobalData::tableData, *GlobalData::assets->weaponData);
    }
};

TEST_F(PlayerBuffEffectTest, AHealthBuffRaisesTheMaximumAndHealsTheLivingPlayerToIt) {
    kit::HealthControllerBase& health = *Control().playerHealthMgr;
    const float before = health.maxHealth;
    // The damage comes first so that healing shows. From 100 the player drops to 60, and with a
    // scale of 0.1 must end at 110, both maximum and current.
    health.ChangeHealth(-40);
    Choose(BattleBuffType::BaseHealthBuff1); // +10 %
    EXPECT_EQ(health.maxHealth, static_cast<float>(engine::Mathf::RoundToInt(
                                    100.0f * (1.0f + BattleData::Player.PlayerHealthScale))));
    EXPECT_GT(health.maxHealth, before);
    EXPECT_EQ(health.currentHealth, health.maxHealth);
}

TEST_F(PlayerBuffEffectTest, ASpeedBuffSpeedsTheWalkAtOnce) {
    const float before = Control().playerMgr->walkSpeed;
    Choose(BattleBuffType::MoveSpeedBuff3); // +15 %
    // The bound of 1.1 lies below the expected 1.15, so the test asks for a clear gain without
    // fixing the exact formula.
    EXPECT_GT(Control().playerMgr->walkSpeed, before * 1.1f);
}

TEST_F(PlayerBuffEffectTest, ABanOnTheHeldSlotSwitchesWeaponAndALentGunJoinsTheLoadout) {
    FPSWeaponManager& weapons = *Control().playerWeaponMgr;
    ASSERT_EQ(weapons.CurrentWeapon()->equipType, FPSWeaponEquipState::Equip2MainSlot);
    Choose(BattleBuffType::BanRifileDebuff);
    EXPECT_NE(weapons.CurrentWeapon()->equipType, FPSWeaponEquipState::Equip2MainSlot);

    // Read before the gun is lent, as the value the slot must return to after settlement.
    const FPSShooterWeaponType own = Rules().GetDefaultEquipShotWeapon(FPSWeaponEquipState::Equip2MainSlot);
    Choose(BattleBuffType::GetWeaponBuff1); // lends the M249
    const auto& loadout = BattleData::Player.ShooterWeapon;
    EXPECT_NE(std::find(loadout.begin(), loadout.end(), FPSShooterWeaponType::M249), loadout.end());
    const bool carried = std::any_of(weapons.weapons.begin(), weapons.weapons.end(),
                                     [](const auto& w) { return w.weaponName == "M249"; });
    EXPECT_TRUE(carried) << "the weapon manager rebuilt the loadout";

    BattleData::SettlementData(LogLevelResult::failure, 0, false);
    EXPECT_EQ(Rules().GetDefaultEquipShotWeapon(FPSWeaponEquipState::Equip2MainSlot), own)
        << "the slot holds the player's own gun again";
}

TEST_F(PlayerBuffEffectTest, APausedOrEndedBattleDoesNotHearTheBuffs) {
    FPSBattleControl::Instance()->SetBattleActive(false);
    kit::HealthControllerBase& health = *Control().playerHealthMgr;
    const float before = health.maxHealth;
    // The choice is still stored in the battle data; what must not happen is the player's health
    // reacting to the event.
    Choose(BattleBuffType::BaseHealthBuff3);
    EXPECT_EQ(health.maxHealth, before);
}

} // namespace
} // namespace game::testing_battle
