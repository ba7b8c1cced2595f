#pragma once

#include <string>

#include "core/framework/utils/EnumNames.h"
#include "platform/engine/core/GameObject.h"
#include "weapons/FPSWeaponManager.h"
#include "weapons/firearm/FPSAttackControl.h"
#include "weapons/grenade/FPSThrowWeapon.h"
#include "weapons/melee/FPSMeleeWeapon.h"

namespace game::manager_test {

// Hands `manager` a loadout built in place of the pooled templates: a rifle in the main slot,
// a sniper rifle and a shotgun, a knife, a grenade and the bomb, each on its own object with its
// relay, and equips the rifle. The firearms hold the default 5-round clip and 3 spare rounds.
// Without firearms (a melee match) the knife is equipped.
inline void GiveLoadout(FPSWeaponManager& manager, const engine::Ref<engine::Transform>& shootPoint,
                        bool withFirearms = true) {
    auto firearm = [&](FPSShooterWeaponType type, FPSWeaponEquipState slot, int32_t index) {
        auto object = engine::GameObject::Create(std::string(EnumName(type)));
        auto relay = object->AddComponent<FPSAttackControl>();
        auto gun = object->AddComponent<FPSShooterWeapon>();
        gun->weaponType = type;
        gun->shootPoint = shootPoint;
        manager.weapons.push_back({std::string(EnumName(type)), index, FPSWeaponType::Shooter, slot, relay,
                                   object, gun, nullptr, nullptr});
    };
    auto melee = [&](FPSMeleeWeaponType type, FPSWeaponEquipState slot, int32_t index) {
        auto object = engine::GameObject::Create(std::string(EnumName(type)));
        auto relay = object->AddComponent<FPSAttackControl>();
        auto weapon = object->AddComponent<FPSMeleeWeapon>();
        weapon->weaponType = type;
        manager.weapons.push_back({std::string(EnumName(type)), index, FPSWeaponType::Melee, slot, relay,
                                   object, nullptr, weapon, nullptr});
    };
    if (withFirearms) {
        firearm(FPSShooterWeaponType::AK47, FPSWeaponEquipState::Equip2MainSlot, 0);
        firearm(FPSShooterWeaponType::AWP, FPSWeaponEquipState::Equip2SniperSlot, 1);
        firearm(FPSShooterWeaponType::Remington_870, FPSWeaponEquipState::Equip2ShotgunSlot, 2);
    }
    melee(FPSMeleeWeaponType::Dagger, FPSWeaponEquipState::Equip2MeleeSlot, 0);
    melee(FPSMeleeWeaponType::C4, FPSWeaponEquipState::Equip2C4Slot, 1);
    auto object = engine::GameObject::Create("M67");
    auto relay = object->AddComponent<FPSAttackControl>();
    auto grenade = object->AddComponent<FPSThrowWeapon>();
    grenade->weaponType = FPSThrowWeaponType::M67;
    manager.weapons.push_back({"M67", 0, FPSWeaponType::Throw, FPSWeaponEquipState::Equip2ThrowSlot, relay,
                               object, nullptr, nullptr, grenade});
    manager.EquipWeapon(withFirearms ? "AK47" : "Dagger");
}

// The slot of the weapon in hand (UnEquip with none).
inline FPSWeaponEquipState SlotInHand(const FPSWeaponManager& manager) {
    const FPSWeaponManager::FPSWeapon* record = manager.CurrentWeapon();
    return record != nullptr ? record->equipType : FPSWeaponEquipState::UnEquip;
}

} // namespace game::manager_test
