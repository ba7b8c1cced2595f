/*
 * Checks the weapon look-ups on lists in which several entries share a key. The typed look-ups
 * search one list and take its first match, while the base look-up goes through firearms, melee
 * and throwing weapons in turn and gives null if none matches.
 */
#include "data/assets/WeaponInfo.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(WeaponInfoTest, LookUpsTakeTheFirstMatchAndTheBaseLookUpTriesFirearmsThenMeleeThenThrowing) {
    WeaponInfo asset;
    ShooterWeaponItem first;
    first.type = FPSShooterWeaponType::AK47;
    first.weaponKillType = KillWeaponType::AK47;
    first.weaponName = "first";
    // Differs from the first only by name, so the name shows which duplicate was found.
    ShooterWeaponItem second = first;
    second.weaponName = "second";
    asset.shooterWeapons = {first, second};
    MeleeWeaponItem knife;
    knife.type = FPSMeleeWeaponType::Dagger;
    knife.weaponKillType = KillWeaponType::AK47; // shares the key with the firearm
    knife.weaponName = "knife";
    MeleeWeaponItem dagger = knife;
    dagger.weaponKillType = KillWeaponType::Dagger;
    asset.meleeWeapons = {knife, dagger};
    ThrowWeaponItem grenade;
    grenade.type = FPSThrowWeaponType::M67;
    grenade.weaponKillType = KillWeaponType::M67;
    asset.throwWeapons = {grenade};

    EXPECT_EQ(asset.GetWeaponData(FPSShooterWeaponType::AK47)->weaponName, "first");
    EXPECT_EQ(asset.GetWeaponData(FPSShooterWeaponType::AWP), nullptr);
    // The knife has this key too, but firearms are searched first.
    EXPECT_EQ(asset.GetBaseData(KillWeaponType::AK47)->weaponName, "first");
    EXPECT_EQ(asset.GetBaseData(KillWeaponType::Dagger)->weaponType, knife.weaponType);
    EXPECT_EQ(asset.GetMeleeWeaponDataByKillWeaponType(KillWeaponType::AK47)->weaponName, "knife");
    // Comparing addresses shows that the result points at the stored entry and not at a copy.
    EXPECT_EQ(asset.GetBaseData(KillWeaponType::M67), &asset.throwWeapons[0]);
    EXPECT_EQ(asset.GetBaseData(KillWeaponType::RPG), nullptr);
    EXPECT_TRUE(asset.throwWeapons[0].IsEquipToSlot(FPSWeaponEquipState::UnEquip));
}

} // namespace
} // namespace game
