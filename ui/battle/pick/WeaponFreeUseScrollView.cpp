/*
 * Moves the grid's selection, with either a glide or an immediate jump. Both change the selection
 * first, and the callback runs only when UpdateSelection reports a change.
 */
#include "ui/battle/pick/WeaponFreeUseScrollView.h"

namespace game {

void WeaponFreeUseScrollView::SelectCell(int32_t index) {
    ChangeSelection(index);
    ScrollTo(index, SelectSeconds, engine::Ease::OutCubic, Alignment::Middle);
}

void WeaponFreeUseScrollView::JumpToCell(int32_t index, Alignment alignment) {
    ChangeSelection(index);
    JumpTo(index, alignment);
}

void WeaponFreeUseScrollView::ChangeSelection(int32_t index) {
    if (UpdateSelection(index) && onSelectionChanged) {
        onSelectionChanged(index);
    }
}

} // namespace game
