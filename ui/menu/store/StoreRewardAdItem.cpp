/*
 * Shows one daily reward row and handles its button. A press goes straight to the claim when the
 * row is free, and otherwise through a rewarded advertisement; both paths end in OnStoreRewardEnd,
 * which has store_reward count and pay the claim and then redraws. Init must come before use and
 * Dispose after it, since the object goes back to the pool and may later show another row.
 */
#include "ui/menu/store/StoreRewardAdItem.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/PropInfo.h"
#include "data/global/GlobalData.h"
#include "platform/engine/scene/Resources.h"
#include "services/analytics/LogAdType.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/store/StoreRewardClaims.h"

#include <string>

namespace game {

namespace {

constexpr int32_t GoldWord = 1130;
constexpr int32_t GetByFreeWord = 1242;
constexpr int32_t GetByAdWord = 1243;
constexpr int32_t RewardLimitWord = 1093;

std::string Word(int32_t id) {
    return MultiLanguage::Instance().GetWord(id);
}

} // namespace

void StoreRewardAdItem::Init(const StoreRewardDefine& row) {
    def = &row;
    // The zero test keeps a repeated Init from adding a second listener, which would make one
    // press claim twice.
    if (buyBtn && buyListener == 0) {
        buyListener = buyBtn->onClick.AddListener([this] { OnWeaponReward(); });
    }
    // Null for a gold row, which is what makes the title and the icon below fall back to the gold
    // word and goldImg.
    const PropItemData* prop =
        row.RewardTyps == FPSPropType::None ? nullptr : GlobalData::GetPropCfg(row.RewardTyps);
    if (title) {
        title->SetText(prop ? prop->propName : Word(GoldWord));
    }
    if (icon) {
        if (prop) {
            icon->sprite = prop->uiSprite.empty()
                               ? nullptr
                               : engine::Resources::Load<engine::Sprite>(prop->uiSprite.path);
        } else {
            icon->sprite = goldImg;
        }
        icon->SetNativeSize();
    }
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    UpdateState();
}

void StoreRewardAdItem::UpdateState() {
    if (def == nullptr) {
        return;
    }
    const bool free = store_reward::IsFree(*def);
    if (goldState) {
        goldState->SetActive(free);
    }
    if (adState) {
        adState->SetActive(!free);
    }
    if (topBG) {
        topBG->sprite = free ? greenSprite : blueSprite;
    }
    // With one claim today and a limit of 3 this reads "(1/3)".
    const std::string claims =
        "(" + std::to_string(store_reward::ClaimsToday(*def)) + "/" + std::to_string(def->LimitCount) + ")";
    if (const engine::Ref<engine::Text>& desc = free ? goldDesc : adDesc) {
        desc->SetText(Word(free ? GetByFreeWord : GetByAdWord) + claims);
    }
    if (count) {
        count->SetText("x" + std::to_string(def->RewardValues));
    }
    if (lockObj) {
        lockObj->SetActive(store_reward::IsAtLimit(*def));
    }
}

void StoreRewardAdItem::OnWeaponReward() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    if (def == nullptr) {
        return;
    }
    if (store_reward::IsAtLimit(*def)) {
        FPSUIControl::Instance()->ShowTipsUI(Word(RewardLimitWord));
        return;
    }
    // The store may close while the advertisement runs, and Dispose then sets def to null; the
    // callback therefore carries the row itself, and the claim is still paid.
    engine::Ref<StoreRewardAdItem> self = engine::Ref<StoreRewardAdItem>::From(this);
    const StoreRewardDefine* row = def; // a table row: lives for the run
    if (store_reward::IsFree(*row)) {
        OnStoreRewardEnd(self, *row, true);
        return;
    }
    FPSUIControl::Instance()->TryShowRewardAd(
        LogAdType::StoreReward, [self, row](bool success) { OnStoreRewardEnd(self, *row, success); }, true,
        false);
}

void StoreRewardAdItem::OnStoreRewardEnd(engine::Ref<StoreRewardAdItem> item, const StoreRewardDefine& row,
                                         bool success) {
    if (!success) {
        return;
    }
    // Claim tests the limit again, as the count may have changed since the press.
    const std::optional<store_reward::Grant> grant = store_reward::Claim(row);
    if (!grant) {
        FPSUIControl::Instance()->ShowTipsUI(Word(RewardLimitWord));
        return;
    }
    // The pooled item may show another row by the time this runs, so the row's address is compared
    // as well.
    auto redraw = [item, shown = &row] {
        if (item && item->def == shown) {
            item->UpdateState();
        }
    };
    // Runs at once for the new count, and again when the pop-up closes.
    redraw();
    if (grant->prop == FPSPropType::None) {
        FPSUIControl::Instance()->PlayGoldAni(true);
        vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
    }
    store_reward::ShowGrant(*grant, redraw);
}

void StoreRewardAdItem::Dispose() {
    if (buyBtn && buyListener != 0) {
        buyBtn->onClick.RemoveListener(buyListener);
    }
    // With both fields reset, the next Init adds its listener afresh and a late redraw finds no
    // row to match.
    buyListener = 0;
    def = nullptr;
    PoolManager::ReleaseObject(gameObject(), true);
}

} // namespace game
