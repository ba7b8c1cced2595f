#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

#include <cassert>
#include <cstdint>
#include <memory>

namespace game {

// The component of a list's cell template: one visible entry of a ScrollListView. The view
// makes and reuses cells (a cell shows one entry at a time); for each cell it calls, in order,
// Initialize once (wire the buttons to the context's callbacks, passing Index()), then
// UpdateContent whenever the cell is given an entry or the list is redrawn (compare Index() with
// Context().SelectedIndex to draw the selected look), then UpdatePosition after every layout and
// scroll step. `TContext` derives from ScrollListContext. Cells are copies of the template: a
// cell lists its widget links in Fields() and remaps them (RemapReferences) so that each copy
// draws its own widgets.
template <class TItem, class TContext> class ScrollListCell : public engine::Behaviour {
public:
    using Item = TItem;
    using ContextType = TContext;

    ScrollListCell() = default;
    // A copy is a fresh cell: no entry, no context, not initialized.
    ScrollListCell(const ScrollListCell& other) : engine::Behaviour(other) {}

    // The entry this cell shows now; -1 before the view gave it one.
    int32_t Index() const { return index; }
    // The view's context; valid once Initialize has run.
    TContext& Context() const {
        assert(context && "a cell's context is set by its view before Initialize");
        return *context;
    }

    virtual void Initialize() {}
    virtual void UpdateContent(const TItem& item) = 0;
    // `position`: 0 with the cell's centre at the start of the view, 1 at its end.
    virtual void UpdatePosition(float position) { (void)position; }

    // Called by the view: gives the cell its entry and calls Initialize the first time.
    void Bind(int32_t entry, const std::shared_ptr<TContext>& shared) {
        index = entry;
        context = shared;
        if (!initialized) {
            initialized = true;
            Initialize();
        }
    }
    // Called by the view with the cell's place in the view and in the content.
    virtual void Place(float position, engine::Vector2 local) {
        (void)local;
        UpdatePosition(position);
    }

private:
    int32_t index = -1;
    std::shared_ptr<TContext> context;
    bool initialized = false;
};

// A cell of a grid: also told its place in the content (the upper-left corner, content units).
template <class TItem, class TContext> class ScrollGridCell : public ScrollListCell<TItem, TContext> {
public:
    using ScrollListCell<TItem, TContext>::UpdatePosition;
    virtual void UpdatePosition(float position, engine::Vector2 local) {
        (void)local;
        UpdatePosition(position);
    }
    void Place(float position, engine::Vector2 local) override { UpdatePosition(position, local); }
};

} // namespace game
