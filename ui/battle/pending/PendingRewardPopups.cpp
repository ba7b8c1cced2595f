// The shared pop-ups of the opener's own issue not built yet (the icon bursts): pending
// screens that answer at once.
#include "data/records/FunctionState.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"

#include <utility>

namespace game {

void FPSUIControl::PlayGoldAni(bool) {
    PendingScreen::Open("FlyIconAni", &PreCreatedUIAssets::iconFlyAni, "iconFlyAni")->AnswerLater({});
}

void FPSUIControl::PlayStarAni(int32_t, engine::Ref<engine::Transform>, Callback onClose, bool) {
    if (!FunctionState::IsUnlockFunction(FunctionType::StarFun)) {
        if (onClose) {
            onClose();
        }
        return;
    }
    PendingScreen::Open("FlyIconAni", &PreCreatedUIAssets::starFlyAni, "starFlyAni")
        ->AnswerLater(std::move(onClose));
}

} // namespace game
