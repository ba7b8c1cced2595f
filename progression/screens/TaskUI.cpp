/*
 * Runs the task screen from its opening to its return to the pool. Open hands the period and goods
 * to InitUI, which rolls and saves the task state before anything is drawn. UpdateScrollView then
 * draws, and the tab buttons and Claim come back to it, so tabs, title, rows and countdown change
 * together. It leaves the chosen period in currentSelect, which Claim and Update read later.
 * GetTaskData reads the saved state afresh for each draw, so the screen keeps no list of its own.
 */
#include "progression/screens/TaskUI.h"

#include "progression/screens/ScreenSpawn.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/Utils.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Image.h"
#include "progression/FPSTaskControl.h"
#include "progression/TaskTexts.h"
#include "progression/screens/ListPage.h"
#include "progression/screens/PagedList.h"
#include "ui/battle/FPSUIControl.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

const engine::Color SelectedTabColor{0.2f, 0.45f, 0.85f, 1.0f}; // the open tab, in the VB blue
const engine::Color TabColor{0.3f, 0.32f, 0.36f, 1.0f};

// Sort key of a record: 0 when it can be claimed, 1 while it is open, 2 once awardState is set.
// CanClaim is asked first, so it decides over awardState.
int32_t Group(const TaskStateData& record) {
    if (record.CanClaim()) {
        return 0;
    }
    return record.awardState ? 2 : 1;
}

} // namespace

engine::Ref<TaskUI> TaskUI::Open(TaskTimeEnum period, std::function<void()> onClose, GoodsType goodsType) {
    engine::Ref<TaskUI> screen = SpawnScreen<TaskUI>();
    if (!screen) {
        return nullptr;
    }
    screen->onClose = std::move(onClose);
    screen->InitUI(period, goodsType);
    return screen;
}

void TaskUI::Awake() {
    if (rows.empty()) {
        rows = GetComponentsInChildren<TaskUIItem>(true);
    }
    const std::pair<engine::Ref<engine::Text>, TaskTimeEnum> tabs[] = {
        {dailyText, TaskTimeEnum::daily},
        {weeklyText, TaskTimeEnum::weekly},
        {permanentText, TaskTimeEnum::permanent}};
    for (const auto& [label, period] : tabs) {
        if (label) {
            label->SetText(TaskTexts::GetTaskTypeDes(period));
        }
    }
}

void TaskUI::OnEnable() {
    const std::pair<engine::Ref<engine::Button>, std::function<void()>> handlers[] = {
        {closeBtn, [this] { OnCloseUI(); }},
        {dailyTaskBtn, [this] { UpdateScrollView(TaskTimeEnum::daily); }},
        {weeklyTaskBtn, [this] { UpdateScrollView(TaskTimeEnum::weekly); }},
        {permanentTaskBtn, [this] { UpdateScrollView(TaskTimeEnum::permanent); }},
    };
    for (const auto& [button, handler] : handlers) {
        if (button) {
            // RemoveListener needs the same button and id again in OnDisable, so the two are kept
            // as a pair.
            listeners.emplace_back(button, button->onClick.AddListener(handler));
        }
    }
    for (const engine::Ref<TaskUIItem>& row : rows) {
        row->onClaim = [this](const TaskStateData& record) { Claim(record); };
    }
}

void TaskUI::OnDisable() {
    for (const auto& [button, id] : listeners) {
        if (button) {
            button->onClick.RemoveListener(id);
        }
    }
    listeners.clear();
    // The callbacks capture this screen, so they go together with the listeners; a row whose
    // onClaim is empty ignores clicks.
    for (const engine::Ref<TaskUIItem>& row : rows) {
        if (row) {
            row->onClaim = nullptr;
        }
    }
}

void TaskUI::Update() {
    if (!time) {
        return;
    }
    switch (currentSelect) {
    case TaskTimeEnum::daily:
        time->SetText(Utils::GetDayLeftTime());
        break;
    case TaskTimeEnum::weekly:
        time->SetText(Utils::GetWeekLeftTime());
        break;
    case TaskTimeEnum::permanent:
        time->SetText("");
        break;
    }
}

