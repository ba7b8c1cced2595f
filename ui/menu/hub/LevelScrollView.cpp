/*
 * Draws a list of levels on a fixed set of cells: cell i shows entry firstShown + i, and cells
 * past the last entry are switched off. The view and its cells share one context holding the
 * selected index and the click callback, so a tap runs from the cell's button through the context
 * to SelectCell, which stores the selection, redraws and then moves the window. The arrows enter
 * the same path with the index one higher or lower. Each cell picks its locked, open or selected
 * look from the saved level and the shared index.
 */
#include "ui/menu/hub/LevelScrollView.h"

#include "battle/BattleData.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "ui/battle/ScreenWidgets.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

namespace {

void Light(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) {
        image->SetEnabled(shown);
    }
}

} // namespace

void LevelScrollCell::Initialize(std::shared_ptr<LevelScrollContext> context) {
    Context = std::move(context);
    // A repeated call still takes the new context but adds no second listener, so one tap is
    // reported once.
    if (wired || !button) {
        return;
    }
    wired = true;
    // Index is read at the time of the click, so the listener stays right after the window moves
    // and the cell shows another entry.
    clickListener = button->onClick.AddListener([this] {
        if (Context && Context->OnCellClicked) {
            Context->OnCellClicked(Index, false);
        }
    });
}

void LevelScrollCell::OnDestroy() {
    if (wired && button) {
        button->onClick.RemoveListener(clickListener);
    }
}

void LevelScrollCell::UpdateContent(const LevelScrollItemData& item) {
    // Without a save the player counts as being on level 1, so level 1 is open and higher ones
    // look locked.
    const LocalData* saved = GlobalData::localData;
    const int32_t currLevel = saved != nullptr ? saved->currLevel : 1;
    widgets::SetText(message, std::to_string(item.Level));
    engine::Color back = unlockColor;
    engine::Color text = balckColor;
    // The lock is tested first, so a locked level keeps its locked look even when it is the
    // selected one.
    if (currLevel < item.Level) {
        back = lockColor;
        text = grayColor;
    } else if (Context && Index == Context->SelectedIndex) {
        back = selectColor;
        text = whiteColor;
    }
    if (image) {
        image->color = back;
    }
    if (message) {
        message->color = text;
    }
    widgets::Show(funcObj, item.funcT != LevelFuncType::None);

    FPSStarState stars;
    if (saved != nullptr) {
        if (auto found = saved->levelStarState.find(item.Level); found != saved->levelStarState.end()) {
            stars = found->second;
        }
    }
    // The stars light from left to right: a count of 2 lights the left and center ones and leaves
    // the right one off.
    Light(starLeft, stars.starCount > 0);
    Light(starCenter, stars.starCount > 1);
    Light(starRight, stars.starCount > 2);
    Light(crown, item.funcT == LevelFuncType::None && stars.isCrown);

    // The level just won plays its star clip once.
    if (BattleData::Settlement.IsGetStarReward && currLevel > 1 && currLevel == item.Level + 1) {
        // The flag is cleared even when the cell has no animation, so later redraws find nothing
        // to play. With currLevel at 6, the cell showing level 5 is the one that gets here.
        BattleData::Settlement.IsGetStarReward = false;
        if (starAnimation) {
            starAnimation->Play(CrownStarClip);
        }
    }
}

void LevelScrollView::Awake() {
    Initialize();
}

void LevelScrollView::Initialize() {
    // The menu may fill the list before the list wakes: the cells are gathered on first use.
    if (cells.empty()) {
        cells = GetComponentsInChildren<LevelScrollCell>(true);
    }
    // Awake and RefreshItem can both lead here. A second run only replaces this callback, and
    // cells already wired keep their listener.
    context->OnCellClicked = [this](int32_t index, bool force) { SelectCell(index, force); };
    for (const engine::Ref<LevelScrollCell>& cell : cells) {
        if (cell) {
            cell->Initialize(context);
        }
    }
}

void LevelScrollView::OnEnable() {
    const std::pair<engine::Ref<engine::Button>, std::function<void()>> arrows[] = {
        {prevBtn, [this] { SelectPrevCell(); }},
        {nextBtn, [this] { SelectNextCell(); }},
    };
    for (const auto& [button, handler] : arrows) {
        if (button) {
            // The button is stored with its listener id so that OnDisable can remove exactly what
            // was added here.
            listeners.emplace_back(button, button->onClick.AddListener(handler));
        }
    }
}

void LevelScrollView::OnDisable() {
    for (const auto& [button, id] : listeners) {
        if (button) {
            button->onClick.RemoveListener(id);
        }
    }
    listeners.clear();
}

void LevelScrollView::UpdateData(std::vector<LevelScrollItemData> entries) {
    items = std::move(entries);
    // This resets the limit to the full list, so a lower one from SetTotalCount has to be set
    // after this call. The selection and the window stay as they were.
    maxItemCount = static_cast<int32_t>(items.size());
    RefreshItem();
}

void LevelScrollView::UpdateSelection(int32_t index) {
    if (index == context->SelectedIndex) {
        return;
    }
    // The index is stored before the redraw because the cells compare themselves with it. The
    // callback comes last and is skipped for an index outside the list.
    context->SelectedIndex = index;
    RefreshItem();
    if (onSelectionChanged && index >= 0 && index < static_cast<int32_t>(items.size())) {
        onSelectionChanged(items[index], false);
    }
}

void LevelScrollView::ForceUpdateSelection(int32_t index) {
    // Unlike UpdateSelection, this does not stop at an unchanged index, so choosing the same level
    // again still redraws and notifies, with true as the forced mark.
    context->SelectedIndex = index;
    RefreshItem();
    if (onSelectionChanged && index >= 0 && index < static_cast<int32_t>(items.size())) {
        onSelectionChanged(items[index], true);
    }
}

void LevelScrollView::SelectCell(int32_t index, bool force) {
    if (force) {
        ForceUpdateSelection(index);
    } else {
        const int32_t count = static_cast<int32_t>(items.size());
        // Stepping past either end stops here, as does a tap on the selected level. With 10
        // entries and maxItemCount at 6, index 6 is refused too.
        if (index < 0 || index >= count || index == context->SelectedIndex || index >= maxItemCount) {
            return;
        }
        UpdateSelection(index);
    }
    ScrollTo(index);
}

void LevelScrollView::ScrollTo(int32_t index) {
    const int32_t shown = static_cast<int32_t>(cells.size());
    const int32_t count = static_cast<int32_t>(items.size());
    // Centers the index, then keeps the window inside the list. With 5 cells and 20 entries, index
    // 10 gives 8, index 1 gives -1 and becomes 0, and index 19 gives 17 and becomes 15. The inner
    // max keeps the upper bound at 0 when there are fewer entries than cells, since std::clamp
    // needs bounds in order.
    firstShown = std::clamp(index - shown / 2, 0, std::max(0, count - shown));
    RefreshItem();
}

void LevelScrollView::RefreshItem() {
    if (cells.empty()) {
        Initialize();
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const engine::Ref<LevelScrollCell>& cell = cells[i];
        if (!cell) {
            continue;
        }
        const std::size_t entry = static_cast<std::size_t>(firstShown) + i;
        cell->gameObject()->SetActive(entry < items.size());
        if (entry < items.size()) {
            // Index has to be set before UpdateContent, which compares it with the selected index.
            cell->Index = static_cast<int32_t>(entry);
            cell->UpdateContent(items[entry]);
        }
    }
}

} // namespace game
