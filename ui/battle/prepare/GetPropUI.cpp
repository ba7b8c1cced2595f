/*
 * Fills the prop pop-up for one prop type and hands the prop over, either for gold or after a
 * rewarded advertisement. InitUI sets the price, the count and the buttons that both paths later
 * read, so it has to run before either. Both paths meet in GiveProps, which saves, shows the
 * reward and closes. A set onClose marks the pop-up as open: Close empties it, and the
 * advertisement's answer checks it before giving anything.
 */
#include "ui/battle/prepare/GetPropUI.h"
#include "ui/battle/ScreenWidgets.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/PropInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/scene/Resources.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"

namespace game {

void GetPropUI::InitUI(FPSPropType type, std::function<void()> closeCallBack, int32_t awardCount) {
    AdManager::SetBannerAdVisibled(false);
    onClose = std::move(closeCallBack);
    currentType = type;
    cost = 0;
    int32_t byAd = 0;
    // The first row of this type supplies the price and the advertisement count; without a row
    // both stay 0.
    for (const PropsDefine& row : GlobalData::tableData->Props) {
        if (row.Type == type) {
            cost = row.BuyCost;
            byAd = row.AdRewardCount;
            break;
        }
    }
    // A caller's count wins over the table's: awardCount 5 with a row giving 2 hands out 5, while
    // 0 falls back to 2. The same count goes out for gold and for the advertisement.
    count = awardCount != 0 ? awardCount : byAd;
    if (const PropItemData* prop = GlobalData::GetPropCfg(type)) {
        widgets::SetText(propName, prop->propName + " +" + std::to_string(count));
        widgets::SetText(propDesc,
                         MultiLanguage::Instance().GetWord(prop->descID, std::to_string(prop->value) + "%"));
        if (propIcon && !prop->uiSprite.empty()) {
            propIcon->sprite = engine::Resources::Load<engine::Sprite>(prop->uiSprite.path);
        }
    }
    widgets::SetText(propGoldCost, std::to_string(cost));
    const std::vector<std::pair<engine::Ref<engine::Button>, std::function<void()>>> buttons{
        {propGoldBtn, [this] { OnBuyWithGold(); }},
        {propAdBtn, [this] { OnWatchAd(); }},
        {closeBtn, [this] { Close(); }},
    };
    for (const auto& [button, action] : buttons) {
        if (button) {
            // Clearing first keeps one listener per button even if InitUI runs again without a
            // Close in between.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(action);
        }
    }
}

bool GetPropUI::OnBuyWithGold() {
    if (!IAPHandle::IsGoldEnough(cost)) {
        FPSUIControl::Instance()->ShowTipsUI(
            MultiLanguage::Instance().GetWord(MultiLanguage::Config().GoldnNotEnough));
        return false;
    }
    GiveProps(true);
    return true;
}

void GetPropUI::OnWatchAd() {
    engine::Ref<GetPropUI> self = GetComponent<GetPropUI>();
    // The answer can come after the pop-up has closed, so it holds a Ref and gives the props only
    // if onClose is still set.
    FPSUIControl::Instance()->TryShowRewardAd(
        LogAdType::BattleReadyGetProp,
        [self](bool watched) {
            if (watched && self && self->onClose) {
                self->GiveProps(false);
            }
        },
        true, false);
}

void GetPropUI::GiveProps(bool saveGoldWithThem) {
    {
        GlobalData::localData->SaveInOneBatch([&] {
            if (saveGoldWithThem) {
                IAPHandle::CostGold(cost, true);
            }
            IAPHandle::GetProp(currentType, count, true);
        });
    }
    // Sent after the batch, so that counters redrawing on this event read the gold already spent.
    if (saveGoldWithThem) {
        vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
    }
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::UIReward);
    FPSUIControl::Instance()->ShowUnlockUI(currentType, {}, count, 0.0f);
    Close();
}

void GetPropUI::Close() {
    // A second call, for example from a double tap, finds onClose empty and returns, so the screen
    // is released once.
    if (!onClose) {
        return;
    }
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
    for (const auto& button : {propGoldBtn, propAdBtn, closeBtn}) {
        if (button) {
            button->onClick.RemoveAllListeners();
        }
    }
    // Emptying onClose before the callback runs lets that callback open this pop-up again without
    // its new onClose being wiped.
    auto callback = std::move(onClose);
    onClose = nullptr;
    PoolManager::ReleaseObject(gameObject());
    callback();
}

} // namespace game