void TaskUI::InitUI(TaskTimeEnum period, GoodsType goodsType) {
    jumpType = goodsType;
    LocalData* saved = GlobalData::localData;
    if (saved != nullptr) {
        // The lists roll from their stamps: a day's list is drawn once however often this opens.
        saved->SetTaskState();
        saved->SaveTaskState();
    }
    UpdateScrollView(period);
}

std::vector<TaskStateData> TaskUI::GetTaskData(TaskTimeEnum period) {
    std::vector<TaskStateData> shown;
    if (GlobalData::localData == nullptr) {
        return shown;
    }
    for (const TaskStateData& record : GlobalData::localData->taskState.GetTaskLocalData(period)) {
        shown.push_back(record.Copy());
    }
    // Only the copies are sorted, the saved order stays. Records A open, B claimed, C claimable, D
    // open have the keys 1, 2, 0, 1 and are listed as C, A, D, B: the stable sort keeps A before
    // D.
    std::ranges::stable_sort(shown, {}, Group);
    return shown;
}

int32_t TaskUI::JumpIndex(const std::vector<TaskStateData>& shown, GoodsType goods) {
    int32_t index = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TaskDefine* row =
            GlobalData::tableData ? GlobalData::tableData->GetTaskByID(shown[i].id) : nullptr;
        // There is no break after a match, so a later one replaces it: matches at 1 and 4 give 4.
        // A task without a table row is passed over.
        if (row != nullptr && row->AwardType == goods) {
            index = static_cast<int32_t>(i);
        }
    }
    return index;
}

void TaskUI::UpdateScrollView(TaskTimeEnum period) {
    currentSelect = period;
    const std::pair<engine::Ref<engine::Button>, TaskTimeEnum> tabs[] = {
        {dailyTaskBtn, TaskTimeEnum::daily},
        {weeklyTaskBtn, TaskTimeEnum::weekly},
        {permanentTaskBtn, TaskTimeEnum::permanent}};
    for (const auto& [button, tab] : tabs) {
        if (engine::Ref<engine::Image> look = button ? button->GetComponent<engine::Image>() : nullptr) {
            look->color = tab == period ? SelectedTabColor : TabColor;
        }
    }
    if (title) {
        title->SetText(TaskTexts::GetTaskTypeDes(period));
    }
    const std::vector<TaskStateData> shown = GetTaskData(period);
    // jumpType stays set after the first draw, so later draws of the permanent tab, also the one
    // after a claim, go to the jump target again.
    const bool jumps = period == TaskTimeEnum::permanent && jumpType != GoodsType::None;
    const int32_t jumpIndex = jumps ? JumpIndex(shown, jumpType) : 0;
    // The rows show the page that holds the jump target (the top of the list without one).
    firstShown =
        ListPage::Around(jumpIndex, static_cast<int32_t>(rows.size()), static_cast<int32_t>(shown.size()))
            .first;
    ShowPageRows(rows, shown,
                 ListPage{firstShown, static_cast<int32_t>(rows.size()), static_cast<int32_t>(shown.size())},
                 [](TaskUIItem& row, const TaskStateData& record) { row.UpdateContent(record); });
    // Sets the countdown for the new tab at once; otherwise the previous tab's text would stay
    // until the next update.
    Update();
}

void TaskUI::Claim(const TaskStateData& record) {
    // The record refers to the clicked row's own currData, which the redraw below overwrites, so
    // its id has to be used before UpdateScrollView runs.
    ShowGrantedGoods(FPSTaskControl::Instance()->ClaimTask(currentSelect, record.id));
    UpdateScrollView(currentSelect);
}

void TaskUI::OnCloseUI() {
    vp_GlobalEvent<>::Send(EventData::MAIN_UpdateFunction);
    // onClose is emptied before the call, so closing again from inside the callback cannot run it
    // twice. The release comes last because the pool may hand the object out again after it.
    if (auto callback = std::exchange(onClose, nullptr)) {
        callback();
    }
    GameLog::Step("screen closed: TaskUI");
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
