#pragma once

#include "platform/engine/core/Behaviour.h"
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
// (a grid). With `snap` a drag that ends glides to the nearest line.
class VirtualList : public Behaviour {
public:
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> cellTemplate;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int32_t columns = 1;
    bool snap = false;
    float snapSeconds = 0.2f;
    Ease snapEase = Ease::OutCubic;
    std::function<void(int32_t index, const Ref<GameObject>& cell)> fillCell;

    int32_t itemCount() const { return count; }
    // Sizes the content for `items` and shows the cells now in view.
    void SetItemCount(int32_t items);
    // Fills every shown cell again (the items changed, not their number).
    void Refresh();
    // Brings the line of `index` to the start of the view (clamped to the ends).
    void ScrollToIndex(int32_t index, float seconds = 0.0f, Ease ease = Ease::OutCubic);
    // The shown cells by item index.
    const std::map<int32_t, Ref<GameObject>>& visibleCells() const { return shown; }
    // Every cell made so far (shown or waiting for reuse).
    int32_t createdCellCount() const { return static_cast<int32_t>(shown.size() + spare.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Vertical() const;
    int32_t Axis() const { return Vertical() ? 1 : 0; }
    float Pitch() const;
    float Offset() const;
    float ViewLength() const;
    float MaxOffset() const;
    void SetOffset(float offset, float seconds, Ease ease);
    void Layout(bool refill);
    Ref<GameObject> TakeCell();
    void OnScrolled(Vector2 position);
    void OnDragEnded();
    // Listens to the scroll rect (again after it was replaced).
    void Wire();
    void Unwire();

    int32_t count = 0;
    std::map<int32_t, Ref<GameObject>> shown;
    std::vector<Ref<GameObject>> spare;
    Ref<ScrollRect> wired;
};

} // namespace engine
