/*
 * Numbers the equipment slots and gives each its name in a compile-time table. TaskDefine uses
 * this enum for its KilledWeapon column, so the numbers here also reach the task table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Equipment slots of a weapon; `UnEquip` is none.
// Values are stored in tables, saved games and content: never renumber.
enum class FPSWeaponEquipState : int32_t {
    UnEquip = 0,
    Equip2MainSlot = 1,
    Equip2SniperSlot = 2,
    Equip2ShotgunSlot = 3,
    Equip2MeleeSlot = 4,
    Equip2ThrowSlot = 5,
    Equip2RPGSlot = 6,
    Equip2PropSlot = 7,
    Equip2TankSlot = 8,
    // FPSMeleeWeaponType counts the zombie arms and C4 as melee weapons, but their slots are 9 and
    // 10, apart from Equip2MeleeSlot at 4. A test for slot 4 does not cover them.
    Equip2ZombieSlot = 9,
    Equip2C4Slot = 10,
};

template <> struct EnumTraits<FPSWeaponEquipState> {
    // Eleven entries for values 0 to 10; a new slot raises the size as well.
    static constexpr std::array<EnumEntry<FPSWeaponEquipState>, 11> entries{{
        {FPSWeaponEquipState::UnEquip, "UnEquip"},
        {FPSWeaponEquipState::Equip2MainSlot, "Equip2MainSlot"},
        {FPSWeaponEquipState::Equip2SniperSlot, "Equip2SniperSlot"},
        {FPSWeaponEquipState::Equip2ShotgunSlot, "Equip2ShotgunSlot"},
        {FPSWeaponEquipState::Equip2MeleeSlot, "Equip2MeleeSlot"},
        {FPSWeaponEquipState::Equip2ThrowSlot, "Equip2ThrowSlot"},
        {FPSWeaponEquipState::Equip2RPGSlot, "Equip2RPGSlot"},
        {FPSWeaponEquipState::Equip2PropSlot, "Equip2PropSlot"},
        {FPSWeaponEquipState::Equip2TankSlot, "Equip2TankSlot"},
        {FPSWeaponEquipState::Equip2ZombieSlot, "Equip2ZombieSlot"},
        {FPSWeaponEquipState::Equip2C4Slot, "Equip2C4Slot"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FPSWeaponEquipState>::entries),
              "FPSWeaponEquipState: values must ascend, names be unique");

} // namespace game
