/*
 * Keeps at most one set of pooled arms under offsetRoot and hangs the held weapon on it. Both
 * create methods drop the current arms, look up a template, and hand the spawned object to Keep,
 * which fills armObj and arm. The weapon parent methods read arm and do nothing while it is null,
 * so arms have to be created first. Weapon offsets are written to offsetRoot, not to the arms, so
 * they outlast an arm change.
 */
#include "weapons/arms/FPSArmController.h"

#include <memory>
#include <utility>

#include "battle/BattleData.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/system/Log.h"
#include "weapons/arms/FPSZombieArm.h"
#include "weapons/firearm/FPSShooterWeapon.h"
#include "weapons/grenade/FPSThrowWeapon.h"
#include "weapons/melee/FPSMeleeWeapon.h"

namespace game {

void FPSArmController::CreatePersonArm() {
    // The old arms go before the lookup, so a missing entry or template leaves the player with no
    // arms, and armObj and arm null.
    ReleaseCurrentArm();
    const PreCreateCharacter* entry = AssetsData::GetCharacterData(BattleData::Mode.playFaction);
    engine::Ref<engine::GameObject> prefab = entry ? AssetsData::LoadTemplate(entry->armPrefab) : nullptr;
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, "arms: no arm template for the player's side");
        return;
    }
    Keep(PoolManager::SpawnObject(prefab), engine::Vector3::zero());
}

void FPSArmController::CreateZombieArm(std::function<void()> enabledDamage,
                                       std::function<void()> disableDamage) {
    ReleaseCurrentArm();
    const PreCreatedZombie* entry = AssetsData::GetZombieData(BattleData::Player.MeleeWeapon);
    engine::Ref<engine::GameObject> prefab =
        entry ? AssetsData::LoadTemplate(entry->meleeArmPrefab) : nullptr;
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, "arms: no claw arms for the player's claw");
        return;
    }
    // Keep writes the offset again after parenting, so that it ends up relative to offsetRoot.
    Keep(PoolManager::SpawnObject(prefab, entry->offsetPosition, engine::Quaternion::identity()),
         entry->offsetPosition);
    // Arms without this component are still kept, but the two actions are then dropped.
    if (auto claws = armObj->GetComponent<FPSZombieArm>()) {
        claws->enableDamage = std::move(enabledDamage);
        claws->disableDamage = std::move(disableDamage);
    }
}

void FPSArmController::WearClawArm(FPSMeleeWeapon& claw) {
    // Weak: the claw rides under the arms that hold these actions.
    const std::weak_ptr<FPSMeleeWeapon> held = engine::Ref<FPSMeleeWeapon>::From(&claw).shared();
    auto on = [held](void (FPSMeleeWeapon::*window)()) {
        // The claw is looked up when the event fires, not when the action is built; once the claw
        // is gone the action does nothing.
        return [held, window] {
            if (engine::Ref<FPSMeleeWeapon> weapon{held.lock()}) {
                (weapon.get()->*window)();
            }
        };
    };
    CreateZombieArm(on(&FPSMeleeWeapon::EnabledDamage), on(&FPSMeleeWeapon::DisabledDamage));
    // Null here means no claw arms could be made; the claw is then not moved.
    if (armObj) {
        claw.transform()->SetParent(armObj->transform(), false);
    }
}

// Needs a non-null object. Parenting comes before the local pose is written, so the pose counts
// from offsetRoot.
void FPSArmController::Keep(engine::Ref<engine::GameObject> spawned, const engine::Vector3& localPosition) {
    armObj = std::move(spawned);
    armObj->transform()->SetParent(offsetRoot, false);
    armObj->transform()->SetLocalPosition(localPosition);
    armObj->transform()->SetLocalRotation(engine::Quaternion::identity());
    arm = armObj->GetComponent<FPSArm>();
}

void FPSArmController::ReleaseCurrentArm() {
    // Arms already destroyed elsewhere are not given to the pool, but both references are cleared
    // either way, so a second call is harmless.
    if (engine::IsAlive(armObj)) {
        PoolManager::ReleaseObject(armObj, true);
    }
    armObj = nullptr;
    arm = nullptr;
}

void FPSArmController::SetRootOffset(const FPSWeaponEquipOffset& offset) {
    offsetRoot->SetLocalPosition(offset.offsetPosition);
    offsetRoot->SetLocalRotation(engine::Quaternion::Euler(offset.offsetRotation));
    offsetRoot->SetLocalScale(offset.offsetScale);
}

bool FPSArmController::AlignWeapon(engine::GameObject& weapon) {
    engine::Ref<FPSWeaponEquipOffset> offset = weapon.GetComponent<FPSWeaponEquipOffset>();
    if (!offset) {
        return false;
    }
    SetRootOffset(*offset);
    engine::Ref<engine::Transform> pose = weapon.transform();
    pose->SetLocalPosition(offset->localPos);
    pose->SetLocalRotation(engine::Quaternion::Euler(offset->localRotate));
    pose->SetLocalScale(offset->localScale);
    // Must follow SetRootOffset: switching the sway on takes the carrier's current local pose as
    // its rest pose, and an earlier call would pull the arms back to the previous weapon's pose.
    SetArmSwayingActive(true);
    return true;
}

// Leaves the carrier active even if it was inactive before.
void FPSArmController::TirggerOffsetRoot() {
    offsetRoot->gameObject()->SetActive(false);
    offsetRoot->gameObject()->SetActive(true);
}

void FPSArmController::SetShootWeaponParent(FPSShooterWeapon& weapon) {
    if (arm) {
        weapon.transform()->SetParent(weapon.isIndepWeapon ? arm->shooterIndepRoot : arm->rShooterRoot,
                                      false);
    }
}

// Unlike the shooter case, both mounts are passed on and no choice is made here.
void FPSArmController::SetMeleeWeaponParent(FPSMeleeWeapon& weapon) {
    if (arm) {
        weapon.SetParent(arm->meleeIndepRoot, arm->rMeleeRoot);
    }
}

void FPSArmController::SetThrowWeaponParent(FPSThrowWeapon& weapon) {
    if (arm) {
        weapon.SetWeaponRoot(arm->throwIndepRoot, arm->rThrowRoot);
    }
}

void FPSArmController::SetArmSwayingActive(bool able) {
    if (armSwaying) {
        armSwaying->SetActive(able);
    }
}

void FPSArmController::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
