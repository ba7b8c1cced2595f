/*
 * Keeps whether a store tab is current, set outright or worked out from the scroll position, and
 * passes it to the tab's widget.
 */
#include "ui/menu/store/StoreTapInfo.h"

namespace game {

void StoreTapInfo::ResetState(bool able) {
    isInRange = able;
    ShowState();
}

void StoreTapInfo::UpdateState(float position) {
    isInRange = normalizedPositionMin < position && position < normalizedPositionMax;
    ShowState();
}

void StoreTapInfo::ShowState() {
    if (weaponTabItemUI) {
        weaponTabItemUI->UpdateData(isInRange);
    }
}

} // namespace game
