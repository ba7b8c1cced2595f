/*
 * Turns battle events into changes on the touch overlay. WireEvents ties event ids to InputUI
 * handlers, which read the weapon manager, the player's battle data and the save to switch
 * buttons, write ammunition and mark bans. Guns reach their widgets through SlotOf, so a gun's
 * definition decides which slot reacts. Prop counts are rebuilt as a whole, and several handlers
 * share that step.
 */
#include "ui/battle/InputUI.h"

#include "battle/BattleData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/EventWiring.h"

#include <string>
#include <tuple>

namespace game {

namespace {

// The slot a gun's definition puts it in (the main slot without one).
FPSWeaponEquipState SlotOf(FPSShooterWeaponType gun) {
    // The definition is looked up only once the weapon table exists. A gun that has none counts as
    // a main slot gun, so its ammunition lands in the main slot's text.
    if (GlobalData::assets && GlobalData::assets->weaponData) {
        if (const ShooterWeaponItem* item = GlobalData::GetWeaponCfg(gun)) {
            return item->state;
        }
    }
    return FPSWeaponEquipState::Equip2MainSlot;
}

std::string Rounds(int32_t count) {
    // A negative count means unlimited: -1 gives "∞", while 0 still gives "0".
    return count < 0 ? "∞" : std::to_string(count);
}

} // namespace

// One list serves both values of `on`, so a handler added here is covered for wiring and unwiring
// alike.
void InputUI::WireEvents(bool on) {
    WireEvent(on, EventData::MODE_EnterInstallBombArea, this, &InputUI::OnEnterInstallBombArea);
    WireEvent(on, EventData::INPUT_UpdateAttackBtnAble, this, &InputUI::OnUpdateAttackBtnAble);
    WireEvent(on, EventData::INPUT_UpdateCancelBtnAble, this, &InputUI::OnUpdateCancelBtnAble);
    WireEvent(on, EventData::INPUT_UpdateSpecialBtnAble, this, &InputUI::OnUpdateSpecialBtnAble);
    WireEvent(on, EventData::INPUT_UpdateSlotSelect, this, &InputUI::OnUpdateSlotSelect);
    WireEvent(on, EventData::INPUT_UpdateAttackBtnIcon, this, &InputUI::OnUpdateAttackBtnIcon);
    WireEvent(on, EventData::INPUT_UpdateSpecialBtnIcon, this, &InputUI::OnUpdateSpecialBtnIcon);
    WireEvent(on, EventData::INPUT_UpdateDropWeaponAble, this, &InputUI::OnUpdateDropWeaponAble);
    WireEvent(on, EventData::INPUT_UpdateSlotAble, this, &InputUI::OnUpdateSlotAble);
    WireEvent(on, EventData::INPUT_UpdateAmmo, this, &InputUI::OnUpdateAmmo);
    WireEvent(on, EventData::MAIN_UpdatePropUI, this, &InputUI::UpdatePropCounts);
    WireEvent(on, EventData::MODE_UpdateBuff, this, &InputUI::OnUpdateBuff);
}

int32_t InputUI::SavedPropCount(FPSPropType prop) {
    if (const LocalData* data = GlobalData::localData) {
        // Uses find so that asking for a prop never adds an entry to the save; a missing save or
        // entry counts as 0.
        if (auto found = data->propState.find(prop); found != data->propState.end()) {
            return found->second.count;
        }
    }
    return 0;
}

void InputUI::OnUpdateAttackBtnAble() {
    const bool canAutoAttack = playerWeaponMgr && playerWeaponMgr->CanAutoAttack();
    FPSInputData::SetButtonState(ButtonInputType::AutoLock, savedSettings.autoLock);
    // Auto fire needs both the player's setting and a weapon that allows it, while auto lock
    // follows the setting alone. Without a weapon manager canAutoAttack is false.
    FPSInputData::SetButtonState(ButtonInputType::AutoFire, canAutoAttack && savedSettings.autoFire);
    if (btnLeftFire) {
        const bool touch = playerWeaponMgr && playerWeaponMgr->FireMode() == FPSFireInputMode::Touch;
        // The left fire button shows only for a weapon in Touch mode, and only while auto fire is
        // not down.
        btnLeftFire->gameObject()->SetActive(touch && !FPSInputData::ButtonAutoFireDown);
    }
    if (rotationCtrl) {
        rotationCtrl->UpdateUI(canAutoAttack, savedSettings.autoFire);
    }
}

void InputUI::OnUpdateCancelBtnAble(bool able) {
    SetShown(btnCancel, able);
}

void InputUI::OnUpdateSpecialBtnAble() {
    SetShown(btnSpecial, playerWeaponMgr && playerWeaponMgr->SpecialAction() &&
                             playerWeaponMgr->FireMode() == FPSFireInputMode::Touch);
}

void InputUI::OnUpdateDropWeaponAble(bool able, AIDropWeaponData data) {
    triggerAble = able;
    // The offer is kept only while it can be taken; clearing it stops a later pick-up from using a
    // weapon that is no longer on offer.
    triggerWeaponData = able ? std::optional<AIDropWeaponData>(data) : std::nullopt;
    if (able) {
        ShowPickUpIcon(data.shotWeapon);
    }
    SetShown(btnPickUpWeapon, able);
}

void InputUI::OnUpdateSlotAble() {
    // The melee button is not in this table, so its state is left as it is.
    const std::pair<engine::Ref<engine::Button>, FPSWeaponEquipState> slots[] = {
        {slotMain, FPSWeaponEquipState::Equip2MainSlot},
        {slotSniper, FPSWeaponEquipState::Equip2SniperSlot},
        {slotHandgun, FPSWeaponEquipState::Equip2ShotgunSlot},
    };
    for (const auto& [button, slot] : slots) {
        if (!button) {
            continue;
        }
        // Starts from false and ORs over the carried guns, so one gun in the slot is enough.
        // Carrying a main gun and a shotgun slot gun enables slotMain and slotHandgun and disables
        // slotSniper.
        button->interactable = false;
        for (FPSShooterWeaponType gun : BattleData::Player.ShooterWeapon) {
            button->interactable = button->interactable || SlotOf(gun) == slot;
        }
    }
}

void InputUI::OnUpdateAmmo(FPSShooterWeaponType gun, int32_t ammo, int32_t total) {
    const FPSWeaponEquipState slot = SlotOf(gun);
    // RPG rounds are shown as a prop count, not as slot text, so the ammo and total passed in are
    // not used here.
    if (slot == FPSWeaponEquipState::Equip2RPGSlot) {
        UpdatePropCounts();
        return;
    }
    const std::tuple<engine::Ref<engine::Text>, engine::Ref<engine::Text>, FPSWeaponEquipState> texts[] = {
        {slotMainAmmoTxt, slotMainTotalTxt, FPSWeaponEquipState::Equip2MainSlot},
        {slotSniperAmmoTxt, slotSniperTotalTxt, FPSWeaponEquipState::Equip2SniperSlot},
        {slotHandgunAmmoTxt, slotHandgunTotalTxt, FPSWeaponEquipState::Equip2ShotgunSlot},
    };
    for (const auto& [clip, reserve, textSlot] : texts) {
        if (textSlot != slot) {
            continue;
        }
        // With ammo 30 and total 90 the texts read "30" and "/90  "; a total of -1 gives "/∞  ".
        // Either text may be absent without affecting the other.
        if (clip) {
            clip->SetText(Rounds(ammo));
        }
        if (reserve) {
            reserve->SetText("/" + Rounds(total) + "  ");
        }
    }
}

void InputUI::OnUpdateBuff() {
    const PlayerData& player = BattleData::Player;
    const std::pair<engine::Ref<engine::Image>, bool> marks[] = {
        {slotMainBan, player.IsBanWeapon(FPSWeaponEquipState::Equip2MainSlot)},
        {slotSniperBan, player.IsBanWeapon(FPSWeaponEquipState::Equip2SniperSlot)},
        {slotHandgunBan, player.IsBanWeapon(FPSWeaponEquipState::Equip2ShotgunSlot)},
        {slotMeleeBan, player.IsBanWeapon(FPSWeaponEquipState::Equip2MeleeSlot)},
        {propGrenadeBan, player.IsBanProp(FPSPropType::Grenade)},
        {propHealthBan, player.IsBanProp(FPSPropType::BloodTonic)},
        {propRPGBan, player.IsBanProp(FPSPropType::RPGBullet)},
        {propAmmoBan, player.IsBanProp(FPSPropType::Cartridge)},
    };
    // Active marks are switched both ways, so a ban that has been lifted also clears its mark.
    for (const auto& [mark, banned] : marks) {
        if (mark) {
            mark->gameObject()->SetActive(banned);
        }
    }
    // Buffs also grant props, which are part of the displayed counts, so these are refreshed too.
    UpdatePropCounts();
}

void InputUI::UpdatePropCounts() {
    const std::pair<engine::Ref<engine::Text>, FPSPropType> counts[] = {
        {throwPropTxt, FPSPropType::Grenade},
        {healthPropTxt, FPSPropType::BloodTonic},
        {rpgPropTxt, FPSPropType::RPGBullet},
        {ammoPropTxt, FPSPropType::Cartridge},
    };
    for (const auto& [text, prop] : counts) {
        if (!text) {
            continue;
        }
        const int32_t granted = BattleData::Player.GetBuffPropState(prop);
        // A negative grant means unlimited and hides the saved count. Otherwise the two are added:
        // 2 granted and 3 saved show "5".
        text->SetText(granted < 0 ? "∞" : std::to_string(granted + SavedPropCount(prop)));
    }
}

} // namespace game
