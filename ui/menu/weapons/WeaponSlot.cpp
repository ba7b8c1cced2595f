/*
 * Fills a slot button with the icon of the weapon equipped in its slot, and turns a press into a
 * global event that carries the slot. Init works the equipped weapon out afresh from the player's
 * data and the weapon tables, so it has to run again after the equipment changes. A press only
 * announces the slot; the selected look and the change of model wait until SetSelect is called.
 */
#include "ui/menu/weapons/WeaponSlot.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Sprite.h"
#include "ui/menu/weapons/WeaponModelController.h"
#include "weapons/state/FPSWeaponStateRules.h"

namespace game {

namespace {

const WeaponBaseItem* EquippedIn(FPSWeaponEquipState slot) {
    // The rules object is built by dereferencing all three, so a missing one ends here with the
    // same null that an unsupported slot gives.
    if (GlobalData::localData == nullptr || !GlobalData::tableData || !GlobalData::assets ||
        !GlobalData::assets->weaponData) {
        return nullptr;
    }
    FPSWeaponStateRules rules(*GlobalData::localData, *GlobalData::tableData,
                              *GlobalData::assets->weaponData);
    switch (slot) {
    case FPSWeaponEquipState::Equip2MainSlot:
    case FPSWeaponEquipState::Equip2SniperSlot:
    case FPSWeaponEquipState::Equip2ShotgunSlot:
        return GlobalData::GetWeaponCfg(rules.GetDefaultEquipShotWeapon(slot));
    case FPSWeaponEquipState::Equip2MeleeSlot:
        return GlobalData::GetWeaponCfg(rules.GetDefaultEquipMeleeWeapon(slot));
    default:
        return nullptr;
    }
}

} // namespace

void WeaponSlot::OnEnable() {
    if (changeWeaponButton) {
        changeWeaponButton->onClick.AddListener(this, &WeaponSlot::OnChange);
    }
}

void WeaponSlot::OnDisable() {
    if (changeWeaponButton) {
        changeWeaponButton->onClick.RemoveListener(this, &WeaponSlot::OnChange);
    }
}

void WeaponSlot::OnChange() {
    vp_GlobalEvent<FPSWeaponEquipState>::Send(EventData::MAIN_CharacterChangeWeaponEquip, state);
}

void WeaponSlot::Init() {
    if (!icon) {
        return;
    }
    const WeaponBaseItem* weapon = EquippedIn(state);
    // No weapon and an empty icon both give a null sprite, and the image is then turned off
    // instead of keeping the previous icon.
    icon->sprite = weapon != nullptr && !weapon->weaponIcon.empty()
                       ? engine::Resources::Load<engine::Sprite>(weapon->weaponIcon.path)
                       : nullptr;
    icon->SetEnabled(icon->sprite != nullptr);
}

void WeaponSlot::SetSelect(bool isSelect) {
    selected = isSelect;
    if (bg) {
        bg->color = isSelect ? selectColor : normalColor;
    }
    // Deselecting changes only the colour and leaves the stage as it is.
    if (isSelect) {
        if (WeaponModelController* stage = WeaponModelController::Current()) {
            stage->ShowPersonModelWithWeapon(CharacterModeType::None, state);
        }
    }
}

} // namespace game
