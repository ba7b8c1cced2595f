/*
 * Shows the star reward track and carries out free and advertisement claims. InitUI fills the
 * cells from StarRewardTrack::BuildSlots, and both claim handlers end by calling it, so the
 * buttons and counts match the state after the claim. Awake has to gather the cells before
 * OnEnable connects their callbacks. A free claim is made at the tap, an advertisement claim only
 * once the advertisement reports success.
 */
#include "progression/screens/StarRewardUI.h"

#include "progression/screens/ScreenSpawn.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "ui/battle/FPSUIControl.h"

#include <utility>

namespace game {

namespace {

constexpr int32_t StarRewardWord = 1168; // "Star Reward"

} // namespace

engine::Ref<StarRewardUI> StarRewardUI::Open(std::function<void()> onClose) {
    engine::Ref<StarRewardUI> screen = SpawnScreen<StarRewardUI>();
    if (!screen) {
        return nullptr;
    }
    screen->onClose = std::move(onClose);
    screen->InitUI();
    return screen;
}

void StarRewardUI::Awake() {
    if (cells.empty()) {
        cells = GetComponentsInChildren<StarRewardItem>(true);
    }
    if (title) {
        title->SetText(MultiLanguage::Instance().GetWord(StarRewardWord));
    }
}

void StarRewardUI::OnEnable() {
    if (closeBtn && closeListener == 0) {
        closeListener = closeBtn->onClick.AddListener([this] { OnCloseUI(); });
    }
    for (const engine::Ref<StarRewardItem>& cell : cells) {
        cell->onFree = [this](int32_t slot) { OnGoldGet(slot); };
        cell->onAd = [this](int32_t slot) {
            // The screen may be closed by the time the advertisement ends.
            engine::Ref<StarRewardUI> self = engine::Ref<StarRewardUI>::From(this);
            // The inner callback copies self and slot, because this handler may have returned by
            // the time the result arrives.
            FPSUIControl::Instance()->TryShowRewardAd(
                LogAdType::StarRrward,
                [self, slot](bool success) {
                    if (self) {
                        self->OnADPlaySuccessGet(slot, success);
                    }
                },
                true, false);
        };
    }
}

void StarRewardUI::OnDisable() {
    if (closeBtn && closeListener != 0) {
        closeBtn->onClick.RemoveListener(closeListener);
    }
    // Reset even when there is no button, so the next OnEnable can attach the listener again.
    closeListener = 0;
    for (const engine::Ref<StarRewardItem>& cell : cells) {
        if (cell) {
            cell->onFree = nullptr;
            cell->onAd = nullptr;
        }
    }
}

void StarRewardUI::InitUI() {
    const LocalData* saved = GlobalData::localData;
    const StarRewardDefine* track =
        GlobalData::tableData ? GlobalData::tableData->GetStarRewardByID(1) : nullptr;
    // A missing save or table row counts as 0, so the text reads "0/0" when neither is there.
    if (starCount) {
        starCount->SetText(std::to_string(saved != nullptr ? saved->newStarRewardState.CurrentStarCount : 0) +
                           "/" + std::to_string(track != nullptr ? track->TotalStar : 0));
    }
    const std::vector<StarRewardItemData> slots = StarRewardTrack::BuildSlots();
    // Cells beyond the slots are hidden: with 10 cells and 8 slots, cells 8 and 9 are switched off
    // and left unfilled.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->gameObject()->SetActive(i < slots.size());
        if (i < slots.size()) {
            cells[i]->UpdateContent(slots[i]);
        }
    }
}

void StarRewardUI::OnGoldGet(int32_t slot) {
    // An empty result opens no pop-up, as ShowGrantedGoods only walks the list. The redraw below
    // happens either way.
    ShowGrantedGoods(StarRewardTrack::ClaimFree(slot));
    InitUI();
}

void StarRewardUI::OnADPlaySuccessGet(int32_t slot, bool success) {
    if (success) {
        ShowGrantedGoods(StarRewardTrack::ClaimAd(slot));
    }
    // Outside the success check, so the cells are drawn afresh after a failed advertisement too.
    InitUI();
}

void StarRewardUI::OnCloseUI() {
    vp_GlobalEvent<>::Send(EventData::MAIN_UpdateFunction);
    // The claim handlers here send no gold event themselves, so the menu's gold display is told on
    // closing.
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
    // onClose is emptied before the call, so it runs once and does not stay behind on the pooled
    // screen.
    if (auto callback = std::exchange(onClose, nullptr)) {
        callback();
    }
    GameLog::Step("screen closed: StarRewardUI");
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
