#pragma once

#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/ModeFunctionType.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/Sprite.h"
#include "ui/lists/ScrollListContext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One weapon of the arena pick's grid.
struct MatchWeaponScrollItemData {
    bool isSelect = false;
    engine::Ref<engine::Sprite> weaponIcon;
    std::string weaponName;
    FPSWeaponEquipState fPSWeaponEquipState = FPSWeaponEquipState::UnEquip;
    FPSShooterWeaponType fPSShooterWeaponType = FPSShooterWeaponType::None; // None for a melee weapon
    FPSMeleeWeaponType fPSMeleeWeaponType = FPSMeleeWeaponType::None;       // None for a gun
};

// The cells of one slot and the position of its selected cell.
struct MatchWeaponSelectData {
    int32_t index = 0;
    std::vector<MatchWeaponScrollItemData> datas;
};

// Shared by the pick's grid and its cells.
struct MatchWeaponScrollContext : ScrollGridContext {};

// The mode function that allows a weapon slot: main 5, sniper 6, shotgun 7, melee 8; None else.
constexpr ModeFunctionType GetModeFunctionTypeByWeaponSlot(FPSWeaponEquipState slot) {
    switch (slot) {
    case FPSWeaponEquipState::Equip2MainSlot:
    case FPSWeaponEquipState::Equip2SniperSlot:
    case FPSWeaponEquipState::Equip2ShotgunSlot:
    case FPSWeaponEquipState::Equip2MeleeSlot:
        return static_cast<ModeFunctionType>(static_cast<int32_t>(slot) + 4);
    default:
        return ModeFunctionType::None;
    }
}

} // namespace game
