/*
 * Shows what an advertisement would give and passes the player's answer to a callback. Opening
 * gathers name, description, icon and count, starting from general words and a common image that
 * stand where no entry is found, and then connects the buttons. All of them end in the same close,
 * which hands over adState; only the advertisement button sets it to true.
 */
#include "ui/battle/popups/ADConfirmUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/enums/FPSPropType.h"
#include "data/global/GlobalData.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/scene/Resources.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

engine::Ref<engine::Sprite> LoadSprite(const SpriteRef& ref) {
    return ref.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(ref.path);
}

bool HaveAssets() {
    return GlobalData::assets && GlobalData::assets->weaponData && GlobalData::assets->propData;
}

// The advertisement count of the first "Props" row of the prop.
int32_t AdRewardCount(FPSPropType prop) {
    if (GlobalData::tableData) {
        for (const PropsDefine& row : GlobalData::tableData->Props) {
            if (row.Type == prop) {
                return row.AdRewardCount;
            }
        }
    }
    // Reached without tables or without a row for the prop; the offer then reads "+0".
    return 0;
}

} // namespace

void ADConfirmUI::InitUI(int32_t type, FPSShooterWeaponType gun, FPSMeleeWeaponType melee,
                         std::function<void(bool)> closeCallBack) {
    AdManager::SetBannerAdVisibled(false);
    onClose = std::move(closeCallBack);
    // A pooled object may still hold the true of an earlier opening.
    adState = false;
    open = true;
    const MultiLanguage& words = MultiLanguage::Instance();
    const auto prop = static_cast<FPSPropType>(type);
    std::string name = words.GetWord(OtherNameWord);
    int32_t desc = OtherDescWord;
    engine::Ref<engine::Sprite> icon = commonImg;
    // A prop takes precedence over both weapons, and a gun over a melee weapon.
    if (prop != FPSPropType::None) {
        count = AdRewardCount(prop);
        desc = PropDescWord;
        // The description is already the prop's, so a prop without configuration shows it beside
        // the general name and image.
        if (const PropItemData* item = HaveAssets() ? GlobalData::GetPropCfg(prop) : nullptr) {
            name = item->propName;
            icon = LoadSprite(item->uiSprite);
        }
        SetText(propTxt, "+" + std::to_string(count));
    } else {
        count = 1;
        const WeaponBaseItem* weapon = nullptr;
        if (gun != FPSShooterWeaponType::None) {
            desc = GunDescWord;
            weapon = HaveAssets() ? GlobalData::GetWeaponCfg(gun) : nullptr;
        } else if (melee != FPSMeleeWeaponType::None) {
            desc = MeleeDescWord;
            weapon = HaveAssets() ? GlobalData::GetWeaponCfg(melee) : nullptr;
        }
        if (weapon != nullptr) {
            name = weapon->weaponName;
            icon = LoadSprite(weapon->weaponIcon);
        }
        SetText(propTxt, "x1");
    }
    SetText(propName, name);
    SetText(propDesc, words.GetWord(desc));
    if (propIcon) {
        propIcon->sprite = icon;
    }
    Wire(true);
}

// Removes each handler before adding it, so opening repeatedly leaves one registration per button;
// with `on` false only the removal happens.
void ADConfirmUI::Wire(bool on) {
    for (const auto& [button, handler] :
         {std::pair{propAdBtn, &ADConfirmUI::OnAdClick}, std::pair{backBtn, &ADConfirmUI::OnCloseClick},
          std::pair{closeBtn, &ADConfirmUI::OnCloseClick}}) {
        if (!button) {
            continue;
        }
        button->onClick.RemoveListener(this, handler);
        if (on) {
            button->onClick.AddListener(this, handler);
        }
    }
}

void ADConfirmUI::OnAdClick() {
    // Must be set before Close, which passes it to the callback.
    adState = true;
    Close();
}

void ADConfirmUI::OnCloseClick() {
    Close();
}

void ADConfirmUI::Close() {
    if (!open) {
        return;
    }
    // Cleared at once, so a second press or a nested call answers nothing.
    open = false;
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
    Wire(false);
    PoolManager::ReleaseObject(gameObject());
    // Moved out and cleared before the call, so a callback that opens this same object again keeps
    // the new callback it sets.
    std::function<void(bool)> callback = std::move(onClose);
    onClose = nullptr;
    if (callback) {
        callback(adState);
    }
}

void ADConfirmUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
