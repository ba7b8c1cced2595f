// The opener's operation for the weapon experience pop-up.
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/upgrade/WeaponUpgradeProgressUI.h"

#include <utility>

namespace game {

// closeEvent is answered at once when the pop-up cannot be spawned, so the caller's flow goes on;
// otherwise the pop-up takes it over and uses it when it closes.
void FPSUIControl::ShowWeaponUpgradeProgressUI(bool isOpen, Callback closeEvent) {
    engine::Ref<WeaponUpgradeProgressUI> popup = SpawnScreen<WeaponUpgradeProgressUI>(
        &PreCreatedUIAssets::weaponUpgradeProgressUI, "weaponUpgradeProgressUI", "WeaponUpgradeProgressUI");
    if (!popup) {
        if (closeEvent) {
            closeEvent();
        }
        return;
    }
    popup->closeEvent = std::move(closeEvent);
    popup->InitUI(isOpen);
}

} // namespace game
