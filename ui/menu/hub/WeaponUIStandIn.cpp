/*
 * Connects the back button to onClose while the panel is enabled, with the listening flag telling
 * whether backListener holds an id to remove.
 */
#include "ui/menu/hub/WeaponUIStandIn.h"

namespace game {

void WeaponUIStandIn::OnEnable() {
    if (backBtn) {
        backListener = backBtn->onClick.AddListener([this] {
            if (onClose) {
                onClose();
            }
        });
        listening = true;
    }
}

void WeaponUIStandIn::OnDisable() {
    if (listening && backBtn) {
        backBtn->onClick.RemoveListener(backListener);
    }
    listening = false;
}

} // namespace game
