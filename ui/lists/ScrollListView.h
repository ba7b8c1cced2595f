#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Ease.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/VirtualList.h"
#include "ui/lists/Alignment.h"
#include "ui/lists/ScrollListCell.h"
#include "ui/lists/ScrollListContext.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// The screen side of a scrolling list or grid: a view owns the entries (ItemsSource) and the
// context it shares with its cells, and drives the engine's VirtualList (`list`), which makes the
// cells from `cellPrefab` and reuses them. A list is one of four types: the item data (a plain
// record per entry), the context (ScrollListContext or a record derived from it), the cell
// (TCell, derived from ScrollListCell or ScrollGridCell) and the view (derived from this). A
// grid is a list whose VirtualList has more than one column.
//
// The view wires itself on its first use (Initialize; a derived view that overrides it calls
// this one first). It answers nothing until `list` and `cellPrefab` are set: that is reported
// once, naming the view.
template <class TItem, class TContext, class TCell> class ScrollListView : public engine::Behaviour {
    static_assert(std::derived_from<TContext, ScrollListContext>);
    static_assert(std::derived_from<TCell, ScrollListCell<TItem, TContext>>);

public:
    engine::Ref<engine::VirtualList> list;
    engine::Ref<engine::GameObject> cellPrefab;

    ScrollListView() = default;
    // A copy takes the links only: it starts with no entries and a fresh context.
    ScrollListView(const ScrollListView& other)
        : engine::Behaviour(other), list(other.list), cellPrefab(other.cellPrefab) {}

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ScrollListView::list>("list"),
                          engine::Field<&ScrollListView::cellPrefab>("cellPrefab")};
    }

    // set-up
    virtual engine::Ref<engine::GameObject> CellPrefab() const { return cellPrefab; }
    // Hands the engine list the cell template and its callbacks.
    virtual void Initialize() {
        initialized = true;
        if (!Ready()) {
            return;
        }
        list->cellTemplate = CellPrefab();
        list->fillCell = [this](int32_t index, const engine::Ref<engine::GameObject>& cell) {
            Fill(index, cell);
        };
        list->placeCell = [this](int32_t index, const engine::Ref<engine::GameObject>& cell, float position) {
            Place(index, cell, position);
        };
    }

    // entries
    // The entries shown from now on; the shown cells are drawn again.
    void UpdateData(std::vector<TItem> items) {
        EnsureInitialized();
        entries = std::move(items);
        if (Ready()) {
            list->SetItemCount(static_cast<int32_t>(entries.size()));
        }
    }
    const std::vector<TItem>& ItemsSource() const { return entries; }
    TContext& Context() { return *context; }
    const TContext& Context() const { return *context; }

    // selection
    // Nothing when `index` is the selected entry (answers false); else selects it and redraws.
    bool UpdateSelection(int32_t index) {
        if (index == context->SelectedIndex) {
            return false;
        }
        context->SelectedIndex = index;
        Refresh();
        return true;
    }
    // Draws every shown cell again.
    void Refresh() {
        EnsureInitialized();
        if (Ready()) {
            list->Refresh();
        }
    }
    // A cell's button calls `callback` with the cell's Index (grids).
    void OnCellClicked(
        std::function<void(int32_t index)> callback) requires std::derived_from<TContext, ScrollGridContext> {
        context->OnCellClicked = std::move(callback);
    }

    // scrolling
    static float GetAlignment(Alignment alignment) { return AlignmentValue(alignment); }
    // Selects `index` and shows it at once at `alignment`.
    void JumpTo(int32_t index, Alignment alignment) {
        UpdateSelection(index);
        if (Ready()) {
            list->JumpTo(index, GetAlignment(alignment));
        }
    }
    // Selects `index` and glides to it over `seconds` of real time.
    void ScrollTo(int32_t index, float seconds, engine::Ease ease, Alignment alignment) {
        UpdateSelection(index);
        if (Ready()) {
            list->ScrollToIndex(index, seconds, ease, GetAlignment(alignment));
        }
    }
    bool IsScrolling() const { return Ready() && list->scrollRect && list->scrollRect->isScrolling(); }

    // layout (grids); setting one lays the entries out again
    float PaddingTop() const { return Ready() ? list->paddingHead : 0.0f; }
    void SetPaddingTop(float value) { SetLayout(value, &engine::VirtualList::paddingHead); }
    float PaddingBottom() const { return Ready() ? list->paddingTail : 0.0f; }
    void SetPaddingBottom(float value) { SetLayout(value, &engine::VirtualList::paddingTail); }
    float SpacingY() const { return Ready() ? list->spacing.y : 0.0f; }
    void SetSpacingY(float value) { SetSpacing(1, value); }
    float SpacingX() const { return Ready() ? list->spacing.x : 0.0f; }
    void SetSpacingX(float value) { SetSpacing(0, value); }

protected:
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    bool Ready() const {
        if (list && CellPrefab()) {
            return true;
        }
        if (!reported) {
            reported = true;
            engine::Log::Error("list view '" + name() + "': needs its list and cell template");
        }
        return false;
    }
    void EnsureInitialized() {
        if (!initialized) {
            Initialize();
        }
    }
    void Fill(int32_t index, const engine::Ref<engine::GameObject>& cell) {
        engine::Ref<TCell> shown = cell ? cell->GetComponent<TCell>() : nullptr;
        if (!shown || index < 0 || index >= static_cast<int32_t>(entries.size())) {
            return;
        }
        shown->Bind(index, context);
        shown->UpdateContent(entries[static_cast<size_t>(index)]);
    }
    void Place(int32_t index, const engine::Ref<engine::GameObject>& cell, float position) {
        engine::Ref<TCell> shown = cell ? cell->GetComponent<TCell>() : nullptr;
        engine::Ref<engine::RectTransform> area = engine::RectTransform::Of(cell);
        if (shown && shown->Index() == index) {
            shown->Place(position, area ? area->anchoredPosition() : engine::Vector2());
        }
    }
    void SetLayout(float value, float engine::VirtualList::*setting) {
        if (Ready()) {
            (*list).*setting = value;
            list->Relayout();
        }
    }
    void SetSpacing(int32_t axis, float value) {
        if (Ready()) {
            list->spacing[axis] = value;
            list->Relayout();
        }
    }

    std::vector<TItem> entries;
    std::shared_ptr<TContext> context = std::make_shared<TContext>();
    bool initialized = false;
    mutable bool reported = false;
};

} // namespace game
