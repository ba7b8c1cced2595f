/*
 * Shows a long list with a small set of reused cells by mapping the scroll offset to a range of
 * item indices. SetItemCount sizes the content and starts the list; after that, scroll events
 * reach Layout, which puts cells outside the range into spare, takes cells for new indices, and
 * places and fills them. Offsets are lengths from the content's start, growing as one scrolls on,
 * and Offset() and SetOffset() translate them to and from the scroll rect's own terms. Wire must
 * have connected the list to the scroll rect for dragging to move the cells.
 */
#include "platform/engine/ui/VirtualList.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The item count stays 0 and the selection -1, so a copy shows nothing until SetItemCount is
// called on it.
VirtualList::VirtualList(const VirtualList& other)
    : Behaviour(other), scrollRect(other.scrollRect), cellTemplate(other.cellTemplate),
      cellSize(other.cellSize), spacing(other.spacing), columns(other.columns),
      paddingHead(other.paddingHead), paddingTail(other.paddingTail), snap(other.snap),
      snapSeconds(other.snapSeconds), snapEase(other.snapEase), snapAlignment(other.snapAlignment) {}

bool VirtualList::Vertical() const {
    return !scrollRect || scrollRect->vertical;
}

// Rounds up, so a part-filled last line counts: 10 items in 3 columns give (10 + 2) / 3 = 4 lines.
int32_t VirtualList::Lines() const {
    int32_t perLine = std::max(1, columns);
    return (count + perLine - 1) / perLine;
}

// The distance from one line's start to the next. The lower bound keeps the divisions in Layout
// and OnDragEnded away from zero.
float VirtualList::Pitch() const {
    return std::max(1e-3f, cellSize[Axis()] + spacing[Axis()]);
}

float VirtualList::Offset() const {
    if (!scrollRect || !scrollRect->content) {
        return 0.0f;
    }
    Vector2 at = scrollRect->content->anchoredPosition();
    // Scrolling on moves the content up (y grows) or left (x falls), hence the sign change for x.
    return Vertical() ? at.y : -at.x;
}

float VirtualList::ViewLength() const {
    Ref<RectTransform> view =
        scrollRect && scrollRect->viewport
            ? scrollRect->viewport
            : (scrollRect ? RectTransform::Of(scrollRect->gameObject()) : Ref<RectTransform>());
    return view ? view->rect().size()[Axis()] : 0.0f;
}

float VirtualList::MaxOffset() const {
    Ref<RectTransform> content = scrollRect ? scrollRect->content : Ref<RectTransform>();
    return content ? std::max(0.0f, content->rect().size()[Axis()] - ViewLength()) : 0.0f;
}

void VirtualList::SetItemCount(int32_t items) {
    if (!scrollRect || !scrollRect->content || !cellTemplate) {
        Log::Error("VirtualList '" + name() + "': needs a scroll rect with content and a cell template");
        return;
    }
    Wire();
    count = std::max(0, items);
    int32_t lines = Lines();
    // There is one gap fewer than lines: 4 lines of 100 with spacing 5 and paddings of 10 give 10
    // + 400 + 15 + 10 = 435.
    float length =
        paddingHead + lines * cellSize[Axis()] + std::max(0, lines - 1) * spacing[Axis()] + paddingTail;
    Ref<RectTransform> content = scrollRect->content;
    if (Vertical()) {
        // Stretched across the view and pinned to its start, so the anchored position along the
        // scroll is the offset itself.
        content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        content->SetPivot(Vector2(0.0f, 1.0f));
        content->SetSizeDelta(Vector2(0.0f, length));
    } else {
        content->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
        content->SetPivot(Vector2(0.0f, 1.0f));
        content->SetSizeDelta(Vector2(length, 0.0f));
    }
    // A shorter list may leave the old offset beyond the new end, so it is pulled back into range.
    SetOffset(std::clamp(Offset(), 0.0f, MaxOffset()), 0.0f, snapEase);
    // The layout inside SetOffset fills only newly taken cells; this one also refills those that
    // stayed.
    Layout(true);
}

void VirtualList::Refresh() {
    Layout(true);
}

void VirtualList::ScrollToIndex(int32_t index, float seconds, Ease ease, float alignment) {
    selected = std::clamp(index, 0, std::max(0, count - 1));
    SetOffset(OffsetOfLine(selected / std::max(1, columns), alignment), seconds, ease);
}

float VirtualList::OffsetOfLine(int32_t line, float alignment) const {
    float start = paddingHead + static_cast<float>(line) * Pitch();
    float offset = start - alignment * (ViewLength() - cellSize[Axis()]);
    return std::clamp(offset, 0.0f, MaxOffset());
}

void VirtualList::SetOffset(float offset, float seconds, Ease ease) {
    if (!scrollRect || !scrollRect->content) {
        return;
    }
    float room = MaxOffset();
    float share = room > 0.0f ? std::clamp(offset / room, 0.0f, 1.0f) : 0.0f;
    Vector2 target = scrollRect->normalizedPosition();
    if (Vertical()) {
        // The vertical normalized position is 1 at the top and 0 at the bottom, so an offset of
        // 300 in a room of 400 becomes 0.25.
        target.y = 1.0f - share;
    } else {
        target.x = share;
    }
    scrollRect->ScrollTo(target, seconds, ease);
    Layout(false);
}

