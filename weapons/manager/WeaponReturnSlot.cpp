/*
 * Keeps two small memories for the weapon manager: the slot to come back to, and the loadout set
 * aside while the gatling is mounted. Both are handed back once and cleared in the taking, so a
 * second request finds nothing to restore.
 */
#include "weapons/manager/WeaponReturnSlot.h"

#include <utility>

namespace game {

void WeaponReturnSlot::Reset() {
    lastFirearmSlot.reset();
    lastMelee.reset();
    throwLastSlot = FPSWeaponEquipState::UnEquip;
}

std::optional<FPSWeaponEquipState> WeaponReturnSlot::TakeThrowReturn() {
    FPSWeaponEquipState slot = std::exchange(throwLastSlot, FPSWeaponEquipState::UnEquip);
    if (slot == FPSWeaponEquipState::UnEquip) {
        return std::nullopt;
    }
    return slot;
}

std::optional<FPSWeaponEquipState> WeaponReturnSlot::TakeBombReturn(bool meleeIsCurrent) {
    // Tested before taking, so a refused call leaves the remembered slot for a later throw return.
    if (!meleeIsCurrent || lastMelee != FPSMeleeWeaponType::C4) {
        return std::nullopt;
    }
    return TakeThrowReturn();
}

void GatlingSeat::RememberGunInHand(FPSShooterWeaponType inHand) {
    if (inHand != FPSShooterWeaponType::Changeless_Gatling) {
        lastShooterWeaponType = inHand;
    }
}

std::vector<FPSShooterWeaponType> GatlingSeat::Mount(const std::vector<FPSShooterWeaponType>& loadout,
                                                     FPSShooterWeaponType gatling) {
    // Mounting again before leaving must not overwrite the first loadout, or Leave would restore
    // one that already holds the gatling.
    if (!saved) {
        saved = loadout;
    }
    std::vector<FPSShooterWeaponType> mounted = loadout;
    if (mounted.empty()) {
        mounted.push_back(gatling);
    } else {
        mounted.front() = gatling;
    }
    return mounted;
}

std::vector<FPSShooterWeaponType> GatlingSeat::Leave(const std::vector<FPSShooterWeaponType>& current) {
    if (!saved) {
        return current;
    }
    std::vector<FPSShooterWeaponType> restored = std::move(*saved);
    // A moved-from optional still counts as holding a value, so without the reset IsMounted would
    // stay true.
    saved.reset();
    return restored;
}

} // namespace game
