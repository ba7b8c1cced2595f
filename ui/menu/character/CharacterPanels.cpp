/*
 * Runs the buy panel and the weapon panel of the character screen, both driven by global events
 * registered in Awake and unregistered in OnDestroy. The show event gives the buy panel a model
 * and a cost, which its button later uses to choose between an advertisement, a gold offer and a
 * purchase. A successful unlock is announced through events, so other screens can react without
 * being known here. The weapon panel passes the selected equip state on to its slots.
 */
#include "ui/menu/character/CharacterPanels.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "data/wallet/RewardGoldAmounts.h"
#include "platform/engine/core/GameObject.h"
#include "services/analytics/LogAdType.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"
#include "ui/menu/character/CharacterStateRules.h"
#include "ui/menu/weapons/WeaponSlot.h"

#include <string>

namespace game {

// buy panel

void CharacterUnlockUI::Awake() {
    vp_GlobalEvent<bool, int32_t, CharacterModeType>::Register(EventData::MAIN_CharacterUnlockUIShow,
                                                               {this, &CharacterUnlockUI::SetGoActive});
    vp_GlobalEvent<>::Register(EventData::MAIN_CharacterUIClose, {this, &CharacterUnlockUI::OnCloseCommon});
    if (buyButton) {
        buyButton->onClick.AddListener(this, &CharacterUnlockUI::OnClickBuy);
    }
}

// Unregisters the same object and method pairs that Awake registered, so no event or button calls
// a destroyed panel.
void CharacterUnlockUI::OnDestroy() {
    vp_GlobalEvent<bool, int32_t, CharacterModeType>::Unregister(EventData::MAIN_CharacterUnlockUIShow,
                                                                 {this, &CharacterUnlockUI::SetGoActive});
    vp_GlobalEvent<>::Unregister(EventData::MAIN_CharacterUIClose, {this, &CharacterUnlockUI::OnCloseCommon});
    if (buyButton) {
        buyButton->onClick.RemoveListener(this, &CharacterUnlockUI::OnClickBuy);
    }
}

void CharacterUnlockUI::ShowCost(int32_t cost) {
    // Stored even when there is no label, because OnClickBuy compares the saved gold with it.
    costNum = cost;
    if (!goldCost) {
        return;
    }
    // a model unlocked by advertisements shows how many of them have been watched
    const LocalData* saved = GlobalData::localData;
    // For such a model the cost is a number of advertisements, not gold: 2 watched with a cost of
    // 5 shows "2/5".
    if (saved != nullptr && GlobalData::tableData &&
        CharacterStateRules(*GlobalData::tableData).IsAdModel(modelType)) {
        goldCost->SetText(std::to_string(saved->characterState.WatchedAds(modelType)) + "/" +
                          std::to_string(cost));
        return;
    }
    goldCost->SetText(std::to_string(cost));
}

void CharacterUnlockUI::InitUI(int32_t cost) {
    ShowCost(cost);
}

void CharacterUnlockUI::SetGoActive(bool state, int32_t cost, CharacterModeType model) {
    if (state) {
        // The model must be set before ShowCost, which picks the label's format from modelType.
        // Hiding keeps the last model and cost.
        modelType = model;
        ShowCost(cost);
    }
    if (root) {
        root->SetActive(state);
    }
}

// Advertisement models are handled first, since their cost must not be compared with gold. For the
// others, 300 gold against a cost of 500 opens the offer, while exactly 500 goes on to the
// purchase.
void CharacterUnlockUI::OnClickBuy() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr || !GlobalData::tableData) {
        return;
    }
    if (CharacterStateRules(*GlobalData::tableData).IsAdModel(modelType)) {
        WatchAdForModel();
        return;
    }
    if (saved->playerGold < costNum) {
        if (engine::Ref<RewardAdConfirmUI> offer = FPSUIControl::Instance()->ShowConfirmUI()) {
            offer->onClose = [this](bool success) { OnGetGoldEnd(success); };
            offer->GetGold(RewardGoldAmounts::WatchAdGetGoldValue, false);
        }
        return;
    }
    // A refused purchase ends here, so the two events are sent only after BuyModel reports
    // success.
    if (!CharacterStateRules(*GlobalData::tableData).BuyModel(*saved, modelType)) {
        return;
    }
    vp_GlobalEvent<>::Send(EventData::MAIN_CharacterBuy);
    vp_GlobalEvent<>::Send(EventData::MAIN_CharacterUnlockSuccess);
}