void VirtualList::Layout(bool refill) {
    if (!scrollRect || !scrollRect->content || !cellTemplate) {
        return;
    }
    int32_t perLine = std::max(1, columns);
    float pitch = Pitch();
    float offset = Offset();
    // With offset 250, pitch 110, view 500 and no head padding, the lines run from floor(2.27) = 2
    // to ceil(6.82) - 1 = 6. A line starting exactly at the view's end is left out.
    int32_t firstLine = std::max(0, static_cast<int32_t>(std::floor((offset - paddingHead) / pitch)));
    // A line is shown while it starts before the view's end.
    int32_t lastLine = static_cast<int32_t>(std::ceil((offset + ViewLength() - paddingHead) / pitch)) - 1;
    int32_t first = std::min(count, firstLine * perLine);
    int32_t end = std::min(count, (lastLine + 1) * perLine);

    // Cells are released before new ones are taken, so a cell that has just left the view can
    // serve an item entering it. Entries with an empty reference are dropped and get a new cell
    // below.
    for (auto it = shown.begin(); it != shown.end();) {
        if (it->first < first || it->first >= end || !it->second) {
            if (it->second) {
                it->second->SetActive(false);
                spare.push_back(it->second);
            }
            it = shown.erase(it);
        } else {
            ++it;
        }
    }
    int32_t other = 1 - Axis();
    for (int32_t index = first; index < end; ++index) {
        auto found = shown.find(index);
        bool fresh = found == shown.end();
        Ref<GameObject> cell = fresh ? TakeCell() : found->second;
        shown[index] = cell;
        Ref<RectTransform> area = RectTransform::Of(cell);
        if (area) {
            area->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            area->SetPivot(Vector2(0.0f, 1.0f));
            area->SetSizeDelta(cellSize);
            float along = paddingHead + static_cast<float>(index / perLine) * pitch;
            float across = static_cast<float>(index % perLine) * (cellSize[other] + spacing[other]);
            area->SetAnchoredPosition(Vertical() ? Vector2(across, -along) : Vector2(along, -across));
        }
        if ((fresh || refill) && fillCell) {
            fillCell(index, cell);
        }
    }
    // Done for the cells that stayed as well, since their place in the view changes with each
    // scroll step.
    for (const auto& [index, cell] : shown) {
        PlaceCell(index, cell);
    }
}

void VirtualList::PlaceCell(int32_t index, const Ref<GameObject>& cell) {
    if (!placeCell || !cell) {
        return;
    }
    float view = ViewLength();
    float centre =
        paddingHead + static_cast<float>(index / std::max(1, columns)) * Pitch() + cellSize[Axis()] * 0.5f;
    placeCell(index, cell, view > 0.0f ? (centre - Offset()) / view : 0.0f);
}

Ref<GameObject> VirtualList::TakeCell() {
    while (!spare.empty()) {
        Ref<GameObject> cell = spare.back();
        spare.pop_back();
        if (cell) {
            cell->SetActive(true);
            return cell;
        }
    }
    // The template is usually kept inactive so that it never shows itself.
    Ref<GameObject> cell = Object::Instantiate(cellTemplate, scrollRect->content->transform());
    cell->SetActive(true);
    return cell;
}

void VirtualList::OnScrolled(Vector2 position) {
    (void)position;
    Layout(false);
}

void VirtualList::OnDragEnded() {
    if (!snap || count == 0) {
        return;
    }
    float aligned = Offset() + snapAlignment * (ViewLength() - cellSize[Axis()]) - paddingHead;
    int32_t line = std::clamp(static_cast<int32_t>(std::round(aligned / Pitch())), 0, Lines() - 1);
    SetOffset(OffsetOfLine(line, snapAlignment), snapSeconds, snapEase);
    int32_t index = line * std::max(1, columns);
    if (index != selected) {
        // Stored before the callback, so selectedIndex() already gives the new item there.
        selected = index;
        if (onSelectionChanged) {
            onSelectionChanged(index);
        }
    }
}

// Does nothing when already connected to this scroll rect or while the list is inactive; OnEnable
// connects it then. SetItemCount calls it too, which picks up a scroll rect replaced in the
// meantime.
void VirtualList::Wire() {
    if (wired == scrollRect || !isActiveAndEnabled()) {
        return;
    }
    Unwire();
    wired = scrollRect;
    if (wired) {
        wired->onValueChanged.AddListener(this, &VirtualList::OnScrolled);
        wired->onEndDrag.AddListener(this, &VirtualList::OnDragEnded);
    }
}

// Works on wired, not scrollRect, so the listeners come off the rect they were added to even after
// scrollRect was changed.
void VirtualList::Unwire() {
    if (wired) {
        wired->onValueChanged.RemoveListener(this, &VirtualList::OnScrolled);
        wired->onEndDrag.RemoveListener(this, &VirtualList::OnDragEnded);
    }
    wired = nullptr;
}

void VirtualList::OnEnable() {
    Wire();
}

void VirtualList::OnDisable() {
    Unwire();
}

void VirtualList::RemapReferences(const CloneMap& map) {
    RemapLinks(*this, map);
}

} // namespace engine
