/*
 * Swaps a tab's selected and normal images, tints its icon and text to match, and checks whether
 * its function is open.
 */
#include "ui/menu/hub/SceneTapItemUI.h"

#include "data/records/FunctionState.h"

namespace game {

void SceneTapItemUI::UpdateData(bool selected, bool unlocked) {
    // Stored before UpdateIsUnlock runs, which reads it to choose the color.
    isSelect = selected;
    if (selectImg) {
        selectImg->SetEnabled(selected);
    }
    if (normalImg) {
        normalImg->SetEnabled(!selected);
    }
    UpdateIsUnlock(unlocked);
}

void SceneTapItemUI::UpdateIsUnlock(bool unlocked) {
    isUnlock = unlocked;
    // The lock color wins, so a selected tab that is locked is still tinted as locked.
    const engine::Color& color = !unlocked ? lockColor : isSelect ? selectColor : unselectColor;
    if (icon) {
        icon->color = color;
    }
    if (des) {
        des->color = color;
    }
}

bool SceneTapItemUI::IsOpenNow() const {
    return functionType == FunctionType::None || FunctionState::IsUnlockFunction(functionType);
}

} // namespace game
