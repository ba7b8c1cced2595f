/*
 * Lays out listed children along one axis by recomputing the whole line whenever something
 * changes. AddChild and OnEnable hook the items, so that showing or hiding one calls Realign
 * through changeStateEvt. Realign collects the visible children, refreshes firstPos and asks
 * GetItemPos for each place. GetItemPos relies on that refreshed firstPos for the Left and Right
 * pivots, so a changed rectangle or setting takes effect at the next Realign.
 */
#include "ui/battle/animations/DynamicAlignmentUI.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void DynamicAlignmentUI::Hook(DynamicAlignItem& item, int32_t at) {
    item.index = at;
    // The callback holds a Ref and tests it, since an item can outlive its container. The index is
    // only passed along; Realign ignores it and works from the whole list.
    item.changeStateEvt = [self = engine::Ref<DynamicAlignmentUI>::From(this)](int32_t changed) {
        if (self) {
            self->Realign(changed);
        }
    };
}

void DynamicAlignmentUI::AddChild(const engine::Ref<engine::GameObject>& child, int32_t insertIndex,
                                  bool align) {
    if (!child) {
        return;
    }
    engine::Ref<DynamicAlignItem> item = child->GetComponent<DynamicAlignItem>();
    if (!item) {
        item = child->AddComponent<DynamicAlignItem>();
    }
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        const int32_t count = static_cast<int32_t>(list.size());
        // With three items listed, index 1 inserts at 1, while 0, 3 or a negative index appends at
        // 3. A child already listed keeps its place, whatever index is given.
        const int32_t at = insertIndex > 0 && insertIndex < count ? insertIndex : count;
        list.insert(list.begin() + at, item);
        Hook(*item, at);
        item->isActive = true;
    }
    if (align) {
        Realign();
    }
}

void DynamicAlignmentUI::RemoveChild(const engine::Ref<engine::GameObject>& child, bool align) {
    engine::Ref<DynamicAlignItem> item = child ? child->GetComponent<DynamicAlignItem>() : nullptr;
    if (!item) {
        return;
    }
    item->changeStateEvt = nullptr;
    item->index = 0;
    item->isActive = false;
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    if (align) {
        Realign();
    }
}

engine::Vector2 DynamicAlignmentUI::Size() const {
    engine::Ref<engine::RectTransform> rect = gameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->rect().size() : engine::Vector2(0.0f, 0.0f);
}

// Gives the centre of the first cell, measured from the middle of the rectangle. A row 600 wide
// with 100 wide cells and no padding starts at 0 + 50 - 300 = -250 for Left and at 250 for Right.
// Center needs no start, as GetItemPos works it out from the count.
engine::Vector2 DynamicAlignmentUI::FirstPos() const {
    const engine::Vector2 size = Size();
    const float w = size.x;
    const float h = size.y;
    switch (pivotType) {
    case PivotType::Left:
        return isVertical() ? engine::Vector2(0.0f, h / 2 - cellSize / 2 - padding)
                            : engine::Vector2(padding + cellSize / 2 - w / 2, 0.0f);
    case PivotType::Right:
        return isVertical() ? engine::Vector2(0.0f, padding + cellSize / 2 - h / 2)
                            : engine::Vector2(w / 2 - cellSize / 2 - padding, 0.0f);
    case PivotType::Center:
        break;
    }
    return {0.0f, 0.0f};
}

engine::Vector2 DynamicAlignmentUI::GetItemPos(int32_t k, int32_t n) const {
    float gap = space;
    if (isFullAllRect && n > 0) {
        const engine::Vector2 size = Size();
        // The space left over is divided by n: three cells of 100 in 600 give a gap of 100 and a
        // step of 200. Too many cells make the gap negative, so they overlap: eight give -25 and a
        // step of 75.
        gap = ((isVertical() ? size.y : size.x) - cellSize * static_cast<float>(n)) / static_cast<float>(n);
    }
    const float step = gap + cellSize;
    const float along = static_cast<float>(k) * step;
    switch (pivotType) {
    case PivotType::Left:
        return isVertical() ? engine::Vector2(0.0f, firstPos.y - along)
                            : engine::Vector2(firstPos.x + along, 0.0f);
    case PivotType::Right:
        return isVertical() ? engine::Vector2(0.0f, firstPos.y + along)
                            : engine::Vector2(firstPos.x - along, 0.0f);
    case PivotType::Center:
        break;
    }
    // Spreads the cells evenly around zero: with three cells and a step of 105, the places are
    // -105, 0 and 105.
    const float c = (static_cast<float>(k) + 0.5f - static_cast<float>(n) / 2.0f) * step;
    return isVertical() ? engine::Vector2(0.0f, c) : engine::Vector2(c, 0.0f);
}

void DynamicAlignmentUI::Realign(int32_t) {
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    // Visible children are gathered first because the centred and spread layouts need their final
    // count before the first one is placed.
    std::vector<engine::Ref<engine::RectTransform>> shown;
    for (const engine::Ref<DynamicAlignItem>& item : list) {
        if (item && item->gameObject()->activeSelf()) {
            if (engine::Ref<engine::RectTransform> rect =
                    item->gameObject()->GetComponent<engine::RectTransform>()) {
                shown.push_back(rect);
            }
        }
    }
    firstPos = FirstPos();
    const int32_t n = static_cast<int32_t>(shown.size());
    for (int32_t k = 0; k < n; ++k) {
        shown[static_cast<std::size_t>(k)]->SetAnchoredPosition(GetItemPos(k, n));
    }
}

// Children with equal ReOrderID keep their relative order. Nothing moves on screen until the next
// Realign.
void DynamicAlignmentUI::ReOrderList() {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->ReOrderID < b->ReOrderID; });
}

void DynamicAlignmentUI::Start() {
    for (const engine::Ref<DynamicAlignItem>& item : list) {
        if (item) {
            item->isActive = true;
        }
    }
    Realign();
}

void DynamicAlignmentUI::OnEnable() {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]) {
            Hook(*list[i], static_cast<int32_t>(i));
        }
    }
    Realign();
}

// Without hooks, children toggled while the container is off do not call it; OnEnable hooks them
// again and realigns to catch up.
void DynamicAlignmentUI::OnDisable() {
    for (const engine::Ref<DynamicAlignItem>& item : list) {
        if (item) {
            item->changeStateEvt = nullptr;
        }
    }
}

void DynamicAlignmentUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
