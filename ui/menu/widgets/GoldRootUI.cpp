/*
 * Shows the saved gold and offers more of it for an advertisement. Redraws read the amount from
 * the save data, either at once or as the end value of a running count, so the save must be
 * changed before a redraw is asked for. OnEnable and OnDisable pair the event and button
 * listeners, and the offer's result comes back through a callback.
 */
#include "ui/menu/widgets/GoldRootUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"

namespace game {

namespace {

// Reads as 0 while there is no save data.
int32_t SavedGold() {
    return GlobalData::localData != nullptr ? GlobalData::localData->playerGold : 0;
}

} // namespace

std::string GoldRootUI::FormatGold(int32_t gold) {
    // Widened to 64 bits before the sign is turned, because the lowest int32_t has no positive
    // counterpart in 32 bits.
    std::string digits = std::to_string(gold < 0 ? -static_cast<int64_t>(gold) : static_cast<int64_t>(gold));
    // Working from the right keeps the positions still to come valid: "1234567" gets a comma at 4,
    // then at 1. Stopping at 0 keeps "123456" from starting with a comma.
    for (int32_t at = static_cast<int32_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return gold < 0 ? "-" + digits : digits;
}

void GoldRootUI::OnEnable() {
    vp_GlobalEvent<bool, bool>::Register(EventData::MAIN_UpdateGold, {this, &GoldRootUI::UpdateGoldWhitAni});
    if (goldAddBtn) {
        goldAddBtn->onClick.AddListener(this, &GoldRootUI::OnGetGold);
    }
    ShowGold();
}

void GoldRootUI::OnDisable() {
    vp_GlobalEvent<bool, bool>::Unregister(EventData::MAIN_UpdateGold,
                                           {this, &GoldRootUI::UpdateGoldWhitAni});
    if (goldAddBtn) {
        goldAddBtn->onClick.RemoveListener(this, &GoldRootUI::OnGetGold);
    }
}

// The number at once, and the next count starts from it.
void GoldRootUI::ShowGold() {
    const int32_t gold = SavedGold();
    if (textAnimation) {
        textAnimation->Stop();
        textAnimation->Init(gold, "");
    }
    if (goldCountTxt) {
        goldCountTxt->SetText(FormatGold(gold));
    }
}

void GoldRootUI::UpdateGoldWhitAni(bool ani, bool textAni) {
    if (ani) {
        FPSUIControl::Instance()->PlayGoldAni(true);
    }
    if (textAni) {
        // Returns here because ShowGold would stop the count that has just begun.
        PlayGoldAddedAnimation(ani);
        return;
    }
    ShowGold();
}

void GoldRootUI::PlayGoldAddedAnimation(bool isPlayGoldFlyAni) {
    if (textAnimation) {
        textAnimation->Play(SavedGold(), CountSeconds, isPlayGoldFlyAni ? CountDelayAfterFly : 0.0f);
    } else {
        ShowGold();
    }
}

void GoldRootUI::OnGetGold() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    engine::Ref<RewardAdConfirmUI> offer = FPSUIControl::Instance()->ShowConfirmUI();
    if (!offer) {
        return;
    }
    // The offer closes later, when this counter may be gone, so the callback holds a reference it
    // can test instead of a bare this.
    engine::Ref<GoldRootUI> self = engine::Ref<GoldRootUI>::From(this);
    // Set before the offer is started, so that even an immediate result finds its handler.
    offer->onClose = [self](bool success) {
        if (self) {
            self->OnGetGoldEnd(success);
        }
    };
    offer->GetGold(WatchAdGetGoldValue, false);
}

void GoldRootUI::OnGetGoldEnd(bool success) {
    if (!success) {
        return;
    }
    // The gold is granted before the redraw, since the count takes the saved gold as its end
    // value.
    IAPHandle::GetGold(WatchAdGetGoldValue, true, true);
    vp_GlobalEvent<>::Send(EventData::MAIN_GetGold);
    UpdateGoldWhitAni(true, true);
}

void GoldRootUI::SetAddedButtonState(bool shown) {
    if (goldAddBtn) {
        goldAddBtn->gameObject()->SetActive(shown);
    }
}

void GoldRootUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
