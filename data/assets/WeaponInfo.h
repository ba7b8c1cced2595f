#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/weapons/MeleeWeaponItem.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "data/weapons/ThrowWeaponItem.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Object.h"

namespace game {

// The weapons data asset: every weapon definition the player can hold. List order matters:
// the saved weapon states are built and the equipment rules walk the lists in this order.
// Loaded once at start, held for the run, read-only. Look-ups answer the first match in list
// order, or null.
class WeaponInfo : public engine::Object {
public:
    static constexpr std::string_view DocumentType = "WeaponInfo";
    // A document without one of these is damaged: the game would have no weapons of that kind.
    static constexpr std::array<std::string_view, 3> RequiredFields = {"shooterWeapons", "meleeWeapons",
                                                                       "throwWeapons"};
    WeaponInfo() : Object("WeaponInfo") {}

    std::vector<ShooterWeaponItem> shooterWeapons;
    std::vector<MeleeWeaponItem> meleeWeapons;
    std::vector<ThrowWeaponItem> throwWeapons;

    const ShooterWeaponItem* GetWeaponData(FPSShooterWeaponType type) const;
    const MeleeWeaponItem* GetWeaponData(FPSMeleeWeaponType type) const;
    const ThrowWeaponItem* GetWeaponData(FPSThrowWeaponType type) const;
    const ShooterWeaponItem* GetShooterWeaponDataByKillWeaponType(KillWeaponType type) const;
    const MeleeWeaponItem* GetMeleeWeaponDataByKillWeaponType(KillWeaponType type) const;
    const ThrowWeaponItem* GetThrowWeaponData(KillWeaponType type) const;
    // Firearms first, then melee weapons, then throwing weapons.
    const WeaponBaseItem* GetBaseData(KillWeaponType type) const;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&WeaponInfo::shooterWeapons>("shooterWeapons"),
                          engine::Field<&WeaponInfo::meleeWeapons>("meleeWeapons"),
                          engine::Field<&WeaponInfo::throwWeapons>("throwWeapons")};
    }
};

} // namespace game
