/*
 * Runs a pop-up that trades a watched advertisement for one energy point of a weapon. InitUI
 * stores the weapon and the callback and draws; an unlock click asks for the advertisement, and
 * OnAdResult saves the point and draws again. Draw keeps no energy of its own but reads it from
 * the weapon rules, so it has to come after the save. The open flag gates both click handlers, and
 * rewardSucc carries the outcome to the close callback.
 */
#include "ui/battle/popups/WeaponRewardUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/scene/Resources.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <optional>
#include <string>
#include <utility>

namespace game {

namespace {

// The generic weapon-reward icon stands in when the type is None, the weapon data is not loaded or
// the type has no row. The asset pointers are tested before GetWeaponCfg is asked.
engine::Ref<engine::Sprite> IconOf(FPSShooterWeaponType gun) {
    const ShooterWeaponItem* item = nullptr;
    if (gun != FPSShooterWeaponType::None && GlobalData::assets && GlobalData::assets->weaponData) {
        item = GlobalData::GetWeaponCfg(gun);
    }
    const SpriteRef& ref =
        item != nullptr ? item->weaponIcon : AssetsData::GetLevelFuncIcon(LevelFuncType::WeaponReward);
    return ref.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(ref.path);
}

} // namespace

void WeaponRewardUI::InitUI(FPSShooterWeaponType type, std::function<void(bool)> callback) {
    AdManager::SetBannerAdVisibled(false);
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    onClose = std::move(callback);
    open = true;
    // Objects from the pool are reused, so the result of an earlier showing is cleared here;
    // otherwise the close callback could report an old unlock.
    rewardSucc = false;
    shotType = type;
    Draw(true);
}

// Rebuilds the whole view from current state; `first` changes only where the slider starts.
void WeaponRewardUI::Draw(bool first) {
    if (weaponIcon) {
        weaponIcon->sprite = IconOf(shotType);
    }
    std::optional<FPSWeaponStateRules> rules = FPSWeaponStateRules::OfRun();
    const WeaponsDefine* row = rules ? rules->GetWeaponDefine(shotType) : nullptr;
    // Without rules or a row, both energy and cost fall to 0, and the row test in `owned` keeps 0
    // >= 0 from reading as owned.
    const int32_t energy = rules && row != nullptr ? rules->GetWeaponState(shotType).energy : 0;
    maxCount = row != nullptr ? row->UnlockEnergyCost : 0;
    // With a cost of 5, energy 4 leaves the button active and labelled with 4 and 5, while energy
    // 5 disables it and shows the owned text.
    const bool owned = row != nullptr && energy >= maxCount;
    if (unlockButton) {
        unlockButton->interactable = row != nullptr && !owned;
    }
    if (unlockSlider) {
        // The first draw starts at the energy itself, so nothing moves. A redraw starts from the
        // value on show: after a point takes the energy from 2 to 3, the bar runs from 2 to 3.
        const float from =
            first || !unlockSlider->slider ? static_cast<float>(energy) : unlockSlider->slider->value();
        // The upper bound is at least 1, so a cost of 0 still gives the slider a range that is not
        // empty.
        unlockSlider->Init(from, 0.0f, static_cast<float>(std::max(1, maxCount)));
        unlockSlider->Play(static_cast<float>(energy), SliderSeconds);
    }
    const MultiLanguage& words = MultiLanguage::Instance();
    const MultiLanguageID& ids = MultiLanguage::Config();
    if (descTxt) {
        descTxt->SetText(words.GetWord(ids.WeaponRewardDesc, maxCount));
    }
    if (buttonTxt) {
        buttonTxt->SetText(owned ? words.GetWord(ids.Owned)
                                 : words.GetWord(ids.WeaponRewardBtn, std::to_string(energy), " / ",
                                                 std::to_string(maxCount)));
    }
}

void WeaponRewardUI::OnUnlockClick() {
    if (!open) {
        return;
    }
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnEquip);
    // The result arrives through a callback, so it holds a Ref and tests it before touching the
    // pop-up.
    engine::Ref<WeaponRewardUI> self = engine::Ref<WeaponRewardUI>::From(this);
    FPSUIControl::Instance()->TryShowRewardAd(
        LogAdType::WeaponAdReward,
        [self](bool watched) {
            if (self) {
                self->OnAdResult(watched);
            }
        },
        true, false);
}

// The point and, when it completes the cost, the unlock and equip are written in one batch.
void WeaponRewardUI::OnAdResult(bool watched) {
    // The rules are fetched again rather than kept from the draw, and an unwatched advertisement
    // leaves both the save and the view as they were.
    std::optional<FPSWeaponStateRules> rules = FPSWeaponStateRules::OfRun();
    if (!watched || !rules || rules->GetWeaponDefine(shotType) == nullptr) {
        return;
    }
    bool unlocked = false;
    GlobalData::localData->SaveInOneBatch([&] {
        // The value returned after adding the point is what gets compared with the cost: with a
        // cost of 5, a result of 4 only stores the point, and 5 also equips the weapon.
        const int32_t energy = IAPHandle::GetWeapon(shotType, 1, true);
        if (energy >= rules->GetWeaponDefine(shotType)->UnlockEnergyCost) {
            unlocked = true;
            rules->SwitchWeaponEquipState(shotType, true);
        }
    });
    // The flag is set inside the batch and read after it, which keeps the sound and the next
    // pop-up out of the save.
    if (unlocked) {
        rewardSucc = true;
        FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::UIReward);
        FPSUIControl::Instance()->ShowUnlockUI(shotType, nullptr, -1, 0.0f);
    }
    Draw(false);
}

void WeaponRewardUI::OnCloseClick() {
    if (!open) {
        return;
    }
    // Cleared first, so a second click during closing returns at the guard and the callback runs
    // once.
    open = false;
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
    PoolManager::ReleaseObject(gameObject());
    std::function<void(bool)> callback = std::move(onClose);
    // The member is emptied before the call, so a callback that opens this pooled object again
    // through InitUI does not lose the new callback it sets.
    onClose = nullptr;
    if (callback) {
        callback(rewardSucc);
    }
}

void WeaponRewardUI::Wire(bool on) {
    for (const auto& [button, handler] : {std::pair{unlockButton, &WeaponRewardUI::OnUnlockClick},
                                          std::pair{closeButton, &WeaponRewardUI::OnCloseClick}}) {
        if (!button) {
            continue;
        }
        // Removing before adding leaves one binding per button even if Wire(true) runs twice in a
        // row.
        button->onClick.RemoveListener(this, handler);
        if (on) {
            button->onClick.AddListener(this, handler);
        }
    }
}

void WeaponRewardUI::OnEnable() {
    Wire(true);
}

void WeaponRewardUI::OnDisable() {
    Wire(false);
}

void WeaponRewardUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
