#pragma once

#include <optional>
#include <vector>

#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"

namespace game {

// The slot the manager returns to after a throw or a planted bomb: the slot of the last
// firearm held, or none when no firearm has been held since the weapons were built (a melee
// match, a zombie start), so a return never reaches a slot of a previous life's weapons.
class WeaponReturnSlot {
public:
    // The weapons were rebuilt: the last-equipped references are gone.
    void Reset();
    void FirearmEquipped(FPSWeaponEquipState slot) { lastFirearmSlot = slot; }
    void MeleeEquipped(FPSMeleeWeaponType type) { lastMelee = type; }

    // A switch away from the current weapon: remember where to come back.
    void RememberForSwitch() { throwLastSlot = lastFirearmSlot.value_or(FPSWeaponEquipState::UnEquip); }
    // After a throw: the slot to return to, once.
    std::optional<FPSWeaponEquipState> TakeThrowReturn();
    // At an attack end: the slot to return to, once, only when the current melee weapon is the bomb.
    std::optional<FPSWeaponEquipState> TakeBombReturn(bool meleeIsCurrent);

    FPSWeaponEquipState ThrowLastSlot() const { return throwLastSlot; }

private:
    std::optional<FPSWeaponEquipState> lastFirearmSlot;
    std::optional<FPSMeleeWeaponType> lastMelee;
    FPSWeaponEquipState throwLastSlot = FPSWeaponEquipState::UnEquip;
};

// The loadout around the fixed gatling: the firearms held before mounting are put back whole
// when the player leaves, and the gun in hand is remembered only when it is not the gatling.
class GatlingSeat {
public:
    // The seat's trigger was entered with `inHand` held.
    void RememberGunInHand(FPSShooterWeaponType inHand);
    // Mounting: keeps `loadout` and answers it with the gatling as its first (main) gun.
    std::vector<FPSShooterWeaponType> Mount(const std::vector<FPSShooterWeaponType>& loadout,
                                            FPSShooterWeaponType gatling);
    // Leaving: the loadout held before mounting (unchanged when not mounted).
    std::vector<FPSShooterWeaponType> Leave(const std::vector<FPSShooterWeaponType>& current);
    FPSShooterWeaponType LastShooterWeaponType() const { return lastShooterWeaponType; }
    bool IsMounted() const { return saved.has_value(); }

private:
    FPSShooterWeaponType lastShooterWeaponType = FPSShooterWeaponType::None;
    std::optional<std::vector<FPSShooterWeaponType>> saved;
};

} // namespace game
