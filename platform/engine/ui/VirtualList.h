#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Ease.h"
#include "platform/engine/ui/ScrollRect.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

// A long list or grid shown through a ScrollRect with only the cells that can be seen: cells
// are copies of cellTemplate made under the scroll rect's content (which must be a child of its
// viewport) and reused as they scroll out of view; fillCell is called whenever a cell is given
// an item index (and for every shown cell on Refresh). It scrolls along the scroll rect's
// vertical axis when that is on, else along the horizontal one; `columns` cells share a line
// (a grid). With `snap` a drag that ends glides to the line nearest the snap alignment and
// selects its first item.
//
// Alignments are places along the scroll: 0 puts a line at the start of the view, 0.5 centres
// it, 1 puts it at the end. Lengths are canvas units. A copy (Instantiate) takes the settings
// only: no cells and no callbacks.
class VirtualList : public Behaviour {
public:
    VirtualList() = default;
    VirtualList(const VirtualList& other);

    // layout (call Relayout after changing one on a filled list)
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> cellTemplate;
    Vector2 cellSize{100.0f, 100.0f};
    // x between the cells of a line, y between lines (of a vertical list; swapped when horizontal)
    Vector2 spacing;
    int32_t columns = 1;
    // before the first line and after the last one
    float paddingHead = 0.0f;
    float paddingTail = 0.0f;

    // snapping
    bool snap = false;
    float snapSeconds = 0.2f;
    Ease snapEase = Ease::OutCubic;
    float snapAlignment = 0.0f;

    // callbacks
    std::function<void(int32_t index, const Ref<GameObject>& cell)> fillCell;
    // Every shown cell after each layout and scroll step: `position` is 0 with the cell's centre
    // at the view's start and 1 at its end (beyond for a cell partly out of view). It poses the
    // cell only: it must not change the list.
    std::function<void(int32_t index, const Ref<GameObject>& cell, float position)> placeCell;
    // A snap after a drag settled on an item other than the selected one.
    std::function<void(int32_t index)> onSelectionChanged;

    int32_t itemCount() const { return count; }
    // Sizes the content for `items` and shows the cells now in view.
    void SetItemCount(int32_t items);
    // Lays the same items out again (sizes, spacing, padding or columns changed).
    void Relayout() { SetItemCount(count); }
    // Fills every shown cell again (the items changed, not their number).
    void Refresh();
    // Brings the line of `index` to `alignment` in the view (clamped to the ends), gliding over
    // `seconds` of real time; selects `index` without calling onSelectionChanged.
    void ScrollToIndex(int32_t index, float seconds = 0.0f, Ease ease = Ease::OutCubic,
                       float alignment = 0.0f);
    void JumpTo(int32_t index, float alignment = 0.0f) {
        ScrollToIndex(index, 0.0f, Ease::Linear, alignment);
    }
    // The item last scrolled or snapped to; -1 before any.
    int32_t selectedIndex() const { return selected; }
    // The shown cells by item index.
    const std::map<int32_t, Ref<GameObject>>& visibleCells() const { return shown; }
    // Every cell made so far (shown or waiting for reuse).
    int32_t createdCellCount() const { return static_cast<int32_t>(shown.size() + spare.size()); }

    void OnEnable() override;
    void OnDisable() override;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Field<&VirtualList::scrollRect>("scrollRect"),
                          Field<&VirtualList::cellTemplate>("cellTemplate"),
                          Field<&VirtualList::cellSize>("cellSize"),
                          Field<&VirtualList::spacing>("spacing"),
                          Field<&VirtualList::columns>("columns"),
                          Field<&VirtualList::paddingHead>("paddingHead"),
                          Field<&VirtualList::paddingTail>("paddingTail"),
                          Field<&VirtualList::snap>("snap"),
                          Field<&VirtualList::snapSeconds>("snapSeconds"),
                          Field<&VirtualList::snapEase>("snapEase"),
                          Field<&VirtualList::snapAlignment>("snapAlignment")};
    }

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    bool Vertical() const;
    int32_t Axis() const { return Vertical() ? 1 : 0; }
    int32_t Lines() const;
    float Pitch() const;
    float Offset() const;
    float ViewLength() const;
    float MaxOffset() const;
    // The scroll offset that puts `line` at `alignment`.
    float OffsetOfLine(int32_t line, float alignment) const;
    void SetOffset(float offset, float seconds, Ease ease);
    void Layout(bool refill);
    void PlaceCell(int32_t index, const Ref<GameObject>& cell);
    Ref<GameObject> TakeCell();
    void OnScrolled(Vector2 position);
    void OnDragEnded();
    // Listens to the scroll rect (again after it was replaced).
    void Wire();
    void Unwire();

    int32_t count = 0;
    int32_t selected = -1;
    std::map<int32_t, Ref<GameObject>> shown;
    std::vector<Ref<GameObject>> spare;
    Ref<ScrollRect> wired;
};

} // namespace engine
