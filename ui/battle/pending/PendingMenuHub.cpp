// The menu hub's screens until their issue lands (rating, profile and settings, store): pending
// screens that close as a player who does not touch them.
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"

#include <utility>

namespace game {

void FPSUIControl::OpenGradeAppUI(Callback onClose) {
    PendingScreen::Open("AppEvaluationUI", &PreCreatedUIAssets::appEvaluationUI, "appEvaluationUI")
        ->AnswerLater(std::move(onClose));
}

void FPSUIControl::ShowPlayerInfoUI(PlayerInfoTabEnum, Callback closeEvent, bool) {
    PendingScreen::Open("PlayerInfoUI", &PreCreatedUIAssets::playerInfoUI, "playerInfoUI")
        ->AnswerLater(std::move(closeEvent));
}

void FPSUIControl::ShowStoreUI(Callback onClose, int32_t) {
    PendingScreen::Open("StoreUI", &PreCreatedUIAssets::storeUI, "storeUI")->AnswerLater(std::move(onClose));
}

} // namespace game
