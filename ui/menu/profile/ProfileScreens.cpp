// The opener's operations for the rating dialog and the profile screen.
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/profile/AppEvaluationUI.h"
#include "ui/menu/profile/PlayerInfoUI.h"

#include <utility>

namespace game {

// When no dialog can be spawned, the callback runs at once, so a caller that waits for the close
// still goes on.
void FPSUIControl::OpenGradeAppUI(Callback onClose) {
    engine::Ref<AppEvaluationUI> dialog = SpawnScreen<AppEvaluationUI>(&PreCreatedUIAssets::appEvaluationUI,
                                                                       "appEvaluationUI", "AppEvaluationUI");
    if (!dialog) {
        if (onClose) {
            onClose();
        }
        return;
    }
    dialog->InitUI(std::move(onClose));
}

void FPSUIControl::ShowPlayerInfoUI(PlayerInfoTabEnum playerInfoTabEnum, Callback closeEvent,
                                    bool onlyShowSetting) {
    engine::Ref<PlayerInfoUI> screen =
        SpawnScreen<PlayerInfoUI>(&PreCreatedUIAssets::playerInfoUI, "playerInfoUI", "PlayerInfoUI");
    if (!screen) {
        if (closeEvent) {
            closeEvent();
        }
        return;
    }
    // The callback is stored before InitUI runs, so it is already in place whatever the set-up
    // does. After the move closeEvent must not be used again; the failure branch above calls it
    // and returns first.
    screen->onCloseEvt = std::move(closeEvent);
    screen->InitUI(playerInfoTabEnum, onlyShowSetting);
}

} // namespace game
