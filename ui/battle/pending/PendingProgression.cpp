// The sign-in screen until the menu hub's issue lands: a pending screen that closes as a player
// who does not touch it.
#include "battle/FPSBattleAudioControl.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"

#include <utility>

namespace game {

void FPSUIControl::ShowSignIn(Callback onClose) {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    PendingScreen::Open("SignInUI", &PreCreatedUIAssets::signInRewardUI, "signInRewardUI")
        ->AnswerLater(std::move(onClose));
}

} // namespace game
