/*
 * Puts a weapon into a display character's hand by looking up the placement for its kind,
 * parenting the model under the holder and moving the holder, then passing the move set to the
 * animator. The weapon, its category name and the left-hand flag are kept for the getters until
 * the weapon is removed.
 */
#include "ui/menu/character/BattleReadyModelController.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "ui/menu/weapons/TouchHelper.h"

namespace game {

namespace {

// Removes every "(Clone)" in the name, so "Rifle(Clone)(Clone)" becomes "Rifle".
std::string WithoutClone(std::string name) {
    constexpr std::string_view clone = "(Clone)";
    for (std::size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) {
        name.erase(at, clone.size());
    }
    return name;
}

} // namespace

// Walks the list from the back, so when a kind is listed twice the later entry wins.
WeaponInCharacterModelConfig WeaponPosInCharacter::Find(KillWeaponType type) const {
    for (auto it = weaponInCharacterDatas.rbegin(); it != weaponInCharacterDatas.rend(); ++it) {
        if (it->killWeaponType == type) {
            return *it;
        }
    }
    return {};
}

void BattleReadyModelController::SetWeapon(const engine::Ref<engine::GameObject>& weapon,
                                           KillWeaponType killWeaponType) {
    // Stays at its defaults when the character has no WeaponPosInCharacter: zero move set, unit
    // scale, no left-hand IK.
    WeaponInCharacterModelConfig placement;
    if (engine::Ref<WeaponPosInCharacter> places = GetComponent<WeaponPosInCharacter>()) {
        placement = places->Find(killWeaponType);
    }
    weaponObj = weapon;
    if (!weapon) {
        return;
    }
    if (engine::Ref<TouchHelper> spin = weapon->GetComponent<TouchHelper>()) {
        spin->canRotate = false;
    }
    weapon->SetActive(true);
    // The weapon is reset to a neutral local pose, so the holder alone carries the placement and
    // nothing is left over from the weapon's previous parent.
    if (weaponHandel) {
        weapon->transform()->SetParent(weaponHandel, false);
        weapon->transform()->SetLocalPosition(engine::Vector3::zero());
        weapon->transform()->SetLocalRotation(engine::Quaternion::identity());
        weapon->transform()->SetLocalScale(engine::Vector3::one());
        weaponHandel->SetLocalPosition(placement.modelPosition);
        weaponHandel->SetLocalEulerAngles(placement.modelRotation);
        weaponHandel->SetLocalScale(placement.modelScale);
    }
    weaponCategory = "UIIK_" + WithoutClone(weapon->name());
    if (animator) {
        animator->SetFloat("MoveSet_ID", static_cast<float>(placement.controllerIndex));
    }
    useLeftIK = placement.useLeftIK;
}

void BattleReadyModelController::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

// Clears the stored state but leaves the weapon object parented and the holder posed.
void BattleReadyModelController::RemoveWeaponShooter() {
    weaponObj = nullptr;
    weaponCategory.clear();
    useLeftIK = false;
}

} // namespace game
