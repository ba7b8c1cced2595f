#pragma once

#include <cstdint>
#include <string>

#include "data/assets/ResourceRef.h"
#include "data/enums/FPSFireInputMode.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/FPSWeaponType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The authored definition of a weapon the player can hold; the firearm, melee and throwing
// definitions extend it. Read-only once loaded (the weapon components copy what they need).
struct WeaponBaseItem {
    virtual ~WeaponBaseItem() = default;

    std::string weaponName; // display name in lists, kill feed and reward pop-ups
    // Damage range: instant rays deal damageMax; projectiles and melee hits draw a whole
    // number in [damageMin, damageMax); a throwing weapon deals damageMin.
    int32_t damageMin = 0;
    int32_t damageMax = 1;
    bool autoFire = false;      // may attack by itself while the crosshair rests on a target
    bool specialAction = false; // has a special-function button
    FPSWeaponSpecialType fPSWeaponSpecialType = FPSWeaponSpecialType::None;
    FPSWeaponType weaponType = FPSWeaponType::None;
    FPSWeaponEquipState state = FPSWeaponEquipState::UnEquip; // the slot it occupies
    FPSFireInputMode fireMode = FPSFireInputMode::Touch;
    KillWeaponType weaponKillType = KillWeaponType::None;
    float weaponMoveSpeed = 250.0f; // the player's speed while holding it
    float hitForce = 0.0f;          // impulse given to a hit rigid body along the shot
    int32_t applyFouceLayer = 0;    // layer mask of the bodies that receive hitForce
    bool isIndepWeapon = false;     // placed under the arms' independent weapon root
    AnimatorControllerRef weaponAnimator;
    AnimatorControllerRef armAnimator;
    SpriteRef weaponIcon;
    TemplateRef weaponPrefab; // the first-person weapon object
    TemplateRef weaponModel;  // the menus' showcase model
    // the weapon skin
    MaterialRef material;
    TextureRef mainTexture;
    TextureRef normalTexture;
    engine::Color mainColor;
    float smoothness = 0.0f;
    float scale = 0.0f;
    engine::Color emissionColor;
    // pose and light of the showcase model
    engine::Vector3 modelEulerAngles;
    engine::Color modelColor;
    float modelIntensity = 1.0f;

    // Whether the definition occupies the slot.
    bool IsEquipToSlot(FPSWeaponEquipState slot) const { return state == slot; }

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&WeaponBaseItem::weaponName>("weaponName"),
                          engine::Field<&WeaponBaseItem::damageMin>("damageMin"),
                          engine::Field<&WeaponBaseItem::damageMax>("damageMax"),
                          engine::Field<&WeaponBaseItem::autoFire>("autoFire"),
                          engine::Field<&WeaponBaseItem::specialAction>("specialAction"),
                          engine::Field<&WeaponBaseItem::fPSWeaponSpecialType>("fPSWeaponSpecialType"),
                          engine::Field<&WeaponBaseItem::weaponType>("weaponType"),
                          engine::Field<&WeaponBaseItem::state>("state"),
                          engine::Field<&WeaponBaseItem::fireMode>("fireMode"),
                          engine::Field<&WeaponBaseItem::weaponKillType>("weaponKillType"),
                          engine::Field<&WeaponBaseItem::weaponMoveSpeed>("weaponMoveSpeed"),
                          engine::Field<&WeaponBaseItem::hitForce>("hitForce"),
                          engine::Field<&WeaponBaseItem::applyFouceLayer>("applyFouceLayer"),
                          engine::Field<&WeaponBaseItem::isIndepWeapon>("isIndepWeapon"),
                          engine::Field<&WeaponBaseItem::weaponAnimator>("weaponAnimator"),
                          engine::Field<&WeaponBaseItem::armAnimator>("armAnimator"),
                          engine::Field<&WeaponBaseItem::weaponIcon>("weaponIcon"),
                          engine::Field<&WeaponBaseItem::weaponPrefab>("weaponPrefab"),
                          engine::Field<&WeaponBaseItem::weaponModel>("weaponModel"),
                          engine::Field<&WeaponBaseItem::material>("material"),
                          engine::Field<&WeaponBaseItem::mainTexture>("mainTexture"),
                          engine::Field<&WeaponBaseItem::normalTexture>("normalTexture"),
                          engine::Field<&WeaponBaseItem::mainColor>("mainColor"),
                          engine::Field<&WeaponBaseItem::smoothness>("smoothness"),
                          engine::Field<&WeaponBaseItem::scale>("scale"),
                          engine::Field<&WeaponBaseItem::emissionColor>("emissionColor"),
                          engine::Field<&WeaponBaseItem::modelEulerAngles>("modelEulerAngles"),
                          engine::Field<&WeaponBaseItem::modelColor>("modelColor"),
                          engine::Field<&WeaponBaseItem::modelIntensity>("modelIntensity")};
    }
};

} // namespace game
