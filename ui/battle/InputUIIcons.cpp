/*
 * Chooses the pictures and colours of the overlay's fire, special, slot and pick-up widgets. The
 * fire and special buttons go through Paint, which sets sprite, tint and size together, while the
 * slots change only their frame and tint. Sprites come either from InputUI's own fields or from
 * paths in the asset tables, loaded on demand.
 */
#include "ui/battle/InputUI.h"

#include "battle/BattleData.h"
#include "data/assets/DataAssetError.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"

#include <string>

namespace game {

namespace {

void Paint(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Sprite>& sprite,
           const engine::Color& tint) {
    if (!image) {
        return;
    }
    image->sprite = sprite;
    image->color = tint;
    // Has to follow the sprite assignment, since the native size is taken from the sprite now set.
    image->SetNativeSize();
}

} // namespace

void InputUI::OnUpdateAttackBtnIcon(bool isShotWeapon) {
    engine::Ref<engine::Sprite> icon = throwSpr;
    engine::Color tint = grenadeColor;
    // `isShotWeapon` also covers melee: false leaves the throw icon with the grenade tint, and
    // true lets the held weapon decide. Without a weapon manager the held type is None, which ends
    // at shotSpr.
    if (isShotWeapon) {
        tint = otherWeaponColor;
        const FPSWeaponType held = playerWeaponMgr ? playerWeaponMgr->currentWeaponType : FPSWeaponType::None;
        if (held == FPSWeaponType::Melee) {
            const bool zombie = BattleData::Settlement.PlayerIsZombie;
            icon = zombie ? zombieSpr : meleeSpr;
            // Besides choosing an icon, this opens the zombie try-use panel each time a zombie's
            // melee icon is requested.
            if (zombie && zombieTryUseUI) {
                zombieTryUseUI->Show();
            }
        } else {
            const bool rifle =
                playerWeaponMgr && playerWeaponMgr->LevelWeaponType() == FPSLevelWeaponType::Rifle;
            icon = rifle ? aimSpr : shotSpr;
        }
    }
    Paint(leftFireImg, icon, tint);
    Paint(rightFireImg, icon, tint);
}

// A catalogue without the icon keeps the last one (logged): the weapon switch that asked goes on.
void InputUI::OnUpdateSpecialBtnIcon(FPSWeaponSpecialType type, bool /*onSpecial*/) {
    if (!specialImg) {
        return;
    }
    // The lookup and the load both come before Paint touches the image, so a DataAssetError from
    // either leaves it unchanged. Other exception types pass through.
    try {
        const SpriteRef& path = AssetsData::GetWeaponSpecialFuncIcon(type);
        Paint(specialImg, engine::Resources::Load<engine::Sprite>(path.path),
              type == FPSWeaponSpecialType::MeleeWeaponSpecial ? meleeSpecialColor : engine::Color::white());
    } catch (const DataAssetError& error) {
        engine::Log::Game(engine::LogLevel::Error, std::string("special button: ") + error.what());
    }
}

void InputUI::OnUpdateSlotSelect(FPSWeaponEquipState slot) {
    struct Slot {
        engine::Ref<engine::Image> frame;
        engine::Ref<engine::Image> icon;
        FPSWeaponEquipState slot;
    };
    const Slot slots[] = {
        {slotMainSelect, slotMainImg, FPSWeaponEquipState::Equip2MainSlot},
        {slotSniperSelect, slotSniperImg, FPSWeaponEquipState::Equip2SniperSlot},
        {slotHandgunSelect, slotHandgunImg, FPSWeaponEquipState::Equip2ShotgunSlot},
        {slotMeleeSelect, slotMeleeImg, FPSWeaponEquipState::Equip2MeleeSlot},
    };
    // All four slots are rewritten on each call, which clears the previous choice. A slot outside
    // the table, such as Equip2RPGSlot, leaves none selected.
    for (const Slot& each : slots) {
        const bool selected = each.slot == slot;
        if (each.frame) {
            each.frame->gameObject()->SetActive(selected);
        }
        if (each.icon) {
            each.icon->color = selected ? selectWeaponColor : unSelectWeaponColor;
        }
    }
}

// The pick-up button shows the gun lying there (nothing changes for a gun without a definition).
void InputUI::ShowPickUpIcon(FPSShooterWeaponType gun) {
    const ShooterWeaponItem* def =
        GlobalData::assets && GlobalData::assets->weaponData ? GlobalData::GetWeaponCfg(gun) : nullptr;
    // An empty icon path keeps the present sprite, just as a missing definition does.
    if (pickUpImg && def && !def->weaponIcon.empty()) {
        pickUpImg->sprite = engine::Resources::Load<engine::Sprite>(def->weaponIcon.path);
        pickUpImg->SetNativeSize();
    }
}

} // namespace game
