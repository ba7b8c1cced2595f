/*
 * Draws one weapon cell of a grid and turns a tap into the match's weapon for that slot.
 * UpdateContent takes over the cell's data and works out isLock, which UpdateItem then uses to
 * choose the part to show. A tap on an unlocked cell goes straight to Chosen, a tap on a locked
 * one only after a granted reward ad. Chosen stores the pick in MatchData, redraws the cell and
 * tells the grid.
 */
#include "ui/battle/pick/MatchSelectWeaponItemUI.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "services/analytics/LogAdType.h"
#include "ui/battle/FPSUIControl.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <optional>

namespace game {

namespace {

// Unlocked in the saved game; false without one.
bool Unlocked(FPSShooterWeaponType gun, FPSMeleeWeaponType melee) {
    std::optional<FPSWeaponStateRules> rules = FPSWeaponStateRules::OfRun();
    if (!rules) {
        return false;
    }
    // The gun type decides which kind the cell holds: the melee type is looked at only when the
    // gun is None.
    return gun != FPSShooterWeaponType::None ? rules->GetWeaponIsUnlock(gun) : rules->GetMeleeIsUnlock(melee);
}

bool Tried(FPSShooterWeaponType gun, FPSMeleeWeaponType melee) {
    return gun != FPSShooterWeaponType::None ? BattleData::Player.IsAdTryWeapon(gun)
                                             : BattleData::Player.IsAdTryWeapon(melee);
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

} // namespace

void MatchSelectWeaponItemUI::Initialize() {
    // Adds without removing first, so a second run on the same cell would add the listener again.
    if (itemBtn) {
        itemBtn->onClick.AddListener(this, &MatchSelectWeaponItemUI::OnSelectWeapon);
    }
}

void MatchSelectWeaponItemUI::UpdateContent(const MatchWeaponScrollItemData& data) {
    currentType = data.fPSShooterWeaponType;
    currentMeleeType = data.fPSMeleeWeaponType;
    fPSWeaponEquipState = data.fPSWeaponEquipState;
    // Either a saved unlock or a trial opens the weapon. Worked out anew for each content, so a
    // reused cell does not keep the lock of the weapon it showed before.
    isLock = !Unlocked(currentType, currentMeleeType) && !Tried(currentType, currentMeleeType);
    if (weaponIcon) {
        weaponIcon->sprite = data.weaponIcon;
        weaponIcon->SetNativeSize();
    }
    if (weaponName) {
        weaponName->SetText(data.weaponName);
    }
    if (lockTxt) {
        lockTxt->SetText(EquipWord);
    }
    if (unLockTxt) {
        unLockTxt->SetText(EquipedWord);
    }
    UpdateItem(data.isSelect, false);
}

void MatchSelectWeaponItemUI::UpdateItem(bool select, bool adUnlock) {
    isSelect = select;
    if (selectImg) {
        selectImg->gameObject()->SetActive(select);
    }
    // One of the three parts shows at a time. A locked, unselected cell shows lockRoot; after a
    // granted ad, Chosen passes true for both arguments and only equipRoot shows.
    const bool usable = !isLock || adUnlock;
    Show(lockRoot, !usable);
    Show(equipRoot, usable && select);
    Show(unlockRoot, usable && !select);
}

void MatchSelectWeaponItemUI::OnSelectWeapon() {
    if (!isLock) {
        Chosen();
        return;
    }
    engine::Ref<MatchSelectWeaponItemUI> self = engine::Ref<MatchSelectWeaponItemUI>::From(this);
    FPSUIControl::Instance()->TryShowRewardAd(
        LogAdType::TryPVPWeaponAd,
        [self](bool granted) {
            // Without the reward the cell stays locked and the match's weapon is unchanged. The
            // reference is tested because the answer can come after the cell is gone.
            if (granted && self) {
                self->isLock = false;
                self->Chosen();
            }
        },
        true, true);
}

void MatchSelectWeaponItemUI::Chosen() {
    const FPSShooterWeaponType gun = currentType;
    const FPSMeleeWeaponType melee = currentMeleeType;
    const FPSWeaponEquipState slot = fPSWeaponEquipState;
    // recorded first, so the grid's redraw already shows a tried weapon unlocked
    SetEquipWeapon(slot, gun, melee);
    UpdateItem(true, true);
    if (Context().OnCellClicked) {
        Context().OnCellClicked(Index());
    }
}

void MatchSelectWeaponItemUI::SetEquipWeapon(FPSWeaponEquipState slot, FPSShooterWeaponType gun,
                                             FPSMeleeWeaponType melee) {
    // The melee slot is the one that takes the melee type, so it is handled before the gun slots.
    if (slot == FPSWeaponEquipState::Equip2MeleeSlot) {
        BattleData::Player.AddAdTyrWeapon(melee);
        MatchData::CurrentMeleeWeapon = melee;
        return;
    }
    BattleData::Player.AddAdTyrWeapon(gun);
    switch (slot) {
    case FPSWeaponEquipState::Equip2MainSlot:
        MatchData::CurrentMainWeapon = gun;
        break;
    case FPSWeaponEquipState::Equip2SniperSlot:
        MatchData::CurrentSniperWeapon = gun;
        break;
    case FPSWeaponEquipState::Equip2ShotgunSlot:
        MatchData::CurrentShotGunWeapon = gun;
        break;
    // A slot outside the three gun slots leaves the match's weapons as they were.
    default:
        break;
    }
}

} // namespace game
