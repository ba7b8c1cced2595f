// The character screens and the weapon experience pop-up until they land: pending screens that close as a
// player who does not touch them.
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"

#include <utility>

namespace game {

void FPSUIControl::ShowPlayerCharacterUI(int32_t, Callback closeEvent) {
    PendingScreen::Open("CharacterUI", &PreCreatedUIAssets::playerCharacterUI, "playerCharacterUI")
        ->AnswerLater(std::move(closeEvent));
}

void FPSUIControl::ShowCharacterUnlcokUI(int32_t) {
    PendingScreen::Open("CharacterUnlockUI", &PreCreatedUIAssets::characterUnlockUI, "characterUnlockUI")
        ->AnswerLater({});
}

} // namespace game
