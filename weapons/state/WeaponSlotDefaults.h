#pragma once

#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"

namespace game {

// The weapon each slot falls back to, and the slot whose weapon the menus show.
struct WeaponSlotDefaults {
    static constexpr FPSShooterWeaponType DefaultShotWeapon = FPSShooterWeaponType::MP5;
    static constexpr FPSShooterWeaponType DefaultShotgunWeapon = FPSShooterWeaponType::Remington_870;
    static constexpr FPSShooterWeaponType DefaultSniperWeapon = FPSShooterWeaponType::SSG08;
    static constexpr FPSMeleeWeaponType DefaultMeleeWeapon = FPSMeleeWeaponType::Dagger;
    static constexpr FPSMeleeWeaponType DefaultZombieWeapon = FPSMeleeWeaponType::Zombie1;
    static constexpr FPSWeaponEquipState DefaultSelectWeapon = FPSWeaponEquipState::Equip2MainSlot;
};

} // namespace game
