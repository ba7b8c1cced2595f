/*
 * Shows the tower's floor rewards page by page, from opening to return to the pool. InitUI
 * rebuilds datas from the reward table and picks the page around the saved floor. ShowPage draws
 * any page from datas and keeps it in page, so datas must be built first. The banner is hidden in
 * InitUI and shown again in OnCloseUI, so a close has to go through OnCloseUI to bring it back.
 */
#include "progression/screens/TowerAwardUI.h"

#include "progression/screens/PagedList.h"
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
#include "services/ads/AdManager.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr int32_t FloorRewardsWord = 1733; // "Floor rewards"

// Without a save the player counts as standing on floor 1, so the list opens at its top with
// nothing cleared.
int32_t CurrentFloor() {
    return GlobalData::localData != nullptr ? GlobalData::localData->currFloor : 1;
}

} // namespace

engine::Ref<TowerAwardUI> TowerAwardUI::Open(std::function<void()> onClose) {
    engine::Ref<TowerAwardUI> screen = SpawnScreen<TowerAwardUI>();
    if (!screen) {
        return nullptr;
    }
    screen->onClose = std::move(onClose);
    screen->InitUI();
    return screen;
}

std::vector<TowerAwardUIItemData> TowerAwardUI::BuildDatas() {
    std::vector<TowerAwardUIItemData> built;
    if (!GlobalData::tableData) {
        return built;
    }
    for (const TowerRewardDefine& row : GlobalData::tableData->TowerReward) {
        TowerAwardUIItemData& data = built.emplace_back();
        // The new entry is already counted in the size, so the first table row gets floor 1, not
        // 0.
        data.level = static_cast<int32_t>(built.size());
        data.goodsType.assign(row.Round1Rewards.begin(), row.Round1Rewards.end());
        data.goodsCount.assign(row.Round1Values.begin(), row.Round1Values.end());
    }
    return built;
}

void TowerAwardUI::Awake() {
    if (rows.empty()) {
        rows = GetComponentsInChildren<TowerAwardUIItem>(true);
    }
    if (title) {
        title->SetText(MultiLanguage::Instance().GetWord(FloorRewardsWord));
    }
}

void TowerAwardUI::OnEnable() {
    AttachListButtons(*this, handlers);
}

void TowerAwardUI::OnDisable() {
    handlers.DetachAll();
}

// A floor past the last row opens at the last page, every row drawn as cleared.
void TowerAwardUI::InitUI() {
    AdManager::SetBannerAdVisibled(false);
    datas = BuildDatas();
    // The page size is kept at 1 or more, even when the screen has no rows.
    const auto rowCount = static_cast<int32_t>(std::max<std::size_t>(rows.size(), 1));
    // Floors count from 1 and positions from 0, so floor 7 looks for the page around position 6.
    ShowPage(ListPage::Around(CurrentFloor() - 1, rowCount, static_cast<int32_t>(datas.size())));
}

void TowerAwardUI::ShowPage(ListPage shown) {
    page = shown;
    const int32_t floor = CurrentFloor();
    // The floor is read once and captured by value, so all rows of the page are compared with the
    // same floor.
    ShowPageRows(rows, datas, page, [floor](TowerAwardUIItem& row, const TowerAwardUIItemData& data) {
        row.UpdateContent(data, floor);
    });
    ShowPageControls(page, previousBtn, nextBtn, pageText);
}

void TowerAwardUI::OnCloseUI() {
    // The banner returns before the callback runs, so if the callback opens a screen that hides
    // it, it stays hidden.
    AdManager::SetBannerAdVisibled(true);
    vp_GlobalEvent<>::Send(EventData::MAIN_UpdateFunction);
    // Taking the callback out before calling it means that a second close finds none to run.
    if (auto callback = std::exchange(onClose, nullptr)) {
        callback();
    }
    GameLog::Step("screen closed: TowerAwardUI");
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
