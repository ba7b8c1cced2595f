// The opener's character screen and its buy panel.
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/character/CharacterPanels.h"
#include "ui/menu/character/CharacterUI.h"

#include <utility>

namespace game {

void FPSUIControl::ShowPlayerCharacterUI(int32_t pageIndex, Callback closeEvent) {
    engine::Ref<CharacterUI> screen =
        SpawnScreen<CharacterUI>(&PreCreatedUIAssets::playerCharacterUI, "playerCharacterUI", "CharacterUI");
    if (!screen) {
        if (closeEvent) {
            closeEvent(); // nothing to show: the caller's chain goes on
        }
        return;
    }
    screen->InitUI(pageIndex, std::move(closeEvent));
}

void FPSUIControl::ShowCharacterUnlcokUI(int32_t cost) {
    engine::Ref<CharacterUnlockUI> panel = SpawnScreen<CharacterUnlockUI>(
        &PreCreatedUIAssets::characterUnlockUI, "characterUnlockUI", "CharacterUnlockUI");
    if (panel) {
        panel->InitUI(cost);
    }
}

} // namespace game
