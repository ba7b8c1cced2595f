/*
 * Draws a profile tab's selected state and its red point.
 */
#include "ui/menu/profile/PlayerInfoTab.h"

#include "ui/battle/ScreenWidgets.h"

namespace game {

void PlayerInfoTab::SetSelect(bool isSelect) {
    selected = isSelect;
    if (selectImg) {
        selectImg->SetEnabled(isSelect);
    }
    if (normalImg) {
        normalImg->SetEnabled(!isSelect);
    }
    // A locked tab swaps its pictures above, but its icon and label keep the colour they had.
    if (!isUnlock) {
        return;
    }
    const engine::Color color = isSelect ? selectColor : unselectColor;
    if (icon) {
        icon->color = color;
    }
    if (des) {
        des->color = color;
    }
}

void PlayerInfoTab::SetRedPointState(bool shown) {
    widgets::Show(redPoint, shown);
}

} // namespace game
