// The opener's operations for the rating dialog and the profile screen.
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"
#include "ui/menu/profile/AppEvaluationUI.h"

#include <utility>

namespace game {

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

void FPSUIControl::ShowPlayerInfoUI(PlayerInfoTabEnum, Callback closeEvent, bool) {
    PendingScreen::Open("PlayerInfoUI", &PreCreatedUIAssets::playerInfoUI, "playerInfoUI")
        ->AnswerLater(std::move(closeEvent));
}

} // namespace game