void CharacterUnlockUI::WatchAdForModel() {
    engine::Ref<CharacterUnlockUI> self = engine::Ref<CharacterUnlockUI>::From(this);
    // The model is copied now because the panel may be showing another one by the time the
    // advertisement ends; the view must be credited to the model it was started for.
    const CharacterModeType model = modelType;
    FPSUIControl::Instance()->TryShowRewardAd(
        LogAdType::WeaponEnergyAd,
        [self, model](bool success) {
            // The callback runs later, so the panel reference is tested before use. A failed
            // advertisement changes nothing.
            if (self && success) {
                self->OnModelAdWatched(model);
            }
        },
        true, false);
}

// Counts one view for the model. When CountWatchedAd returns true, the same two events as for a
// gold purchase go out; otherwise the counter is redrawn, but only if the panel still shows that
// model, so another model's label is not overwritten.
void CharacterUnlockUI::OnModelAdWatched(CharacterModeType model) {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr || !GlobalData::tableData) {
        return;
    }
    if (CharacterStateRules(*GlobalData::tableData).CountWatchedAd(*saved, model)) {
        vp_GlobalEvent<>::Send(EventData::MAIN_CharacterBuy);
        vp_GlobalEvent<>::Send(EventData::MAIN_CharacterUnlockSuccess);
    } else if (model == modelType) {
        ShowCost(costNum);
    }
}

// Grants the same constant amount that the offer displayed, then sends the gold update. The model
// is not bought here, so the player has to press the button again.
void CharacterUnlockUI::OnGetGoldEnd(bool success) {
    if (!success) {
        return;
    }
    IAPHandle::GetGold(RewardGoldAmounts::WatchAdGetGoldValue, true, true);
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, true, false);
}

void CharacterUnlockUI::OnCloseCommon() {
    // Released only while the pool reports the object as spawned, so a close event does not return
    // an object that is not out of the pool.
    if (PoolManager::IsSpawned(gameObject())) {
        PoolManager::ReleaseObject(gameObject());
    }
}

// weapon panel

void CharacterWeaponUI::Awake() {
    // Slots assigned beforehand are kept; the children are searched only when the list is empty.
    if (weaponSlots.empty()) {
        weaponSlots = GetComponentsInChildren<WeaponSlot>(true);
    }
    vp_GlobalEvent<bool>::Register(EventData::MAIN_CharacterWeaponUIShow,
                                   {this, &CharacterWeaponUI::SetGoActive});
    // Both weapon events share one handler, so updating a slot and changing its equipment refresh
    // the panel in the same way.
    vp_GlobalEvent<FPSWeaponEquipState>::Register(EventData::MAIN_CharacterUpdateWeapon,
                                                  {this, &CharacterWeaponUI::UpdateSingle});
    vp_GlobalEvent<FPSWeaponEquipState>::Register(EventData::MAIN_CharacterChangeWeaponEquip,
                                                  {this, &CharacterWeaponUI::UpdateSingle});
}

void CharacterWeaponUI::OnDestroy() {
    vp_GlobalEvent<bool>::Unregister(EventData::MAIN_CharacterWeaponUIShow,
                                     {this, &CharacterWeaponUI::SetGoActive});
    vp_GlobalEvent<FPSWeaponEquipState>::Unregister(EventData::MAIN_CharacterUpdateWeapon,
                                                    {this, &CharacterWeaponUI::UpdateSingle});
    vp_GlobalEvent<FPSWeaponEquipState>::Unregister(EventData::MAIN_CharacterChangeWeaponEquip,
                                                    {this, &CharacterWeaponUI::UpdateSingle});
}

void CharacterWeaponUI::InitUI() {
    SetEquipmentShow();
}

// Starts with the first slot selected and the rest unselected. The selection is set before Init on
// each slot, the order UpdateSingle also keeps.
void CharacterWeaponUI::SetEquipmentShow() {
    for (std::size_t i = 0; i < weaponSlots.size(); ++i) {
        weaponSlots[i]->SetSelect(i == 0);
        weaponSlots[i]->Init();
    }
}

// Goes through all slots, not just the matching one, so the previously selected slot loses its
// mark. A state that no slot has leaves none selected.
void CharacterWeaponUI::UpdateSingle(FPSWeaponEquipState state) {
    for (const engine::Ref<WeaponSlot>& slot : weaponSlots) {
        slot->SetSelect(slot->state == state);
        slot->Init();
    }
}

void CharacterWeaponUI::SetGoActive(bool state) {
    gameObject()->SetActive(state);
}

} // namespace game
