#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The record a list view shares with all its cells. A list's own context derives from it and
// adds the click callbacks its cells call.
struct ScrollListContext {
    // The entry drawn as selected; -1 until one is chosen.
    int32_t SelectedIndex = -1;
};

// The context of a grid: a cell's button calls OnCellClicked with the cell's Index.
struct ScrollGridContext : ScrollListContext {
    std::function<void(int32_t index)> OnCellClicked;
};

} // namespace game
