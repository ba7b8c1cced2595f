/*
 * Keeps one flag per opening, so the first deactivation logs the close and later ones log nothing.
 */
#include "ui/battle/opener/OpenedScreenMark.h"

#include "ui/battle/FPSUIControl.h"

#include <utility>

namespace game {

void OpenedScreenMark::Arm(std::string entry) {
    entryName = std::move(entry);
    open = true;
}

void OpenedScreenMark::OnDisable() {
    if (!open) {
        return;
    }
    open = false;
    FPSUIControl::LogClosed(entryName);
}

} // namespace game
