/*
 * Checks the rules that decide what a refill gives, which slot replaces a dry weapon, and what a
 * silencer changes. The functions are given plain values and answer with a plan, a slot or new
 * numbers, so the tests need no weapon objects or manager.
 */
#include "weapons/manager/WeaponAmmoRules.h"

#include <gtest/gtest.h>

#include "weapons/firearm/SilencerNumbers.h"

namespace game {
namespace {

using Slot = FPSWeaponEquipState;

TEST(WeaponAmmoRulesTest, ARefillIsOneClipPerCartridgeAndRocketsOnlyWhenTheLauncherIsDry) {
    struct Case {
        const char* name;
        bool rpg;
        FirearmAmmo ammo;
        int32_t cartridges;
        int32_t rounds;
        bool spend;
    };
    // A cartridge weapon gets one clip of 30 per refill, even with 2 cartridges at hand. The
    // launcher ignores cartridges: with clip and reserve both at 0 it gets the 3 passed below and
    // spends nothing.
    const Case cases[] = {
        {"a cartridge becomes a clip", false, {0, 30, 0, 0}, 2, 30, true},
        {"no cartridge, no rounds", false, {0, 30, 0, 0}, 0, 0, false},
        {"a dry launcher gets the reward count", true, {0, 1, 0, 0}, 0, 3, false},
        {"a launcher with a rocket in the clip gets nothing", true, {1, 1, 0, 0}, 0, 0, false},
        {"a launcher with rockets in reserve gets nothing", true, {0, 1, 4, 4}, 0, 0, false},
    };
    for (const Case& c : cases) {
        AmmoRefillPlan plan = PlanAmmoRefill(c.rpg, c.ammo, 3, c.cartridges);
        EXPECT_EQ(plan.rounds, c.rounds) << c.name;
        EXPECT_EQ(plan.spendCartridge, c.spend) << c.name;
    }
}

TEST(WeaponAmmoRulesTest, ADryLoadoutFallsBackToTheFirstUsableFirearmOrTheKnife) {
    LoadoutFirearm dry{Slot::Equip2MainSlot, false, false, 0, 0};
    LoadoutFirearm rockets{Slot::Equip2RPGSlot, true, false, 1, 4};
    LoadoutFirearm bannedSniper{Slot::Equip2SniperSlot, false, true, 5, 0};
    LoadoutFirearm shotgun{Slot::Equip2ShotgunSlot, false, false, 0, 8};
    // The launcher is passed over although it has rockets, and so is the banned sniper rifle with
    // 5 rounds. The shotgun qualifies with an empty clip because its reserve holds 8.
    EXPECT_EQ(FallbackSlot({dry, rockets, bannedSniper, shotgun}), Slot::Equip2ShotgunSlot);
    EXPECT_EQ(FallbackSlot({dry, rockets, bannedSniper}), Slot::Equip2MeleeSlot);
    EXPECT_EQ(FallbackSlot({}), Slot::Equip2MeleeSlot);
}

TEST(WeaponAmmoRulesTest, TheSilencerCutsProjectileDamageAndRecoilOnlyWhileOn) {
    SilencerNumbers silencer;
    // The factor is 0.9, and the fraction is dropped instead of rounded: 31 * 0.9 = 27.9 gives 27.
    SilencerNumbers::DamageRange on = silencer.ProjectileDamage(25, 31, true);
    EXPECT_EQ(on.minDamage, 22) << "22.5 is cut towards zero";
    EXPECT_EQ(on.maxDamage, 27);
    EXPECT_EQ(silencer.ProjectileDamage(25, 31, false).maxDamage, 31);
    firearm_math::RecoilKick kick = silencer.Recoil({1.0f, 5.0f}, true);
    EXPECT_FLOAT_EQ(kick.horizontal, 0.8f);
    EXPECT_FLOAT_EQ(kick.vertical, 4.0f);
    EXPECT_FLOAT_EQ(silencer.Recoil({1.0f, 5.0f}, false).vertical, 5.0f);
    // The icon offers the next action, so with the silencer on it shows the one that takes it off.
    EXPECT_EQ(SilencerNumbers::IconAfterToggle(true), FPSWeaponSpecialType::CancelSilencer);
    EXPECT_EQ(SilencerNumbers::IconAfterToggle(false), FPSWeaponSpecialType::Silencer);
}

} // namespace
} // namespace game
