/*
 * Lets the player choose buffs before a battle, using a row of cards and a step that decides what
 * a pick means. SetCloseCallback starts the screen and fills the row; a card reports its pick to
 * OnSelectBuff, which grants the buff at once in the free step and after a watched advertisement
 * in the next. OnStartBattle announces the choice, returns the screen and its cards to the pool
 * and runs the callback last.
 */
#include "ui/battle/prepare/BattleBuffUI.h"

#include "battle/BattleData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/config/GameConstDefine.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/results/ScreenSpawn.h"

namespace game {

void BattleBuffUI::OnEnable() {
    AdManager::SetBannerAdVisibled(false);
    if (startBtn) {
        startBtn->onClick.AddListener([this] { OnStartBattle(); });
    }
}

void BattleBuffUI::OnDisable() {
    AdManager::SetBannerAdVisibled(true);
    if (startBtn) {
        // The listener was added without keeping an id, so all of them are dropped; otherwise each
        // new enable would add one more start handler.
        startBtn->onClick.RemoveAllListeners();
    }
}

void BattleBuffUI::SetCloseCallback(std::function<void()> callback) {
    onClose = std::move(callback);
    selectBuffStep = BattleBuffStep::SelectFree;
    OnInitBuff();
}

void BattleBuffUI::OnInitBuff() {
    if (floorTxt) {
        floorTxt->SetText(
            MultiLanguage::Instance().GetWord(1223, std::to_string(BattleData::Mode.playLevel),
                                              std::to_string(GlobalData::constData->TowerMaxLevel)));
    }
    buffItemList.clear();
    BattleBuffState& state = BattleData::Player.BuffState;
    // Debuffs are added first and so stand at the left of the row, before the random offers.
    if (state.IsDebuffFloor) {
        for (int32_t id : state.DebuffList) {
            AddCard(id, false);
        }
    }
    for (int32_t id : state.GetRandomBuffs(false, state.InitCount())) {
        AddCard(id, false);
    }
    // Placed once after all cards are in, since each position depends on the final count.
    Realign();
}

void BattleBuffUI::AddCard(int32_t id, bool isAd) {
    engine::Ref<BattleBuffUIItem> card = SpawnScreen<BattleBuffUIItem>(CardPath);
    if (!card || !container) {
        return;
    }
    card->transform()->SetParent(container->transform(), false);
    card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The card's callback holds a plain pointer to this screen, so it must not outlive the
    // screen's use; disposing the card drops it.
    card->InitState(id, isAd, [this](int32_t picked) { OnSelectBuff(picked); });
    buffItemList.push_back(card);
}

// The cards in one row centred on the container.
void BattleBuffUI::Realign() {
    // Three cards land at -300, 0 and 300, and two at -150 and 150. With no cards the loop makes
    // no pass and this value goes unused.
    const float first = -0.5f * CardSpacing * static_cast<float>(buffItemList.size() - 1);
    for (size_t i = 0; i < buffItemList.size(); ++i) {
        if (auto rect = buffItemList[i]->gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({first + CardSpacing * static_cast<float>(i), 0.0f});
        }
    }
}

void BattleBuffUI::OnSelectBuff(int32_t id) {
    switch (selectBuffStep) {
    case BattleBuffStep::SelectFree: {
        BattleData::Player.AddBuff(id);
        // Set before the offers are rebuilt; the step then stays at SelectAd, so several
        // advertisement offers can be taken one after another.
        selectBuffStep = BattleBuffStep::SelectAd;
        std::vector<engine::Ref<BattleBuffUIItem>> kept;
        for (const engine::Ref<BattleBuffUIItem>& card : buffItemList) {
            // Debuffs are not selectable, and the picked card cleared its own flag before calling
            // here, so both stay as they are. With two debuffs and three free offers, one pick
            // leaves two debuffs, the taken card and up to two new offers.
            if (!card->canSelect) {
                kept.push_back(card);
                continue;
            }
            const std::vector<int32_t> fresh = BattleData::Player.BuffState.GetRandomBuffs(true, 1);
            if (fresh.empty()) {
                card->Dispose(); // the pool ran dry: no offer to make in its place
                continue;
            }
            // Replaces this card's callback. The callback now running belongs to the picked card,
            // which was skipped above, so it is not overwritten while it executes.
            card->InitState(fresh.front(), true, [this](int32_t picked) { OnSelectBuff(picked); });
            kept.push_back(card);
        }
        buffItemList = std::move(kept);
        Realign();
        break;
    }
    case BattleBuffStep::SelectAd:
        FPSUIControl::Instance()->TryShowRewardAd(
            LogAdType::BattleBuff,
            [id](bool watched) {
                if (watched) {
                    BattleData::Player.AddBuff(id);
                }
            },
            true, false);
        break;
    case BattleBuffStep::None:
        break;
    }
}

void BattleBuffUI::OnStartBattle() {
    if (selectBuffStep == BattleBuffStep::None) {
        return; // started already
    }
    vp_GlobalEvent<>::Send(EventData::MODE_UpdateBuff);
    PoolManager::ReleaseObject(gameObject());
    // Makes a second press return at the top, and makes any late pick fall into the None case.
    selectBuffStep = BattleBuffStep::None;
    for (const engine::Ref<BattleBuffUIItem>& card : buffItemList) {
        card->Dispose();
    }
    buffItemList.clear();
    // Taken out and cleared before the call, so a callback that starts this screen again keeps the
    // one it sets.
    auto callback = std::move(onClose);
    onClose = nullptr;
    if (callback) {
        callback();
    }
}

} // namespace game
