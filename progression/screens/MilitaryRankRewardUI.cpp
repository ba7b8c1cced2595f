/*
 * Lists the rank rewards a page at a time and handles the claims its rows report. InitUI builds
 * currentDatas and picks the opening page, ShowPage draws that page into the row widgets, and a
 * successful claim rebuilds currentDatas and draws the same page again. Awake has to gather the
 * rows first, because OnEnable hooks their callbacks and InitUI takes the page size from their
 * number.
 */
#include "progression/screens/MilitaryRankRewardUI.h"

#include "progression/screens/PagedList.h"
#include "progression/screens/ScreenSpawn.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/global/GlobalData.h"
#include "data/records/MilitaryRankAwardState.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr int32_t RankRewardsWord = 1732; // "Rank rewards"

} // namespace

engine::Ref<MilitaryRankRewardUI> MilitaryRankRewardUI::Open(std::function<void()> onClose) {
    engine::Ref<MilitaryRankRewardUI> screen = SpawnScreen<MilitaryRankRewardUI>();
    // onClose is not run on this path; the caller learns of the failure from the null result.
    if (!screen) {
        return nullptr;
    }
    screen->onClose = std::move(onClose);
    screen->InitUI();
    return screen;
}

void MilitaryRankRewardUI::Awake() {
    if (rows.empty()) {
        rows = GetComponentsInChildren<MilitaryRankAwardUIItem>(true);
    }
    if (title) {
        title->SetText(MultiLanguage::Instance().GetWord(RankRewardsWord));
    }
}

void MilitaryRankRewardUI::OnEnable() {
    AttachListButtons(*this, handlers);
    for (const engine::Ref<MilitaryRankAwardUIItem>& row : rows) {
        row->onClaim = [this](int32_t level) { OnClickGetReward(level); };
    }
}

void MilitaryRankRewardUI::OnDisable() {
    handlers.DetachAll();
    // The callbacks hold a plain pointer to this screen, so they are dropped while it is disabled.
    // OnEnable sets them again when the pooled screen is reused.
    for (const engine::Ref<MilitaryRankAwardUIItem>& row : rows) {
        if (row) {
            row->onClaim = nullptr;
        }
    }
}

int32_t MilitaryRankRewardUI::JumpIndex(const std::vector<MilitaryRankAwardUIItemData>& datas) {
    const auto claimable =
        std::ranges::find(datas, MilitaryRankAwardState::Claimable, &MilitaryRankAwardUIItemData::state);
    if (claimable != datas.end()) {
        return static_cast<int32_t>(claimable - datas.begin());
    }
    int32_t index = 0;
    // Runs to the end so that the last claimed row wins: Claimed, Claimed, Locked gives 1. With no
    // claimed row, or an empty list, the index stays 0.
    for (std::size_t i = 0; i < datas.size(); ++i) {
        if (datas[i].state == MilitaryRankAwardState::Claimed) {
            index = static_cast<int32_t>(i);
        }
    }
    return index;
}

void MilitaryRankRewardUI::InitUI() {
    currentDatas = MilitaryRank::BuildRows();
    if (rankText && GlobalData::localData != nullptr) {
        rankText->SetText("Lv." + std::to_string(MilitaryRank::BarAt(GlobalData::localData->killCount).rank));
    }
    const auto rowCount = static_cast<int32_t>(std::max<std::size_t>(rows.size(), 1));
    // Around rounds down to the start of a page: with 5 row widgets and 12 entries, index 7 opens
    // the page whose first entry is 7 / 5 * 5 = 5.
    ShowPage(ListPage::Around(JumpIndex(currentDatas), rowCount, static_cast<int32_t>(currentDatas.size())));
}

void MilitaryRankRewardUI::ShowPage(ListPage shown) {
    // Stored as well as drawn, since the page buttons read this member at each tap to find their
    // target.
    page = shown;
    ShowPageRows(rows, currentDatas, page,
                 [](MilitaryRankAwardUIItem& row, const MilitaryRankAwardUIItemData& data) {
                     row.UpdateContent(data);
                 });
    ShowPageControls(page, previousBtn, nextBtn, pageText);
}

bool MilitaryRankRewardUI::ClaimAndShow(int32_t level) {
    const std::vector<GrantedGoods> granted = MilitaryRank::ClaimReward(level);
    if (granted.empty()) {
        return false;
    }
    ShowGrantedGoods(granted);
    // One event is sent however many gold entries the claim granted.
    if (std::ranges::any_of(
            granted, [](const GrantedGoods& goods) { return goods.goodsClass == GoodsClassType::Gold; })) {
        vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, true, true);
    }
    return true;
}

void MilitaryRankRewardUI::OnClickGetReward(int32_t level) {
    if (!ClaimAndShow(level)) {
        return;
    }
    // The row states in currentDatas are a snapshot, so they are rebuilt after the claim. Calling
    // InitUI instead would jump to the next claimable row and could move the player off the
    // current page.
    currentDatas = MilitaryRank::BuildRows();
    ShowPage(page);
}

void MilitaryRankRewardUI::OnCloseUI() {
    vp_GlobalEvent<>::Send(EventData::MAIN_UpdateFunction);
    // Taking the callback out first means it runs once, even if it leads back here. The release
    // comes last, as the pool may hand the object out again afterwards.
    if (auto callback = std::exchange(onClose, nullptr)) {
        callback();
    }
    GameLog::Step("screen closed: MilitaryRankRewardUI");
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
