/*
 * Shows one gun of the store and handles its button, for two kinds of offer. The base part binds a
 * table row and decides whether the gun is owned; the derived items add the price or the progress
 * and what a press does. A gun for gold is bought on the spot or, when gold is short, answered
 * with an offer of gold for an advertisement. The other kind hands over to the weapon reward
 * screen and redraws when that reports back.
 */
#include "ui/menu/store/StoreWeaponItems.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "data/wallet/RewardGoldAmounts.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/scene/Resources.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <string>

namespace game {

namespace {

constexpr int32_t OwnedWord = 1163;
constexpr int32_t WeaponRewardBtnWord = 1161;

std::string Word(int32_t id) {
    return MultiLanguage::Instance().GetWord(id);
}

// Reads as 0 when OfRun yields no rules, so callers need no case of their own for that.
int32_t SavedEnergy(FPSShooterWeaponType gun) {
    std::optional<FPSWeaponStateRules> rules = FPSWeaponStateRules::OfRun();
    return rules ? rules->GetWeaponState(gun).energy : 0;
}

} // namespace

// item

void StoreWeaponItem::Init(const WeaponsDefine& row) {
    def = &row;
    // The zero test keeps a repeated Init from adding a second press handler.
    if (buyBtn && buyListener == 0) {
        buyListener = buyBtn->onClick.AddListener([this] { OnWeaponReward(); });
    }
    const ShooterWeaponItem* gun = GlobalData::GetWeaponCfg(row.Type);
    if (title) {
        title->SetText(gun ? gun->weaponName : std::string());
    }
    if (icon) {
        icon->sprite = gun == nullptr || gun->weaponIcon.empty()
                           ? nullptr
                           : engine::Resources::Load<engine::Sprite>(gun->weaponIcon.path);
        icon->SetNativeSize();
    }
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    UpdateState();
}

void StoreWeaponItem::Dispose() {
    if (buyBtn && buyListener != 0) {
        buyBtn->onClick.RemoveListener(buyListener);
    }
    // Cleared so that the next Init, perhaps for another gun, adds its listener again.
    buyListener = 0;
    def = nullptr;
    PoolManager::ReleaseObject(gameObject(), true);
}

// Ownership is worked out from the saved energy: with a cost of 5, an energy of 4 is not owned and
// 5 is.
bool StoreWeaponItem::IsOwned() const {
    return def != nullptr && SavedEnergy(def->Type) >= def->UnlockEnergyCost;
}

// lockObj is shown for an owned gun, not for one still to be got. The result tells the caller
// whether desc still needs its own text.
bool StoreWeaponItem::ShowOwned() {
    const bool owned = IsOwned();
    if (lockObj) {
        lockObj->SetActive(owned);
    }
    if (owned && desc) {
        desc->SetText(Word(OwnedWord));
    }
    return owned;
}

// for gold

void StoreWeaponGoldItem::UpdateState() {
    if (def != nullptr && !ShowOwned() && desc) {
        desc->SetText("x" + std::to_string(def->UnlockGoldCost));
    }
}

void StoreWeaponGoldItem::OnWeaponReward() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    if (def == nullptr) {
        return;
    }
    FPSUIControl& opener = *FPSUIControl::Instance();
    std::optional<FPSWeaponStateRules> rules = FPSWeaponStateRules::OfRun();
    if (rules && rules->GetWeaponIsUnlock(def->Type)) {
        opener.ShowTipsUI(Word(OwnedWord));
        return;
    }
    if (IAPHandle::IsGoldEnough(def->UnlockGoldCost)) {
        // One batch, so the gold spent and the gun received are saved together.
        GlobalData::localData->SaveInOneBatch([this] {
            IAPHandle::CostGold(def->UnlockGoldCost, true);
            IAPHandle::GetWeapon(def->Type, -1, true);
        });
        opener.ShowUnlockUI(def->Type, nullptr, -1, 0.0f);
        // Redrawn here, as the pop-up is given no callback that could do it on closing.
        UpdateState();
        return;
    }
    engine::Ref<RewardAdConfirmUI> offer = opener.ShowConfirmUI();
    if (!offer) {
        return;
    }
    // A static function that holds no item, so the payment does not depend on this item still
    // being in use.
    offer->onClose = &StoreWeaponGoldItem::OnGetGoldEnd;
    offer->GetGold(RewardGoldAmounts::WatchAdGetGoldValue, false);
}

// The watched advertisement pays its gold (also when the store has closed meanwhile); the player
// then buys again himself.
void StoreWeaponGoldItem::OnGetGoldEnd(bool success) {
    if (!success) {
        return;
    }
    IAPHandle::GetGold(RewardGoldAmounts::WatchAdGetGoldValue, true, true);
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, true, true);
}

// for advertisements

void StoreWeaponAdItem::UpdateState() {
    if (def != nullptr && !ShowOwned() && desc) {
        // A saved energy of 2 and a cost of 5 give "2 / 5".
        const std::string progress =
            std::to_string(SavedEnergy(def->Type)) + " / " + std::to_string(def->UnlockEnergyCost);
        desc->SetText(MultiLanguage::Instance().GetWord(WeaponRewardBtnWord, progress, "", ""));
    }
}

void StoreWeaponAdItem::OnWeaponReward() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    if (def == nullptr) {
        return;
    }
    // No row is captured: UpdateState reads def when it runs, so an item disposed meanwhile draws
    // nothing and one reused for another gun draws that gun.
    engine::Ref<StoreWeaponAdItem> self = engine::Ref<StoreWeaponAdItem>::From(this);
    FPSUIControl::Instance()->OpenWeaponRewardUI(
        [self](bool success) {
            if (self) {
                self->OnWeaponRewarded(success);
            }
        },
        def->Type);
}

// Redrawn whatever the outcome: energy may have been added before a refused advertisement.
void StoreWeaponAdItem::OnWeaponRewarded(bool) {
    UpdateState();
}

} // namespace game
