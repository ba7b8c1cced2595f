// The shared pop-ups of the opener's own issue not built yet (the guide hand and the icon
// bursts): pending screens that answer as a player who does not touch them.
#include "data/records/FunctionState.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"

#include <utility>

namespace game {

namespace {

void Refuse(const engine::Ref<PendingScreen>& screen, FPSUIControl::BoolCallback callback) {
    screen->AnswerLater([callback = std::move(callback)] {
        if (callback) {
            callback(false);
        }
    });
}

} // namespace

void FPSUIControl::ShowGuideHand(FunGuideOpenState, engine::Ref<engine::GameObject>, BoolCallback endFun) {
    Refuse(PendingScreen::Open("GlobalHandUI", &PreCreatedUIAssets::globalHandPrefab, "globalHandPrefab"),
           std::move(endFun));
}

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
