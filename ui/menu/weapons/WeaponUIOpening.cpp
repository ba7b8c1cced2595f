// The opener's weapon panel.
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/weapons/WeaponUI.h"

namespace game {

void FPSUIControl::ShowCharacterWeaponUI() {
    engine::Ref<WeaponUI> screen =
        SpawnScreen<WeaponUI>(&PreCreatedUIAssets::characterWeaponUI, "characterWeaponUI", "WeaponUI");
    if (!screen) {
        return;
    }
    // Trials have to end before ResetState draws the opening selection, or it could still show one
    // as running. Without local data the level passed is 1.
    screen->ResetData();
    screen->ResetState(LevelType::Mission, GlobalData::localData ? GlobalData::localData->currLevel : 1);
}

} // namespace game
